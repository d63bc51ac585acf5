/*
 * Paints a beam of light from under the waiting cube down to whatever it would land on. `Show`
 * opens it, `Follow` keeps it below the cube in the cube's lightened colour, and `Draw` measures
 * the free height anew at each painting, so no length is stored that could go stale.
 */
#include "game/play_area/aim_guide.h"

#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/painter.h"
#include "engine/tween/tweens.h"
#include "game/block.h"
#include "game/play_area/play_area.h"
#include "game/play_area/scenery.h"

namespace {

using namespace play_area;

constexpr float kOpenScale = 0.9f;
constexpr float kOpenSeconds = 0.3f;
/// As wide as a cube when it is open.
constexpr float kHalfBeam = kCubeSide / 2 / kOpenScale;
constexpr float kGlowHeight = 0.7f;
constexpr float kEdge = 0.018f;
constexpr float kMarkHeight = 0.05f;

}  // namespace

AimGuide& AimGuide::AddTo(Object& parent) {
    Object& object = parent.AddChild("Director");
    // Level with the underside of a cube at the drop point; `Follow` changes x alone.
    object.SetLocalPosition({0, kDropPoint.y - kCubeSide / 2, kFront});
    object.SetActive(false);
    auto& guide = object.Add<AimGuide>();
    guide.worldLayer = scenery::kGuide;
    return guide;
}

void AimGuide::Show(const Block& waiting) {
    Object& object = GetObject();
    object.SetActive(true);
    // An opening still in progress would otherwise work against the new one.
    tween::Kill(object);
    object.SetScale({0, 1, 1});
    tween::ScaleX(object, kOpenScale, kOpenSeconds).With(Ease::OutBack);
    Follow(waiting);
}

void AimGuide::Follow(const Block& waiting) {
    Vec3 position = GetObject().LocalPosition();
    // A world x goes into a local position, which fits as long as the parent adds no shift or
    // scale in x.
    position.x = waiting.GetObject().WorldPosition().x;
    GetObject().SetLocalPosition(position);
    SetColor(Block::ColorOf(waiting.Index()).Lighter(0.45f));
}

void AimGuide::Hide() {
    GetObject().SetActive(false);
}

float AimGuide::FreeFall() const {
    const Vec2 bottom = GetObject().WorldPosition();
    // Without a hit the beam reaches down to y = 0.
    float fall = bottom.y;
    // From the cube's top, so that a stack that already reaches into it is seen.
    for (const float across : {-0.49f, -0.25f, 0.f, 0.25f, 0.49f}) {
        const Vec3 from(bottom + Vec2(across, 1) * kCubeSide, 0);
        // Each hit shortens the next ray, so the nearest one wins. A stack that reaches into the
        // cube gives a negative result.
        if (const auto hit = physics::CastRay(from, {0, -1, 0}, fall + kCubeSide))
            fall = hit->distance - kCubeSide;
    }
    return fall;
}

void AimGuide::Draw(render::Painter& painter) const {
    const float fall = FreeFall();
    // Also catches the negative case.
    if (fall <= kMarkHeight) return;
    const auto light = [&](float alpha) { return GetColor().WithAlpha(alpha); };
    const auto strip = [&](float height) { return Box{{-kHalfBeam, -fall}, {kHalfBeam, height - fall}}; };

    painter.PaintShape(strip(fall), {light(0.2f), light(0.04f)});
    for (const float x : {-kHalfBeam, kHalfBeam - kEdge}) {
        painter.PaintShape({{x, -fall}, {x + kEdge, 0}}, {light(0.03f), light(0.25f)});
    }
    // Capped, so that a fall of 0.4 gives a glow 0.4 high that doesn't rise into the cube.
    painter.PaintShape(strip(std::min(kGlowHeight, fall)), {light(0), light(0.26f)});
    painter.PaintShape(strip(kMarkHeight), {light(0.85f), light(0.85f), Vec4(1)});
}
