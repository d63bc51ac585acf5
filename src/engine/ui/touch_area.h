#pragma once

#include "engine/core/event.h"
#include "engine/render/visual.h"

namespace ui {

/// Takes the touches that land on its object's rectangle, while it is enabled. The topmost area under the
/// pointer takes a press, and then has every move and the release, wherever they are and whatever has become
/// of its canvas. Input::Pointer() tells where the pointer is.
class TouchArea : public render::Visual {
public:
    Event<> Pressed;
    Event<> Dragged;
    Event<> Released;

    /// A smaller rectangle still takes touches over this size.
    Vec2 leastSize{0};
    /// A press that wanders further than a tap may is handed to the area beneath, as though it had begun
    /// there. For a strip that lies over the game, so that a drag across it is never taken for a click.
    bool takesOnlyTaps = false;

    /// Where it takes touches, in the object's own space.
    Box Reach() const;

private:
    friend class PointerRouter;

    virtual void OnPress() { Pressed(); }
    virtual void OnDrag() { Dragged(); }
    /// `clicked`: the pointer is still on this area, and no scroll view took it over.
    virtual void OnRelease(bool /*clicked*/) { Released(); }
};

/// A touch area that the player works, and that looks grey while it cannot be worked.
class Control : public TouchArea {
public:
    static constexpr float kLeastTouchSize = 88;

    Control() { leastSize = Vec2(kLeastTouchSize); }

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void Affect(render::Painter& painter) const override;

private:
    bool _interactable = true;
};

class Button final : public Control {
public:
    /// Pressed and released on the button while it is interactable.
    Event<> Clicked;

private:
    void OnRelease(bool clicked) override;
};

/// A value from 0 to 1, shown by the width of a bar and, while interactable, set by the pointer.
class Slider final : public Control {
public:
    /// The bar's anchors are driven from the value; it grows from the left of its parent.
    explicit Slider(Object& bar) : _bar(bar) {}

    Event<float> Changed;

    float Value() const { return _value; }
    void SetValue(float value);

    /// A slider that only shows a value is not greyed.
    void Affect(render::Painter&) const override {}

private:
    void OnCreate() override { Show(); }
    void OnPress() override;
    void OnDrag() override;

    void FollowPointer();
    void Show();

    Object& _bar;
    float _value = 0;
};

}  // namespace ui
