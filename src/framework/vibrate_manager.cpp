/*
 * Reads the vibration setting at every call, so a change applies to the next haptic.
 */
#include "framework/vibrate_manager.h"

#include "game/data/game_data.h"

void VibrateManager::Haptic(::Haptic types) {
    if (GameData::GetIsVibrate()) Host::Current().PlayHaptic(types);
}
