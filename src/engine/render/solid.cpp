// A box is convex, so its near faces never overlap and need no depth buffer; its edge is smoothed by a
// one-pixel fringe around the hull of its points.

#include "engine/render/solid.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/box_mesh.h"
#include "engine/render/painter.h"
#include "engine/render/triangles.h"

namespace render {
namespace {

using Index = Triangles::Index;

/// The light comes from above, from the viewer's side, and a little from the left.
const Vec3 kToLight = glm::normalize(Vec3(-0.3f, 0.8f, -0.52f));
const Vec3 kGlintNormal = glm::normalize(Vec3(-0.22f, 0.66f, -0.72f));
/// Light brightens a colour before it whitens it, and shade is cool, which keeps it rich at both ends.
constexpr Vec3 kLightFilter{1.4f, 1.38f, 1.3f};
constexpr Vec3 kShadeFilter{0.5f, 0.42f, 0.64f};
constexpr float kWhitening = 0.3f;
constexpr float kLightGain = 2.1f;
constexpr float kShadeGain = 0.75f;
constexpr float kGlintGain = 0.42f;
constexpr float kGlintTightness = 22;
/// How much lighter the top of a box is than its middle, and how much darker its bottom.
constexpr float kTopGain = 0.09f;
constexpr float kBottomGain = 0.2f;
constexpr Color kShadow = Color::Hex(0x08061C, 0.3f);

/// `height` runs from -1 at the bottom of the box to 1 at its top.
Color Lit(Color color, Vec3 normal, float height) {
    const Vec3 own(color.r, color.g, color.b);
    const Vec3 light = glm::mix(glm::min(own * kLightFilter, 1.f), Vec3(1), kWhitening);
    const float tone =
        glm::dot(normal, kToLight) + kToLight.z + height * (height < 0 ? kBottomGain : kTopGain);
    const Vec3 matt = tone < 0 ? glm::mix(own, own * kShadeFilter, std::min(-tone * kShadeGain, 1.f))
                               : glm::mix(own, light, std::min(tone * kLightGain, 1.f));
    const float glint = kGlintGain * std::exp(kGlintTightness * (glm::dot(normal, kGlintNormal) - 1));
    return Color{matt.r, matt.g, matt.b, color.a}.Lighter(glint);
}

/// The convex hull of some vertices, anticlockwise, and the loops that run parallel to it.
class Hull {
public:
    Hull(Triangles& triangles, std::span<Index> among, float pixelSize) : _triangles(triangles) {
        std::ranges::sort(among, {}, [&](Index i) { return std::pair(At(i).x, At(i).y); });
        AddChain(among.begin(), among.end(), pixelSize);
        AddChain(among.rbegin(), among.rend(), pixelSize);
        if (_count < 3) _count = 0;
        for (Index i = 0; i < _count; ++i) {
            const Vec2 before = Outward(_corners[(i + _count - 1) % _count], _corners[i]);
            const Vec2 after = Outward(_corners[i], _corners[(i + 1) % _count]);
            _outward[i] = (before + after) / std::max(1 + glm::dot(before, after), 0.5f);
        }
    }

    /// Adds a loop of vertices, each made by `make` from a corner and the way out from it, and joins it to
    /// the one before.
    template <class Make>
    void AddLoop(Make make) {
        const Index loop = _triangles.NextVertex();
        for (Index i = 0; i < _count; ++i) {
            _triangles.vertices.push_back(make(_triangles.vertices[_corners[i]], _outward[i]));
        }
        if (_lastLoop) _triangles.JoinLoops(*_lastLoop, loop, _count);
        _lastLoop = loop;
    }

private:
    Vec2 At(Index index) const { return _triangles.vertices[index].position; }

    Vec2 Outward(Index from, Index to) const {
        const Vec2 along = At(to) - At(from);
        return Vec2(along.y, -along.x) / std::max(glm::length(along), 1e-6f);
    }

    /// Adds half of the hull, less its last corner, with which the other half begins.
    void AddChain(auto next, auto end, float pixelSize) {
        const float leastTurn = 0.01f * pixelSize * pixelSize;
        const Index first = _count;
        for (; next != end; ++next) {
            while (_count >= first + 2) {
                const Vec2 from = At(_corners[_count - 2]);
                if (Cross(At(_corners[_count - 1]) - from, At(*next) - from) > leastTurn) break;
                --_count;
            }
            _corners[_count++] = *next;
        }
        --_count;
    }

    Triangles& _triangles;
    std::array<Index, 2 * BoxMesh::kMostPoints> _corners;
    std::array<Vec2, 2 * BoxMesh::kMostPoints> _outward;
    Index _count = 0;
    std::optional<Index> _lastLoop;
};

void AddLitPoints(Painter& painter, const Solid& solid, const BoxMesh& mesh, float bevel) {
    const glm::mat3 toWorld(painter.Current().toWorld);
    const glm::mat3 turnNormal = glm::inverseTranspose(toWorld);
    const Vec3 half = solid.size / 2.f;
    const Vec3 up(toWorld[0].y, toWorld[1].y, toWorld[2].y);
    const float halfHeight = glm::dot(glm::abs(up), half);
    for (const auto& [corner, normal] : mesh.points) {
        const Vec3 point = corner * (half - bevel) + normal * bevel;
        const Color color =
            Lit(solid.color, glm::normalize(turnNormal * normal), glm::dot(up, point) / halfHeight);
        painter.Output().vertices.push_back({painter.ToCanvas(point), painter.ToPixel(color)});
    }
}

/// Fades the edge over a pixel into the shadow, which is longest below the box and has no length above it.
void AddEdge(Painter& painter, Hull& hull, float shadowReach, float alpha) {
    const float pixel = painter.PixelSize();
    const Pixel shadow = shadowReach > 0 ? painter.ToPixel(kShadow.WithAlpha(kShadow.a * alpha)) : Pixel(0);
    const auto downward = [](Vec2 outward) { return std::clamp(0.5f - 0.5f * outward.y, 0.f, 1.f); };
    hull.AddLoop([](const Vertex& corner, Vec2) { return corner; });
    hull.AddLoop([&](const Vertex& corner, Vec2 outward) {
        return Vertex{corner.position + outward * pixel, Vec4(shadow) * downward(outward)};
    });
    if (shadowReach <= 0) return;
    hull.AddLoop([&](const Vertex& corner, Vec2 outward) {
        return Vertex{corner.position + outward * (pixel + shadowReach * downward(outward)), Pixel(0)};
    });
}

/// The line lies within the near side's edge, where no neighbour can cover it; only its glow lies outside.
void AddOutline(Painter& painter, const Solid& solid, const BoxMesh& mesh, Index first) {
    const glm::mat3 toWorld(painter.Current().toWorld);
    const auto away = [&](int axis) { return glm::normalize(toWorld[axis]).z; };
    const int axis =
        std::ranges::max(std::array{0, 1, 2}, {}, [&](int each) { return std::abs(away(each)); });
    std::array<Index, BoxMesh::kMostPoints> near;
    std::size_t count = 0;
    for (Index i = 0; i < mesh.points.size(); ++i) {
        if (mesh.points[i].corner[axis] * away(axis) < 0) near[count++] = first + i;
    }

    Hull hull(painter.Output(), std::span(near).first(count), painter.PixelSize());
    const float width = solid.outline, pixel = painter.PixelSize();
    for (const Vec2 stop : {Vec2(-width - pixel, 0), Vec2(-width, 1), Vec2(width / 2, 1),
                            Vec2(width / 2 + pixel, 0.4f), Vec2(3 * width + pixel, 0)}) {
        const Pixel color = painter.ToPixel(solid.outlineColor.WithAlpha(solid.outlineColor.a * stop.y));
        hull.AddLoop([&](const Vertex& corner, Vec2 outward) {
            return Vertex{corner.position + outward * stop.x, color};
        });
    }
}

}  // namespace

void PaintSolid(Painter& painter, const Solid& solid) {
    const float shortest = std::min({solid.size.x, solid.size.y, solid.size.z});
    if (solid.color.a <= 0 || shortest <= 0 ||
        !std::isnormal(glm::determinant(glm::mat3(painter.Current().toWorld))))
        return;
    const float bevel = std::min(solid.bevel, shortest / 2);
    const float pixelsPerUnit = painter.PixelsPerUnit();
    const float steps = std::clamp(std::sqrt(bevel * pixelsPerUnit) + 0.3f, 1.f, float{BoxMesh::kMostSteps});
    const BoxMesh& mesh = BoxMesh::WithSteps(static_cast<int>(steps));

    Triangles& triangles = painter.Output();
    const std::size_t firstIndex = triangles.indices.size();
    const Index first = triangles.NextVertex();
    AddLitPoints(painter, solid, mesh, bevel);

    std::array<Index, BoxMesh::kMostPoints> room;
    const std::span all = std::span(room).first(mesh.points.size());
    std::iota(all.begin(), all.end(), first);
    Hull hull(triangles, all, painter.PixelSize());
    AddEdge(painter, hull, solid.shadow * pixelsPerUnit * painter.PixelSize(), solid.color.a);

    for (const auto& [a, b, c] : mesh.faces) {
        const auto at = [&](Index i) { return triangles.vertices[first + i].position; };
        if (Cross(at(b) - at(a), at(c) - at(a)) > 0) triangles.Add(first + a, first + b, first + c);
    }
    if (solid.outline > 0) AddOutline(painter, solid, mesh, first);
    triangles.Cut(firstIndex, painter.Current().clip);
}

}  // namespace render
