#pragma once

#include "engine/core/host.h"
#include "framework/singleton.h"

class VibrateManager final : public Kestrum::SingletonMono<VibrateManager> {
public:
    /// Plays the impact, unless the player has switched vibration off.
    void Haptic(::Haptic types);
};
