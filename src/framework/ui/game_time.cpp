#include "framework/ui/game_time.h"

#include "engine/core/time.h"
#include "framework/ui/restore_panel.h"
#include "framework/ui/state_manager.h"
#include "services/sheet.h"

namespace GameTime {

bool IsCovered() {
    // The splash scene has no screens, and none is made for the asking.
    const bool popups = StateManager::IsInstanceValid() && !StateManager::I().ShowingPopups().empty();
    const bool overlay = RestorePanel::IsInstanceValid() && RestorePanel::I().ShownStatus();
    return popups || overlay || Sheet::Showing() == Sheet::Kind::Ad;
}

void ResumeIfUncovered() {
    if (!IsCovered()) Time::SetScale(1);
}

}  // namespace GameTime
