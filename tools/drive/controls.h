#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

class Object;

namespace ui {
class TouchArea;
}

namespace drive {

/// What a label shows, with its tags, or what a text field that is not secret holds. Null for any other.
const std::string* TextOf(const Object& object);

/// Whether the area would answer a touch that reached it.
bool IsInteractable(const ui::TouchArea& area);

/// Scrolls a control into view and returns the point at which a touch reaches it. Throws a Refusal that says
/// whether it is missing, hidden, not interactable or covered.
Vec2 AimAt(std::string_view path);

}  // namespace drive
