// Shapes are geometry: loops of vertices, one inside the other, whose alpha fades over the edge's pixel.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/painter.h"
#include "engine/render/triangles.h"

namespace render {
namespace {

using Index = Triangles::Index;

// Above a radius of about 522 pixels this cap overrides the formula in CornerSteps, and arcs get
// coarser than a sixth of a pixel.
constexpr int kMostCornerSteps = 32;
/// The bands in which a soft edge fades.
constexpr int kSoftSteps = 4;
/// In the order of ShapeStyle::radii, which is clockwise.
constexpr std::array<Vec2, 4> kCorners{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};

/// Enough straight pieces to stay within a sixth of a pixel of a quarter circle.
int CornerSteps(float radiusPixels) {
    // A radius of 16 pixels gives 1.4 * 4 = 5.6, so 6 steps. A radius of 0 gives 0 steps, which
    // means one vertex per corner.
    return std::min(static_cast<int>(std::ceil(1.4f * std::sqrt(std::max(radiusPixels, 0.f)))),
                    kMostCornerSteps);
}

/// Fills a loop with small fans in the corners and a few large triangles between them, which is what a
/// software rasteriser fills fastest.
void FillLoop(Triangles& triangles, Index loop, Index cornerSteps) {
    // Each corner holds cornerSteps + 1 consecutive vertices, clockwise, as AddLoop lays them.
    // Corner 0 starts on the left side and ends on the top.
    const auto start = [&](Index corner) { return loop + corner * (cornerSteps + 1); };
    const auto end = [&](Index corner) { return start(corner) + cornerSteps; };
    // The full-width band between the upper and lower corners; without corner steps it is the
    // whole shape.
    triangles.AddQuad(start(0), end(1), start(2), end(3));
    if (cornerSteps == 0) return;
    for (const Index corner : {0, 2})
        triangles.AddQuad(start(corner), end(corner), start(corner + 1), end(corner + 1));
    for (Index corner = 0; corner < kCorners.size(); ++corner) {
        for (Index i = start(corner) + 1; i < end(corner); ++i) triangles.Add(start(corner), i, i + 1);
    }
}

}  // namespace

void Painter::PaintShape(const Box& box, const ShapeStyle& style) {
    const std::size_t inside = AddShape(box, style);
    const Vec2 pixels = SeenPart(box).Size() / _pixelSize;
    const bool opaque = std::min(style.top.a, style.bottom.a) * _state.opacity >= 1;
    _triangles.Offer(inside, opaque ? Fill::Opaque : Fill::Plain, pixels.x * pixels.y);
}

std::size_t Painter::AddShape(const Box& box, ShapeStyle style) {
    const std::size_t edge = _triangles.indices.size();
    if (box.IsEmpty() || (style.top.a <= 0 && style.bottom.a <= 0)) return edge;
    // Half of a soft edge lies outside the box, so a box just beyond the clip can still have a
    // visible fade.
    if (!Shows(box.Grown(Vec2(style.softness / 2)))) return edge;
    const Vec2 pixels = PixelsPerUnitAt(box.Centre());
    // `fade` divides by these below, so a scale of zero must not get through.
    if (pixels.x <= 0 || pixels.y <= 0) return edge;

    const float halfSide = std::min(box.Size().x, box.Size().y) / 2;
    style.radii = glm::clamp(style.radii, 0.f, halfSide);
    const float radius = std::max({style.radii[0], style.radii[1], style.radii[2], style.radii[3]});
    const int cornerSteps = CornerSteps((radius + style.softness / 2) * std::max(pixels.x, pixels.y));
    const auto loopSize = static_cast<Index>(kCorners.size() * (cornerSteps + 1));

    // A border of half the shorter side or more leaves no hole, so the shape is filled instead.
    const bool isRing = style.border > 0 && style.border < halfSide;
    const Vec2 fade = glm::max(1.f / pixels, style.softness);
    // What is thinner than its fade never reaches its full colour.
    const Vec2 thickness = isRing ? Vec2(style.border) : box.Size();
    // At 2 pixels a unit the fade is 0.5 units, so a border of 0.125 peaks at a quarter of its
    // alpha, and its outer and inner fades meet on its midline, 0.0625 in.
    const Vec2 solid = glm::min(thickness / fade, 1.f);
    const float peak = std::min(solid.x, solid.y);
    const Vec2 fadeEnd = glm::min(fade, thickness) / 2.f;

    const Index outermost = _triangles.NextVertex();
    const int fadeSteps = style.softness > 0 ? kSoftSteps : 1;
    const auto addFadeLoop = [&](int step, bool inner) {
        const float share = static_cast<float>(step) / static_cast<float>(fadeSteps);
        const Vec2 inset = glm::mix(-fade / 2.f, fadeEnd, share);
        const Index loop = _triangles.NextVertex();
        AddLoop(box, style, cornerSteps, inner ? style.border - inset : inset,
                peak * glm::smoothstep(0.f, 1.f, share));
        // Joining relies on loops of equal size lying back to back in the vertex list. In a ring,
        // the first inner loop joins the last outer one, which paints the ring's body.
        if (loop != outermost) _triangles.JoinLoops(loop - loopSize, loop, loopSize);
        return loop;
    };
    Index innermost = outermost;
    for (int step = 0; step <= fadeSteps; ++step) innermost = addFadeLoop(step, false);
    for (int step = fadeSteps; isRing && step >= 0; --step) addFadeLoop(step, true);
    _triangles.Cut(edge, _state.clip);

    // Read only after the edge is cut, so that it counts the indices as the cut leaves them.
    const std::size_t inside = _triangles.indices.size();
    if (!isRing) FillLoop(_triangles, innermost, cornerSteps);
    _triangles.Cut(inside, _state.clip);
    // A shape too thin to reach its full colour has no solid inside to report, so the returned
    // range is empty.
    return peak < 1 ? _triangles.indices.size() : inside;
}

void Painter::AddLoop(const Box& box, const ShapeStyle& style, int cornerSteps, Vec2 inset, float alpha) {
    const Vec2 half = glm::max(box.Size() / 2.f - inset, 0.f);
    const float stepAngle = std::numbers::pi_v<float> / 2 / static_cast<float>(std::max(cornerSteps, 1));
    const glm::mat2 turn(std::cos(stepAngle), -std::sin(stepAngle), std::sin(stepAngle), std::cos(stepAngle));
    const auto pixelAt = [&](float y) {
        const Color color =
            style.bottom.MixedWith(style.top, std::clamp((y - box.min.y) / box.Size().y, 0.f, 1.f));
        return ToPixel(color.WithAlpha(color.a * alpha));
    };
    const bool isEven = alpha == 0 || style.top == style.bottom;
    const Pixel even = pixelAt(box.max.y);

    Vec2 cornerStart(-1, 0);
    for (int corner = 0; corner < 4; ++corner, cornerStart = {cornerStart.y, -cornerStart.x}) {
        // Subtracting the inset keeps the curves concentric: a radius of 8 becomes 8.5 at inset
        // -0.5 and 5 at inset 3. Where it reaches 0 the corner's vertices coincide, but their
        // number stays the same, as JoinLoops needs.
        const Vec2 radius =
            cornerSteps == 0 ? Vec2(0) : glm::clamp(style.radii[corner] - inset, Vec2(0), half);
        const Vec2 centre = box.Centre() + kCorners[corner] * (half - radius);
        Vec2 direction = cornerStart;
        for (int step = 0; step <= cornerSteps; ++step, direction = turn * direction) {
            const Vec2 point = centre + direction * radius;
            _triangles.vertices.push_back({ToCanvas(Vec3(point, 0)), isEven ? even : pixelAt(point.y)});
        }
    }
}

}  // namespace render
