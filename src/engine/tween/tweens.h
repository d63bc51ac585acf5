#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

class Object;

namespace render {
class Drawable;
class Image;
class Shape;
}  // namespace render

namespace ui {
class Group;
class Slider;
}  // namespace ui

/// The kinds of tween. The first argument of each is its target.
namespace tween {

/// To a world position, and to a position within the parent.
Tween Move(Object& object, Vec3 to, float seconds);
Tween MoveLocal(Object& object, Vec3 to, float seconds);
Tween MoveAnchored(Object& object, Vec2 to, float seconds);
Tween MoveAnchoredY(Object& object, float to, float seconds);
/// At an even speed along a Catmull-Rom curve through world points, measured with `resolution` samples a
/// segment. It starts where the object stands.
Tween Path(Object& object, std::vector<Vec3> points, float seconds, int resolution = 10);

Tween AnchorMin(Object& object, Vec2 to, float seconds);
Tween AnchorMax(Object& object, Vec2 to, float seconds);
Tween ExtraSize(Object& object, Vec2 to, float seconds);

Tween Scale(Object& object, Vec3 to, float seconds);
Tween Scale(Object& object, float to, float seconds);
Tween ScaleX(Object& object, float to, float seconds);
/// Local angles: the short way round, or by exactly the angles given when Relative.
Tween Rotate(Object& object, Vec3 to, float seconds);

/// Both die down, and end on the scale that they began with. `vibrato` is in swings a second.
Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween ShakeScale(Object& object, float strength, float seconds, int vibrato = 10, float randomness = 90);

Tween Tint(render::Drawable& drawable, Color to, float seconds);
Tween Fade(render::Drawable& drawable, float to, float seconds);
Tween Fade(ui::Group& group, float to, float seconds);
Tween Fill(render::Image& image, float to, float seconds);
Tween Border(render::Shape& shape, float to, float seconds);
Tween Value(ui::Slider& slider, float to, float seconds);

}  // namespace tween
