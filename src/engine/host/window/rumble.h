#pragma once

#include <memory>
#include <vector>

#include "engine/core/host.h"

struct _SDL_Joystick;

/// Plays haptics on every connected device that can rumble. With none, it does nothing.
class Rumble {
public:
    Rumble();
    ~Rumble();

    /// Looks again at what is connected.
    void Refresh();
    void Play(Haptic kind);

private:
    std::vector<std::unique_ptr<_SDL_Joystick, void (*)(_SDL_Joystick*)>> _devices;
};
