/*
 * Turns input events into calls on touch areas and on the focused text field. HandleInput sends
 * pointer events to one router per run. A press finds its area through AreaAt, which searches the
 * canvases from the top down, and that area then holds the pointer until release. A move beyond
 * the tap slop can hand the hold to a surrounding scroll view or to the area beneath.
 */
#include "engine/ui/input_router.h"

#include <cmath>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/per_run.h"
#include "engine/core/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

namespace ui {

/// Follows the one pointer from its press to its release.
class PointerRouter {
public:
    void Press(Vec2 point) {
        // A hold left over from an earlier press ends first, without a click.
        Release(false);
        _pressedAt = point;
        _holder = AreaAt(point);
        // Pressing the focused field keeps its focus; pressing another area, or none, drops it.
        if (_holder.Get() != TextField::Focused()) TextField::DropFocus();
        if (!_holder) return;
        if (ScrollView* view = ViewAround(*_holder)) view->Stop();
        _holder->OnPress();
    }

    void Move(Vec2 point) {
        if (!_holder) return;
        if (_holder->takesOnlyTaps && glm::distance(point, _pressedAt) > kTapSlop) PassBeneath();
        if (!_holder) return;
        ScrollView* view = ViewAround(*_holder);
        // Only movement along the view's own axis counts: over a vertical list, a move of (20, 5)
        // stays with the control, while (5, 20) goes to the list.
        if (view && view != _holder.Get() && std::abs(view->Along(point - _pressedAt)) > kTapSlop) {
            // The control is released without a click before the view is pressed, so a button
            // dragged with its list does not fire.
            Release(false);
            _holder = view;
            _holder->OnPress();
        }
        _holder->OnDrag();
    }

    void Release(bool mayClick) {
        // Emptying the holder before the call means that a handler which leads back here finds
        // nothing left to release.
        if (TouchArea* area = std::exchange(_holder, nullptr).Get()) {
            area->OnRelease(mayClick && AreaAt(Input::Pointer()) == area);
        }
    }

    static void Wheel(Vec2 point, float notches) {
        const TouchArea* area = AreaAt(point);
        if (ScrollView* view = area ? ViewAround(*area) : nullptr) view->OnWheel(notches);
    }

private:
    /// How far a press may wander and still be a tap. Beyond, a press on a control in a list becomes a drag
    /// of the list, and one on an area that takes only taps goes to what lies beneath it.
    static constexpr float kTapSlop = 14;

    void PassBeneath() {
        // Searched from the original press point, leaving out the current holder, which is still
        // in place.
        TouchArea* beneath = AreaAt(_pressedAt, _holder.Get());
        Release(false);
        _holder = beneath;
        if (!_holder) return;
        if (ScrollView* view = ViewAround(*_holder)) view->Stop();
        // The new holder starts from where the pointer went down; the drag that follows in Move
        // brings it up to date.
        Input::AsIfAt(_pressedAt, [this] { _holder->OnPress(); });
    }

    static ScrollView* ViewAround(const TouchArea& area) {
        auto* view = area.GetObject().FindAbove<ScrollView>();
        // A view that is off or not scrollable gives null; the search does not go on to one
        // further out.
        return view && view->IsLive() && view->scrollable ? view : nullptr;
    }

    Handle<TouchArea> _holder;
    Vec2 _pressedAt{0};
};

namespace {

PerRun<PointerRouter> router;

TouchArea* AreaBelow(const Object& object, const Mat4& parentToWorld, Vec2 point, const TouchArea* passed) {
    if (!object.IsActive() || object.Scale().x == 0 || object.Scale().y == 0) return nullptr;
    if (const Group* group = object.Get<Group>(); group && !group->takesTouches) return nullptr;
    const Mat4 toWorld = parentToWorld * object.LocalToParent();
    if (object.Get<Mask>() && !object.Rect().Transformed(toWorld).Contains(point)) return nullptr;

    // The last sibling goes first, and children go before their parent's own area, so the topmost
    // match wins.
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (TouchArea* found = AreaBelow(**child, toWorld, point, passed)) return found;
    }
    TouchArea* area = object.Get<TouchArea>();
    const bool reaches =
        area && area != passed && area->IsLive() && area->Reach().Transformed(toWorld).Contains(point);
    return reaches ? area : nullptr;
}

}  // namespace

TouchArea* AreaAt(Vec2 point, const TouchArea* passed) {
    const auto canvases = Canvas::Showing();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Scenes::Holds(**canvas)) continue;
        if (TouchArea* found = AreaBelow((*canvas)->GetObject(), Mat4(1), point, passed)) return found;
    }
    return nullptr;
}

bool HandleInput(const InputEvent& event) {
    using enum InputEvent::Kind;
    switch (event.kind) {
        case Press: router->Press(event.point); break;
        case Move: router->Move(event.point); break;
        case Release: router->Release(true); break;
        case Cancel: router->Release(false); break;
        case Wheel: PointerRouter::Wheel(event.point, event.wheel); break;
        case Key:
        case Text:
            // Without a focused field the key is left to the caller. Pointer events count as taken
            // even where they hit nothing.
            if (!TextField::Focused()) return false;
            TextField::Focused()->Type(event);
            break;
    }
    return true;
}

}  // namespace ui
