/*
 * Works out the reach of touch areas and turns presses and drags into clicks and slider values.
 */
#include "engine/ui/touch_area.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/render/painter.h"

namespace ui {

Box TouchArea::Reach() const {
    const Box rect = GetObject().Rect();
    // Half the shortfall goes on each side: a 40 by 100 rectangle with a least size of 88 grows by
    // 24 left and right.
    return rect.Grown(glm::max(leastSize - rect.Size(), 0.f) * 0.5f);
}

void Control::Affect(render::Painter& painter) const {
    if (!_interactable) painter.Current().grey = 1;
}

void Button::OnRelease(bool clicked) {
    Released();
    if (clicked && IsInteractable()) Clicked();
}

void Slider::SetValue(float value) {
    value = std::clamp(value, 0.f, 1.f);
    // An unchanged value raises no event.
    if (std::exchange(_value, value) == value) return;
    Show();
    Changed(value);
}

void Slider::OnPress() {
    Pressed();
    FollowPointer();
}

void Slider::OnDrag() {
    Dragged();
    FollowPointer();
}

void Slider::FollowPointer() {
    const Box rect = GetObject().Rect();
    // An empty rectangle would mean dividing by zero below.
    if (!IsInteractable() || rect.IsEmpty()) return;
    SetValue((GetObject().ToLocal(Vec3(Input::Pointer(), 0)).x - rect.min.x) / rect.Size().x);
}

void Slider::Show() {
    _bar.SetAnchors(At::BottomLeft, {_value, 1});
}

}  // namespace ui
