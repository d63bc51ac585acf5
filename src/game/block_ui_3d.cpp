/*
 * Builds a tilted cube inside a holder and sways it by the clock. AddTo makes both objects and
 * gives the component its body and number; OnStart hides the holder, and OnFrame then sets the
 * cube's rotation anew.
 */
#include "game/block_ui_3d.h"

#include <cmath>

#include "theme/cube.h"

namespace {

/// How far the cube sways about each axis, in degrees, and how fast, in radians a second.
constexpr Vec3 kSway{2.5f, 7, 2};
// The rates differ so that the three axes drift out of step and the sway does not look like one
// swing.
constexpr Vec3 kSwayRate{1.7f, 1.1f, 1.4f};

}  // namespace

BlockUI3D& BlockUI3D::AddTo(Object& parent, Vec2 anchor, Vec2 position, float side) {
    Object& holder = parent.AddChild();
    holder.Place(anchor, position, Vec2(side));
    Object& cube = holder.AddChild();
    cube.SetLocalRotation(kit::kCubeTilt);
    const kit::CubeLook look = kit::Cube(cube, side);
    auto& block = cube.Add<BlockUI3D>();
    block.mrBlock = look.body;
    block.txtNumbers = {look.number};
    return block;
}

Object& BlockUI3D::Holder() const {
    // The parent is the holder that AddTo puts around the cube, so a component added in another
    // way would hide some other object.
    return *GetObject().Parent();
}

void BlockUI3D::UpdateBlockUI(std::string_view s, Color c) {
    for (render::Label* number : txtNumbers) number->SetText(s);
    mrBlock->SetColor(c);
}

void BlockUI3D::OnStart() {
    Holder().SetActive(false);
}

void BlockUI3D::OnFrame() {
    const auto now = static_cast<float>(Time::RealTotal());
    // Worked out from the resting tilt, not added to the last rotation, so no error builds up: the
    // first angle stays within 2.5 degrees of its tilt.
    GetObject().SetLocalRotation(kit::kCubeTilt + kSway * glm::sin(kSwayRate * now));
}
