/*
 * Turns sprites, glyphs and bands of light into vertices in a shared triangle list, under the
 * current state's transform, clip, grey and opacity. Sprites pass through Fit, which drops what
 * cannot show and chooses a box and a raster size; the atlas then supplies a slot, and AddQuad
 * projects and cuts it. A lookup in a full atlas draws and clears the waiting triangles, so slots
 * must be found before positions in the list are noted.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/atlas.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/triangles.h"

namespace render {
namespace {

/// Nothing is projected from nearer to the camera than this.
constexpr float kLeastDepth = 0.05f;

}  // namespace

/// A slot of the atlas stretched over a box, of which only what lies in `shown` is painted.
struct Painter::Quad {
    Atlas::Slot slot;
    Box box;
    // Unbounded by default, so that a whole picture keeps the faded rim that AddQuad adds outside
    // the box.
    Box shown{Vec2(-INFINITY), Vec2(INFINITY)};
};

int RasterSize(float pixels) {
    // Small things get 1.4 to 2 texels a pixel, which keeps them crisp wherever they fall between pixels.
    constexpr float kSmall = 128, kLeast = 8, kMost = 4096;
    // At 20 pixels this asks for about 28.3, which the next lines round up to 32. From 128 pixels
    // on, the size itself is what is asked for.
    const float wanted = std::max(pixels, std::min(pixels * std::numbers::sqrt2_v<float>, kSmall));
    // Rounding up to half powers of two (8, 11, 16, 23, 32 and so on) lets a sprite that slowly
    // changes size reuse its slots instead of filling the atlas with near copies.
    const float halfOctaves = std::ceil(2 * std::log2(std::clamp(wanted, kLeast, kMost)));
    return static_cast<int>(std::lround(std::exp2(halfOctaves / 2)));
}

Painter::Painter(Triangles& triangles, Atlas& atlas, const Box& clip, float pixelsPerCanvasUnit)
    : _triangles(triangles), _atlas(atlas), _pixelSize(1 / pixelsPerCanvasUnit), _state{.clip = clip} {}

void Painter::PaintSprite(Sprite sprite, const Box& box, Color tint, const Box& part) {
    const auto fit = tint.a > 0 && !part.IsEmpty() ? Fit(sprite, box) : std::nullopt;
    if (!fit) return;
    const auto paint = [&](Atlas::Tone tone, float share) {
        Quad quad{_atlas.Find(sprite, fit->second, tone), fit->first};
        if (part != Box{Vec2(0), Vec2(1)}) quad.shown = box.Part(part);
        AddQuad(quad, tint.WithAlpha(tint.a * share));
    };
    // The grey form is laid over the coloured one: at 0.3 both are drawn, the grey at 0.3 of the
    // tint's alpha. At 1 the coloured form is left out.
    if (_state.grey < 1) paint(Atlas::Tone::Own, 1);
    if (_state.grey > 0) paint(Atlas::Tone::Grey, _state.grey);
}

void Painter::PaintGlyph(std::uint64_t key, Vec2 origin, float texelSize, Color color,
                         const std::function<Coverage()>& rasterise) {
    if (color.a <= 0) return;
    // The box is known only from the slot's size, so the lookup has to come before the test of
    // whether it shows.
    const Atlas::Slot slot = _atlas.Find(key, rasterise);
    // The corner is the picture's upper left, in texels from the origin with y upward. With corner
    // (1, 10), size (6, 12) and a texel size of 0.5, the box runs from (0.5, -1) to (3.5, 5).
    const Vec2 min = origin + Vec2(slot.corner.x, slot.corner.y - slot.size.y) * texelSize;
    const Box box{min, min + Vec2(slot.size) * texelSize};
    if (Shows(box)) AddQuad({slot, box}, color);
}

void Painter::PaintLight(const Band& band, Color color, const Box& box, float radius, Sprite sprite) {
    const auto fit = Fit(sprite, box);
    // A sprite that is unseen or unreadable paints nothing; only the lack of a sprite leads to the
    // plain shape below.
    if (sprite && !fit) return;
    const Atlas::Slot slot = fit ? _atlas.Find(sprite, fit->second, Atlas::Tone::White) : Atlas::Slot{};

    const Vec2 centre = ToCanvas(Vec3(band.centre, 0));
    const Vec2 reach = ToCanvas(Vec3(band.centre + band.reach, 0)) - centre;
    // A band seen end on has no width on the canvas, and the division by its squared length below
    // would fail.
    if (reach == Vec2(0)) return;
    // Each side of the band is the whole shape, cut down to that side and faded across it.
    for (const float side : {-1.f, 1.f}) {
        const std::size_t firstIndex = _triangles.indices.size();
        const std::size_t firstVertex = _triangles.vertices.size();
        if (fit) {
            AddQuad({slot, fit->first}, color);
        } else {
            AddShape(box, {color, color, Vec4(radius)});
        }
        // Scaled so that the dot product with a point, less `middle`, is 0 on the centre line and
        // 1 at the reach. For a reach of (10, 0), a point 5 units to the right gives 0.5.
        const Vec2 outward = side * reach / glm::dot(reach, reach);
        const float middle = glm::dot(outward, centre);
        // The two edges bound the strip where that measure runs from 0 to 1.
        const Triangles::HalfPlane edges[] = {{outward, middle}, {-outward, -middle - 1}};
        _triangles.Cut(firstIndex, edges);
        // This has to follow the cut: the fade is linear across the strip, so corners on its edges
        // interpolate correctly. All four channels are scaled because the colours are
        // premultiplied.
        for (Vertex& vertex : std::span(_triangles.vertices).subspan(firstVertex)) {
            const float strength = std::clamp(1 - (glm::dot(outward, vertex.position) - middle), 0.f, 1.f);
            vertex.color = Vec4(vertex.color) * strength;
        }
    }
}

float Painter::PixelsPerUnit() const {
    const Vec2 pixels = PixelsPerUnitAt(Vec2(0));
    // The larger of the two scales, so that a picture stretched one way has enough texels in that
    // direction.
    return std::max(pixels.x, pixels.y);
}

bool Painter::Shows(const Box& box) const {
    return !SeenPart(box).IsEmpty();
}

Vec2 Painter::ToCanvas(Vec3 local) const {
    const Vec4 world = _state.toWorld * Vec4(local, 1);
    if (!_state.worldToCanvas) return world;
    const Vec4 projected = *_state.worldToCanvas * world;
    // The floor keeps points at or behind the camera from dividing by zero or flipping to the
    // other side.
    return Vec2(projected) / std::max(projected.w, kLeastDepth);
}

Pixel Painter::ToPixel(Color color) const {
    Vec3 rgb(color.r, color.g, color.b);
    if (_state.grey > 0) rgb = glm::mix(rgb, Vec3(Brightness(rgb)), _state.grey);
    const float alpha = std::clamp(color.a * _state.opacity, 0.f, 1.f);
    // Adding a half makes the cut to whole bytes round to the nearest: an alpha of 0.5 gives 127.5
    // and ends as 128.
    return Vec4(glm::clamp(rgb, 0.f, 1.f), 1) * (alpha * 255) + 0.5f;
}

Vec2 Painter::PixelsPerUnitAt(Vec2 point) const {
    if (!_state.worldToCanvas) {
        // Without a camera the scale is the same everywhere, and the lengths of the transform's
        // first two columns give it.
        return Vec2(glm::length(Vec2(_state.toWorld[0])), glm::length(Vec2(_state.toWorld[1]))) / _pixelSize;
    }
    const Vec2 at = ToCanvas(Vec3(point, 0));
    // In perspective the scale varies from place to place, so it is measured by stepping one unit
    // from the point along each axis.
    const auto along = [&](Vec2 axis) { return glm::distance(ToCanvas(Vec3(point + axis, 0)), at); };
    return Vec2(along({1, 0}), along({0, 1})) / _pixelSize;
}

Box Painter::SeenPart(const Box& box) const {
    if (box.IsEmpty()) return {};
    if (!_state.worldToCanvas && !_state.oneSided)
        return box.Transformed(_state.toWorld).Overlap(_state.clip);

    const Vec2 a = ToCanvas(Vec3(box.min, 0)), b = ToCanvas({box.max.x, box.min.y, 0});
    const Vec2 c = ToCanvas(Vec3(box.max, 0)), d = ToCanvas({box.min.x, box.max.y, 0});
    // The corners run anticlockwise when the face is towards the viewer; zero or less means it is
    // edge on or turned away.
    if (_state.oneSided && Cross(b - a, d - a) <= 0) return {};
    // The bounds of a tilted quad can overlap the clip where the quad itself does not, so a result
    // that is not empty does not prove that anything shows.
    const Box around{glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
    return around.Overlap(_state.clip);
}

void Painter::AddQuad(const Quad& quad, Color color) {
    if (quad.slot.size.x == 0) return;
    const Vec2 texel = quad.box.Size() / Vec2(quad.slot.size);
    // Half a texel into the clear border, where the picture's edge has faded out.
    const Box shown = quad.box.Grown(texel / 2.f).Overlap(quad.shown);
    if (shown.IsEmpty()) return;

    const std::size_t firstIndex = _triangles.indices.size();
    const Triangles::Index first = _triangles.NextVertex();
    const Pixel tint = ToPixel(color);
    for (const Vec2 corner :
         {shown.min, Vec2(shown.max.x, shown.min.y), shown.max, Vec2(shown.min.x, shown.max.y)}) {
        // Texture rows run down while canvas y runs up, so the box's upper left corner maps to
        // texel (0, 0) of the slot.
        const Vec2 texels = Vec2(corner.x - quad.box.min.x, quad.box.max.y - corner.y) / texel;
        _triangles.vertices.push_back(
            {ToCanvas(Vec3(corner, 0)), tint, (Vec2(quad.slot.place) + texels) / float{Gpu::kTextureSide}});
    }
    _triangles.AddQuad(first, first + 1, first + 2, first + 3);
    // Only the triangles added since firstIndex are cut, as earlier ones may belong to another
    // clip.
    _triangles.Cut(firstIndex, _state.clip);
}

std::optional<std::pair<Box, int>> Painter::Fit(Sprite sprite, const Box& box) {
    if (!sprite || !Shows(box)) return std::nullopt;
    const Vec2 proportions = _atlas.Proportions(sprite);
    if (proportions.x == 0) return std::nullopt;
    // With proportions (1, 0.5) and a box of 100 x 30, the room is (100, 60). The longer side
    // becomes 60, and the picture fills 60 x 30 about the centre.
    const Vec2 room = box.Size() / proportions;
    const float longerSide = std::min(room.x, room.y);
    return std::pair(Box{box.Centre(), box.Centre()}.Grown(proportions * longerSide / 2.f),
                     RasterSize(longerSide * PixelsPerUnit()));
}

}  // namespace render
