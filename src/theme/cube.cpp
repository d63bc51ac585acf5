#include "theme/cube.h"

#include <cmath>

#include "engine/render/painter.h"
#include "theme/palette.h"

namespace kit {
namespace {

/// As shares of the side.
constexpr float kBevel = 0.125f;
constexpr float kShadow = 0.1f;

/// The number is set on a face of this many units, whatever the cube's own units are.
constexpr float kFace = 100;
constexpr Vec2 kNumberRoom{78, 78};
constexpr float kNumberSize = 52;

/// Lets the number lean with its cube, and swings it back a quarter turn as the cube tips over an edge.
class Upright final : public render::Visual {
    void Affect(render::Painter& painter) const override {
        Mat4& toWorld = painter.Current().toWorld;
        const float quarters = glm::degrees(std::atan2(toWorld[0].y, toWorld[0].x)) / 90;
        const float back = std::floor(quarters) + glm::smoothstep(0.3f, 0.7f, glm::fract(quarters));
        toWorld *= Mat4(RotationMatrix({0, 0, -90 * back}));
    }
};

}  // namespace

CubeLook Cube(Object& object, float side, Color color, std::string_view number) {
    auto& body = object.Add<render::Model>(Vec3(side), side * kBevel, color);
    body.shadow = side * kShadow;

    Object& face = object.AddChild("Number");
    face.SetSize(kNumberRoom);
    face.SetLocalPosition({0, 0, -side / 2});
    face.SetScale(side / kFace);
    face.Add<Upright>();
    const render::TextStyle style{.size = kNumberSize, .leastShrink = 0.3f, .shadow = 0.06f};
    return {&body, &face.Add<render::Label>(number, style, palette::White)};
}

}  // namespace kit
