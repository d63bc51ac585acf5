#pragma once

#include "engine/render/visual.h"

namespace render {

/// A bevelled, lit box about its object's origin: in the 3D world, or on a canvas in canvas units. Flat
/// visuals below the object are drawn over it, and only while they face the viewer.
class Model final : public Drawable {
public:
    Model(Vec3 boxSize, float edgeRadius, Color color = {}) : size(boxSize), bevel(edgeRadius) {
        SetColor(color);
    }

    Vec3 size;
    /// The radius of the edges.
    float bevel;
    /// How far the soft contact shadow reaches; 0 for none.
    float shadow = 0;

    /// A glowing line around the nearest side. Its width is in canvas units; at 0 it does not show.
    struct Outline {
        bool enabled = false;
        float width = 3;
        Color color;
    } outline;

    void Affect(Painter& painter) const override;
    void Draw(Painter& painter) const override;
};

}  // namespace render
