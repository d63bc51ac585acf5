#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"

/// A letter key has the value of its capital: see LetterKey.
enum class Key { Escape, Backspace, Delete, Enter, Tab, Left, Right, Home, End };

constexpr Key LetterKey(char capital) {
    return static_cast<Key>(capital);
}

/// One thing that the player did. There is one pointer, whether mouse or finger.
struct InputEvent {
    /// Cancel is a release that never counts as a click: the window lost the pointer.
    enum class Kind { Press, Move, Release, Cancel, Wheel, Key, Text };

    Kind kind;
    Vec2 point{0};    ///< Pointer and wheel events: a point of the canvas.
    float wheel = 0;  ///< Notches; positive is away from the player.
    Key key{};
    std::string text;
};

namespace Input {

/// Where the pointer last was, as a point of the canvas.
Vec2 Pointer();

/// Runs `step` as though the pointer stood at `point`: for a press that is handed on after it has moved.
void AsIfAt(Vec2 point, const std::function<void()>& step);

/// Whether the key went down in this frame and no text field took it. Letters count only in a debug run.
bool WentDown(Key key);

/// The host's word on what happened. It takes effect in the next frame.
void Push(InputEvent event);

/// The frame's step: offers each event to `handler`, which says whether it took it.
void Dispatch(const std::function<bool(const InputEvent&)>& handler);

}  // namespace Input
