#pragma once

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

private:
    State _state;
};

}  // namespace render
