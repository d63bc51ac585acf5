#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace render {

class Atlas;
class Triangles;

/// How a rounded rectangle is painted.
struct ShapeStyle {
    Color top;
    Color bottom;
    /// Top left, top right, bottom right, bottom left. Each is capped at half the shorter side.
    Vec4 radii{0};
    /// Above 0, only a ring of that width inside the edge is painted.
    float border = 0;
    /// Above 0, the edge fades out over that distance, as a shadow's does.
    float softness = 0;
};

/// How much of each texel a glyph covers.
struct Coverage {
    glm::ivec2 size{0};
    /// From the glyph's origin to its top left corner, in texels, y upward.
    glm::ivec2 corner{0};
    /// A byte a texel, in rows from the top, with no gaps.
    std::vector<std::uint8_t> texels;
};

/// The size to rasterise at for that many pixels: rounded up to one of few steps, so that a thing that grows
/// or shrinks is not rasterised anew in every frame.
int RasterSize(float pixels);

/// How light a colour looks.
inline float Brightness(Vec3 rgb) {
    return glm::dot(rgb, Vec3(0.3f, 0.59f, 0.11f));
}

/// Collects a frame's triangles, in the order of painting, and draws them in few batches.
/// Whatever lies wholly outside the clip is dropped before any work is spent on it.
class Painter {
public:
    /// What applies to everything painted next. DrawTree restores it when it leaves an object.
    struct State {
        Mat4 toWorld{1};
        float opacity = 1;
        /// 1 drains all colour.
        float grey = 0;
        /// In canvas units. Nothing is painted outside it.
        Box clip;
        /// The camera's view while the 3D world is drawn. Without one, z is simply dropped.
        const Mat4* worldToCanvas = nullptr;
        /// Flat things are left out when seen from behind, as those on a model's far side must be.
        bool oneSided = false;
    };

    /// A strip that is brightest along a line through `centre`, and fades out at `reach` to either side of
    /// it.
    struct Band {
        Vec2 centre;
        Vec2 reach;
    };

    Painter(Triangles& triangles, Atlas& atlas, const Box& clip, float pixelsPerCanvasUnit);

    State& Current() { return _state; }

    void PaintShape(const Box& box, const ShapeStyle& style);
    /// Paints the picture as large as fits in `box`, and only within `part`, given in fractions of `box`.
    void PaintSprite(Sprite sprite, const Box& box, Color tint, const Box& part = {Vec2(0), Vec2(1)});
    /// Paints a glyph at `origin`, each texel `texelSize` local units wide. `key` names the glyph at its
    /// size; `rasterise` is called only when the atlas lacks it (pass a std::cref, and nothing is allocated).
    void PaintGlyph(std::uint64_t key, Vec2 origin, float texelSize, Color color,
                    const std::function<Coverage()>& rasterise);
    /// Lays a band of light over a picture, or over a rounded rectangle when there is no picture.
    void PaintLight(const Band& band, Color color, const Box& box, float radius, Sprite sprite);

    /// How many pixels a local unit takes, at the local origin.
    float PixelsPerUnit() const;
    /// Whether any of a local box can be seen.
    bool Shows(const Box& box) const;

    /// For painting triangles of one's own: where they go, where a local point lands on the canvas, a colour
    /// as the state leaves it, and the size of a pixel in canvas units.
    Triangles& Output() { return _triangles; }
    Vec2 ToCanvas(Vec3 local) const;
    glm::u8vec4 ToPixel(Color color) const;
    float PixelSize() const { return _pixelSize; }

private:
    struct Quad;

    /// The pixels that a local unit along x and along y takes at a local point.
    Vec2 PixelsPerUnitAt(Vec2 point) const;
    /// The box around a local one on the canvas, within the clip. Empty when it cannot be seen.
    Box SeenPart(const Box& box) const;
    /// Returns the index at which the triangles of the shape's solid inside begin.
    std::size_t AddShape(const Box& box, ShapeStyle style);
    /// Adds a closed line of vertices that runs `inset` inside a shape's edge.
    void AddLoop(const Box& box, const ShapeStyle& style, int cornerSteps, Vec2 inset, float alpha);
    void AddQuad(const Quad& quad, Color color);
    /// Where a sprite stands in a box and at what size it is rasterised; nothing when it cannot be seen.
    std::optional<std::pair<Box, int>> Fit(Sprite sprite, const Box& box);

    Triangles& _triangles;
    Atlas& _atlas;
    float _pixelSize;
    State _state;
};

}  // namespace render
