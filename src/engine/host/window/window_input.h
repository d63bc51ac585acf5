#pragma once

#include <optional>

#include "engine/core/input.h"

union SDL_Event;

/// Turns the window's events into the game's. The left mouse button and the first finger are the one pointer:
/// SDL reports that finger as the mouse.
class WindowInput {
public:
    /// Empty for an event that means nothing to the game. `density` is the window's: see Window::Density.
    std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 density);

private:
    Vec2 _position{0};
    bool _pressed = false;
};
