#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace render {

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
    };

    State& Current() { return _state; }

    void PaintShape(const Box& box, const ShapeStyle& style);
    /// Paints the part of the picture that `part` gives in fractions of `box`.
    void PaintSprite(Sprite sprite, const Box& box, Color tint, const Box& part = {Vec2(0), Vec2(1)});
    /// Paints a glyph at `origin`, each texel `texelSize` local units wide. `key` names the glyph at its
    /// size; `rasterise` is called only when the atlas lacks it (pass a std::cref, and nothing is allocated).
    void PaintGlyph(std::uint64_t key, Vec2 origin, float texelSize, Color color,
                    const std::function<Coverage()>& rasterise);

    /// How many pixels a local unit takes, at the local origin.
    float PixelsPerUnit() const;
    /// Whether any of a local box can be seen.
    bool Shows(const Box& box) const;

private:
    State _state;
};

}  // namespace render
