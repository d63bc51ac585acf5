/*
 * Works out where a touch has to land to reach a control, and refuses when a player could not do
 * it either. AimAt asks in turn whether the control is there, can be seen, takes touches and lies
 * uncovered, so its refusal names the first cause that applies. Scrolling comes between these
 * checks, as the last ones depend on where the control ends up. Groups and masks act on all that
 * is below them, hence the walks up through the parents.
 */
#include "drive/controls.h"

#include "drive/arguments.h"
#include "drive/paths.h"
#include "engine/core/display.h"
#include "engine/core/object.h"
#include "engine/render/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/input_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

namespace drive {
namespace {

/// Whether the test holds for a component of that type on the object or above it.
template <class T, class Test>
bool AnyAbove(const Object& object, Test test) {
    const T* own = object.Get<T>();
    return (own && test(*own)) || (object.Parent() && AnyAbove<T>(*object.Parent(), test));
}

bool IsInvisible(const Object& object) {
    // A determinant of zero means that a scale of 0, on the object or above it, has flattened it
    // to a line or a point. Opacity is tested group by group: two nested groups at 0.5 still count
    // as visible.
    return glm::determinant(glm::mat2(object.LocalToWorld())) == 0 ||
           AnyAbove<ui::Group>(object, [](const ui::Group& group) { return group.opacity <= 0; });
}

bool IsOutOfView(const Object& object, Vec2 point) {
    // The point has to lie inside all the masks above, not just the nearest: a list inside a list
    // can be cut off by either.
    const auto cutsOff = [&](const ui::Mask& mask) { return !mask.GetObject().WorldRect().Contains(point); };
    return !Display::Bounds().Contains(point) || AnyAbove<ui::Mask>(object, cutsOff);
}

/// Scrolls only the views that the player could scroll, so that a refused tap moves nothing under a pop-up.
void Reveal(const Object& object, std::string_view path) {
    // Goes from the innermost view outwards, so nested lists each bring the object into their own
    // part of the screen.
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        auto* view = above->Get<ui::ScrollView>();
        if (!view || !view->IsLive() || !view->scrollable) continue;
        // Only an area on another canvas counts as a cover here, since one on the same canvas may
        // be an item of the list itself. An object already in view is not refused at this point;
        // AimAt makes the final test at its centre.
        const ui::TouchArea* top = ui::AreaAt(above->WorldRect().Centre());
        if (top && top->GetObject().FindAbove<ui::Canvas>() != object.FindAbove<ui::Canvas>() &&
            IsOutOfView(object, object.WorldRect().Centre())) {
            throw Refusal("{} is covered by {}", path, Describe(top->GetObject()));
        }
        view->Reveal(object);
    }
}

}  // namespace

// A secret field gives null, just as an object without text does, so callers cannot tell its
// content from none.
const std::string* TextOf(const Object& object) {
    if (const auto* label = object.Get<render::Label>()) return &label->Text();
    const auto* field = object.Get<ui::TextField>();
    return field && !field->secret ? &field->Text() : nullptr;
}

// An area that is no Control has no state of its own to ask for. One group that takes no touches
// is enough to block it, however far up it is.
bool IsInteractable(const ui::TouchArea& area) {
    const auto* control = dynamic_cast<const ui::Control*>(&area);
    return area.IsEnabled() && (!control || control->IsInteractable()) &&
           !AnyAbove<ui::Group>(area.GetObject(), [](const ui::Group& group) { return !group.takesTouches; });
}

Vec2 AimAt(std::string_view path) {
    const Object* object = FindShown(path);
    if (!object && !Exists(path)) throw Refusal("{} does not exist", path);
    if (!object || IsInvisible(*object)) throw Refusal("{} is hidden", path);
    const ui::TouchArea* area = object->Get<ui::TouchArea>();
    if (!area) throw Refusal("{} is not a control", path);
    if (!IsInteractable(*area)) throw Refusal("{} is not interactable", path);

    // Has to come before the centre is measured, because scrolling moves it.
    Reveal(*object, path);
    const Vec2 centre = object->WorldRect().Centre();
    if (IsOutOfView(*object, centre)) throw Refusal("{} is hidden: it lies out of view", path);
    // All that is left to keep a touch from every area is the hold.
    if (const ui::TouchArea* top = ui::AreaAt(centre); top != area) {
        throw Refusal("{} is covered by {}", path, top ? Describe(top->GetObject()) : "a system sheet");
    }
    return centre;
}

}  // namespace drive
