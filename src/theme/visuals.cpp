/*
 * Paints the kit's slabs, leading icons and night sky afresh on each draw, from the object's
 * current rectangle and colour. Later shapes cover earlier ones, so the order of the paint calls
 * matters. The sky's motion is worked out from the real time alone, with no state kept between
 * frames.
 */
#include "theme/visuals.h"

#include <array>
#include <cmath>

#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "engine/render/text/label.h"
#include "theme/palette.h"

namespace kit {
namespace {

/// A faint square of the sky: where it is, as fractions of the sky, how large, and how it leans.
struct Ghost {
    Vec2 place;
    // The full side, and also the phase of the drift, so that ghosts of different sizes move out
    // of step.
    float size;
    float degrees;
};

constexpr std::array<Ghost, 6> kGhosts{{
    {{0.04f, 0.63f}, 110, 18},
    {{0.87f, 0.83f}, 76, -24},
    {{0.97f, 0.55f}, 130, 32},
    {{0.02f, 0.29f}, 120, -12},
    {{0.95f, 0.21f}, 84, 14},
    {{0.22f, 0.88f}, 46, 40},
}};
constexpr int kStars = 34;

/// Warm faces take a warm shade, which keeps paper and gold from looking dirty.
Color LipOf(Color face) {
    // Paper and gold take ink and have more red than blue, so they count as warm. White has equal
    // red and blue, so it gets the dark shade.
    const bool warmAndLight = palette::TextOn(face) == palette::Ink && face.r > face.b;
    return face.MixedWith((warmAndLight ? Color::Hex(0x8A5A14) : palette::Well).WithAlpha(face.a), 0.38f);
}

}  // namespace

void Slab::Draw(render::Painter& painter) const {
    const Color color = GetColor();
    const Box rect = GetObject().Rect();
    const Box face{rect.min + Vec2(0, _lip), rect.max};
    // Held to half the face's shorter side, so an oversized radius ends as a pill: a face 300 by
    // 92 allows at most 46.
    const float radius = std::min({_radius, face.Size().x / 2, face.Size().y / 2});

    // Only as much of the lip as shows: a panel is too large to paint twice.
    const Box lip{rect.min, {rect.max.x, std::min(rect.max.y, rect.min.y + 2 * radius + _lip)}};
    // The lip goes first and the face covers its upper part, leaving the strip at the bottom in
    // view.
    painter.PaintShape(lip, {LipOf(color), LipOf(color), Vec4(radius)});
    painter.PaintShape(face, {_glossy ? color.Lighter(0.06f) : color, color, Vec4(radius)});
    if (!_glossy) return;

    constexpr float kInset = 7;
    // Covers the upper 44% of the face, less an inset at the top and sides. The radius shrinks by
    // the inset too, so its corners follow those of the face.
    const Box gloss{{face.min.x + kInset + 2, face.max.y - face.Size().y * 0.44f},
                    face.max - Vec2(kInset + 2, kInset)};
    painter.PaintShape(gloss,
                       {palette::White.WithAlpha(0.24f * color.a), palette::White.WithAlpha(0.07f * color.a),
                        Vec4(std::max(radius - kInset, 0.f))});
}

void LeadingIcon::Draw(render::Painter& painter) const {
    // Measured from the laid-out text rather than the rectangle, so the icon follows as the text
    // changes. The object must have a label.
    const float right = GetObject().Get<render::Label>()->TextBounds().min.x - _gap;
    const float middle = GetObject().Rect().Centre().y;
    painter.PaintSprite(sprite, {{right - _size, middle - _size / 2}, {right, middle + _size / 2}},
                        GetColor());
}

void NightSky::Draw(render::Painter& painter) const {
    const Box sky = GetObject().Rect();
    const auto now = static_cast<float>(Time::RealTotal());
    painter.PaintShape(sky, {palette::SkyTop, palette::SkyBottom});

    for (int star = 1; star <= kStars; ++star) {
        // Multiples of two irrational numbers scatter evenly without ever lining up.
        const Vec2 place = glm::fract(Vec2(0.754878f, 0.569840f) * static_cast<float>(star));
        // Swings between 0.2 and 1. The squared index gives each star its own phase, so they do
        // not pulse together.
        const float twinkle = 0.6f + 0.4f * std::sin(now * 1.3f + static_cast<float>(star * star));
        const Color light = palette::Lilac.WithAlpha((0.12f + 0.45f * place.y) * twinkle);
        const Vec2 centre = sky.min + place * sky.Size();
        painter.PaintShape(Box{centre, centre}.Grown(Vec2(1.4f + 0.5f * static_cast<float>(star % 3))),
                           {light, light, Vec4(render::Shape::kRound)});
    }

    const Mat4 toWorld = painter.Current().toWorld;
    const Color faint = palette::Lilac.WithAlpha(0.05f);
    for (const Ghost& ghost : kGhosts) {
        const float drift = std::sin(now * 0.25f + ghost.size);
        Mat4 place(RotationMatrix({0, 0, ghost.degrees + 6 * drift}));
        // Drift runs from -1 to 1, which sways the ghost by up to 6 degrees and 12 units either
        // way about its place.
        place[3] = Vec4(sky.min + ghost.place * sky.Size() + Vec2(0, 12 * drift), 0, 1);
        // Built from the saved transform each time; otherwise each ghost would be placed relative
        // to the one before.
        painter.Current().toWorld = toWorld * place;
        painter.PaintShape(Box{}.Grown(Vec2(ghost.size / 2)), {faint, faint, Vec4(ghost.size / 7)});
    }
    // Put back so that whatever this painter draws next is not moved by the last ghost.
    painter.Current().toWorld = toWorld;
}

}  // namespace kit
