/*
 * Draws the well, the danger line, the red warning and the stones, all without physics. Sizes
 * derive from the play area's constants, so that the looks stay in line with the solid bounds.
 * AddLook gives each part of the well a child object and a layer; the layers, rather than depth
 * alone, settle what covers what. A stone is instead a model with its marks as children, ready to
 * be moved and deformed as one.
 */
#include "game/play_area/scenery.h"

#include <array>

#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/model.h"
#include "engine/render/painter.h"
#include "game/play_area/play_area.h"
#include "theme/palette.h"

namespace scenery {
namespace {

using namespace play_area;

/// The opening of the well, in the plane of the cubes' faces.
constexpr float kHeight =
    kHalfWidth * kOnCanvas.max.y / kOnCanvas.max.x - kHalfWidth * kOnCanvas.min.y / kOnCanvas.max.x;
// The height is 890 canvas units at 245 to 2.52, about 9.15, so an upright cube waiting at 8.5,
// with its top at 8.98, still fits inside.
constexpr Box kOpening{{-kHalfWidth, 0}, {kHalfWidth, kHeight}};
// Shared by the back and the warning's upper part, so that the red does not spill over the rounded
// corners.
constexpr Vec4 kOpeningCorners{0.3f, 0.3f, 0, 0};

// The visible walls end just above the danger line, at 7.1; the solid ones go on far beyond.
constexpr Vec3 kWallSize{0.17f, kDangerLine + 0.1f, kCubeSide};
// Wider than the opening and both walls, 5.04 + 2 * 0.17 = 5.38, by 0.26 on each side.
constexpr Vec3 kPlinthSize{5.9f, 0.24f, 1.16f};
// A lane is 5.04 / 5 = 1.008 wide, a little more than a cube's 0.96.
constexpr int kLanes = 5;
// With an odd number, one dash lies in the very middle: dash 8 is at 8.5 / 17 of the width.
constexpr int kDashes = 17;

constexpr Color kStone = Color::Hex(0x7E8294);

/// A groove or a pit in a stone's face.
struct Scar {
    // From the centre of the face, whose edges are at 0.48. Nothing trims a scar to the face, so
    // it has to fit with its turn: the first one reaches up to about 0.30 + 0.13 = 0.43.
    Vec2 centre;
    Vec2 size;
    float degrees;
};

// The count must match the list: a spare entry would become a mark of no size, and a missing one
// does not compile.
constexpr std::array<Scar, 9> kScars{{
    {{0.12f, 0.30f}, {0.26f, 0.04f}, 68},
    {{0.13f, 0.10f}, {0.25f, 0.04f}, -56},
    {{0.14f, -0.08f}, {0.23f, 0.034f}, 58},
    {{0.28f, -0.02f}, {0.20f, 0.03f}, -14},
    {{-0.32f, -0.17f}, {0.22f, 0.036f}, -22},
    {{-0.19f, -0.27f}, {0.17f, 0.03f}, -62},
    {{-0.23f, 0.20f}, {0.12f, 0.10f}, 20},
    {{-0.10f, 0.04f}, {0.06f, 0.055f}, 0},
    {{0.25f, -0.28f}, {0.09f, 0.075f}, -30},
}};

class Back final : public render::Visual {
    void Draw(render::Painter& painter) const override {
        painter.PaintShape(kOpening,
                           {palette::Well, palette::Well.MixedWith(palette::Slate, 0.16f), kOpeningCorners});
        const Color line = palette::Lilac.WithAlpha(0.06f);
        // Only the four lines between lanes, the first at -2.52 + 1.008 = -1.512; the walls mark
        // the outer edges. Each line fades out toward the danger line.
        for (int lane = 1; lane < kLanes; ++lane) {
            const float x = glm::mix(kOpening.min.x, kOpening.max.x, static_cast<float>(lane) / kLanes);
            painter.PaintShape({{x - 0.008f, 0}, {x + 0.008f, kDangerLine}}, {line.WithAlpha(0), line});
        }
    }
};

class DangerLine final : public render::Visual {
    void Draw(render::Painter& painter) const override {
        const Color color = palette::Rose.WithAlpha(0.8f);
        for (int dash = 0; dash < kDashes; ++dash) {
            const Vec2 centre(
                glm::mix(kOpening.min.x, kOpening.max.x, (static_cast<float>(dash) + 0.5f) / kDashes),
                kDangerLine);
            painter.PaintShape(Box{centre, centre}.Grown({0.09f, 0.018f}), {color, color, Vec4(1)});
        }
    }
};

/// Brightest at the danger line, so that the eye goes to the cubes that cross it.
class DangerOverlay final : public render::Drawable {
    void Draw(render::Painter& painter) const override {
        // The alpha scales every red below, so the whole warning fades as one, and at 0 nothing is
        // painted.
        const float strength = GetColor().a;
        if (strength <= 0) return;
        const auto red = [&](float alpha) { return palette::Rose.WithAlpha(alpha * strength); };
        const float left = kOpening.min.x, right = kOpening.max.x;
        painter.PaintShape({{left, kDangerLine}, kOpening.max}, {red(0.2f), red(0.55f), kOpeningCorners});
        painter.PaintShape({{left, kDangerLine - 2}, {right, kDangerLine}}, {red(0.3f), red(0)});
        painter.PaintShape({{left, kDangerLine - 0.03f}, {right, kDangerLine + 0.03f}},
                           {red(1).Lighter(0.45f), red(1), Vec4(1)});
    }
};

// Returns the new component, so that the caller can go on to set what the constructor does not
// take, such as the plinth's shadow.
template <class Look, class... Args>
Look& AddLook(Object& parent, Layer layer, Vec3 position, Args... arguments) {
    Object& object = parent.AddChild();
    object.SetLocalPosition(position);
    auto& look = object.Add<Look>(arguments...);
    look.worldLayer = layer;
    return look;
}

}  // namespace

void AddWell(Object& parent) {
    // The back is painted in the plane of the cubes' faces, where the camera fits the opening to
    // its canvas rectangle. Only its low layer keeps it from covering the cubes.
    AddLook<Back>(parent, kBack, {0, 0, kFront});
    // Lowered by half its height, so that its top is the floor at y = 0.
    AddLook<render::Model>(parent, kPlinth, {0, -kPlinthSize.y / 2, 0}, kPlinthSize, 0.09f,
                           palette::Plinth.MixedWith(palette::Slate, 0.6f))
        .shadow = 0.22f;
    for (const float side : {-1.f, 1.f}) {
        const Vec3 centre(side * (kHalfWidth + kWallSize.x / 2), kWallSize.y / 2, 0);
        AddLook<render::Model>(parent, kWalls, centre, kWallSize, 0.06f, palette::Slate);
    }
    AddLook<DangerLine>(parent, kMarks, {0, 0, kFront});
}

render::Drawable& AddDangerOverlay(Object& parent) {
    auto& overlay = AddLook<DangerOverlay>(parent, kOverlay, {0, 0, kFront});
    overlay.SetAlpha(0);
    return overlay;
}

// The marks are children of the stone, not of `parent`, because CubeMotion squashes and shifts the
// returned model's object, and the marks have to follow.
render::Model& AddStone(Object& parent) {
    Object& stone = parent.AddChild();
    auto& body = stone.Add<render::Model>(Vec3(kCubeSide), 0.09f, kStone);
    body.shadow = 0.1f;
    for (const Scar& scar : kScars) {
        Object& mark = stone.AddChild();
        mark.SetSize(scar.size);
        mark.SetLocalPosition(Vec3(scar.centre, kFront));
        mark.SetLocalRotation({0, 0, scar.degrees});
        mark.Add<render::Shape>(kStone.MixedWith(palette::Well, 0.45f), render::Shape::kRound);
    }
    return body;
}

}  // namespace scenery
