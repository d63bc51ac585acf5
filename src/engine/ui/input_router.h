#pragma once

#include "engine/core/math.h"

struct InputEvent;

namespace ui {

class TouchArea;

/// The area that a press at this point of the canvas would reach, or null. `passed` is left out, so that the
/// area beneath it comes out.
TouchArea* AreaAt(Vec2 point, const TouchArea* passed = nullptr);

/// Hands an event to the UI, and says whether the UI took it.
bool HandleInput(const InputEvent& event);

}  // namespace ui
