#pragma once

#include "engine/core/math.h"

namespace render {

class Painter;

/// A bevelled box about the local origin.
struct Solid {
    Vec3 size{1};
    /// The radius of the edges, capped at half the shortest side.
    float bevel = 0.1f;
    /// What a side that faces the viewer shows. Sides that face up are lighter, the others darker.
    Color color;
    /// How far the soft shadow around the box reaches, in local units.
    float shadow = 0;
    /// The width of a glowing line around the nearest side, in canvas units.
    float outline = 0;
    Color outlineColor;
};

void PaintSolid(Painter& painter, const Solid& solid);

}  // namespace render
