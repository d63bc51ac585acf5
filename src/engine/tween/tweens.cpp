/*
 * Builds the ready-made tweens for placement, colour, opacity and other single values. Each one
 * pairs a way to read a value with a way to write it and hands both to a Change, which reads the
 * start when the tween begins and writes on each step. The readers and writers hold plain
 * references or pointers to the target. They rely on the target being the owner as well, so that
 * the tween dies before they can dangle.
 */
#include "engine/tween/tweens.h"

#include <memory>

#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/tween/change.h"
#include "engine/ui/group.h"
#include "engine/ui/touch_area.h"

namespace tween {
namespace {

template <class T, class Get, class Set>
Tween Animate(const Tracked& target, T to, float seconds, Get get, Set set) {
    return Start(std::make_unique<Change<T>>(target, to, seconds, get, set));
}

// The field must live as long as the target, because only the target's death stops the tween. The
// callers here pass a member of the target itself.
Tween AnimateField(const Tracked& target, float& field, float to, float seconds) {
    return Animate(
        target, to, seconds, [&field] { return field; }, [&field](float value) { field = value; });
}

template <class T>
Tween AnimatePlacement(Object& object, T to, float seconds, T (Placement::*get)() const,
                       void (Placement::*set)(T)) {
    return Animate(object, to, seconds, std::bind_front(get, &object), std::bind_front(set, &object));
}

/// Leaves the other axes to whoever else moves them.
template <class T>
Tween AnimateAxis(Object& object, int axis, float to, float seconds, T (Placement::*get)() const,
                  void (Placement::*set)(T)) {
    // Reads all axes afresh at each write instead of keeping those from the start. With the object
    // at (3, 7), a tween of Y that writes 9 gives (3, 9), even if another tween has just set the
    // 3.
    const auto setAxis = [&object, axis, get, set](float value) {
        T all = (object.*get)();
        all[axis] = value;
        (object.*set)(all);
    };
    return Animate(
        object, to, seconds, [&object, axis, get] { return (object.*get)()[axis]; }, setAxis);
}

// Change asks for this start only when the end is not relative, so a relative turn keeps its full
// angle, such as 720.
class Turn final : public Change<Vec3> {
public:
    Turn(Object& object, Vec3 to, float seconds)
        : Change(object, to, seconds, std::bind_front(&Placement::LocalRotation, &object),
                 std::bind_front(&Placement::SetLocalRotation, &object)) {}

private:
    /// The same angles, written within half a turn of the end.
    Vec3 StartFor(Vec3 found, Vec3 to) const override {
        constexpr float kFullTurn = 360;
        // Each angle is shifted by whole turns on its own. From 350 to 10, the difference of -340
        // is nearest to one turn back, so the start becomes -10 and the object turns by 20 instead
        // of 340.
        return found + glm::round((to - found) / kFullTurn) * kFullTurn;
    }
};

constexpr int kX = 0;
constexpr int kY = 1;

}  // namespace

Tween Move(Object& object, Vec3 to, float seconds) {
    return AnimatePlacement(object, to, seconds, &Placement::WorldPosition, &Placement::SetWorldPosition);
}

Tween MoveLocal(Object& object, Vec3 to, float seconds) {
    return AnimatePlacement(object, to, seconds, &Placement::LocalPosition, &Placement::SetLocalPosition);
}

Tween MoveAnchored(Object& object, Vec2 to, float seconds) {
    return AnimatePlacement(object, to, seconds, &Placement::AnchoredPosition,
                            &Placement::SetAnchoredPosition);
}

Tween MoveAnchoredY(Object& object, float to, float seconds) {
    return AnimateAxis(object, kY, to, seconds, &Placement::AnchoredPosition,
                       &Placement::SetAnchoredPosition);
}

Tween AnchorMin(Object& object, Vec2 to, float seconds) {
    return AnimatePlacement(object, to, seconds, &Placement::AnchorMin, &Placement::SetAnchorMin);
}

Tween AnchorMax(Object& object, Vec2 to, float seconds) {
    return AnimatePlacement(object, to, seconds, &Placement::AnchorMax, &Placement::SetAnchorMax);
}

Tween ExtraSize(Object& object, Vec2 to, float seconds) {
    return AnimatePlacement(object, to, seconds, &Placement::ExtraSize, &Placement::SetExtraSize);
}

Tween Scale(Object& object, Vec3 to, float seconds) {
    return AnimatePlacement<Vec3>(object, to, seconds, &Placement::Scale, &Placement::SetScale);
}

// The end is the same on all axes, whatever the start. When Relative, the number is added to each
// axis instead: (1, 2, 1) with 0.5 ends at (1.5, 2.5, 1.5).
Tween Scale(Object& object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween ScaleX(Object& object, float to, float seconds) {
    return AnimateAxis<Vec3>(object, kX, to, seconds, &Placement::Scale, &Placement::SetScale);
}

Tween Rotate(Object& object, Vec3 to, float seconds) {
    return Start(std::make_unique<Turn>(object, to, seconds));
}

Tween Tint(render::Drawable& drawable, Color to, float seconds) {
    // Change adds, subtracts and scales its values, which a Vec4 can do. Alpha is one of the
    // channels, so a Fade of the same drawable that runs meanwhile writes to the same value.
    const auto channels = [](Color color) { return Vec4(color.r, color.g, color.b, color.a); };
    return Animate(
        drawable, channels(to), seconds, [&drawable, channels] { return channels(drawable.GetColor()); },
        [&drawable](Vec4 value) {
            drawable.SetColor({value.r, value.g, value.b, value.a});
        });
}

// Writes alpha alone, so the other channels are free to change meanwhile. The target is the
// drawable, not its object: Kill on the object does not reach this tween.
Tween Fade(render::Drawable& drawable, float to, float seconds) {
    return Animate(
        drawable, to, seconds, [&drawable] { return drawable.GetColor().a; },
        std::bind_front(&render::Drawable::SetAlpha, &drawable));
}

// For a group on a canvas's object, any opacity below 1 also stops that canvas from hiding what
// lies below it.
Tween Fade(ui::Group& group, float to, float seconds) {
    return AnimateField(group, group.opacity, to, seconds);
}

Tween Fill(render::Image& image, float to, float seconds) {
    return AnimateField(image, image.fill, to, seconds);
}

Tween Border(render::Shape& shape, float to, float seconds) {
    return AnimateField(shape, shape.border, to, seconds);
}

Tween Value(ui::Slider& slider, float to, float seconds) {
    return Animate(slider, to, seconds, std::bind_front(&ui::Slider::Value, &slider),
                   std::bind_front(&ui::Slider::SetValue, &slider));
}

}  // namespace tween
