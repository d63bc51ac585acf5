#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace render {

class Painter;

/// A component that takes part in drawing, in the same way on a canvas and in the 3D world.
class Visual : public Component {
public:
    /// Changes the painter's state for this object and all below it.
    virtual void Affect(Painter&) const {}
    /// Paints in the object's own space, after every Affect of the object and before its children.
    virtual void Draw(Painter&) const {}

    /// The 3D world is drawn by rising layer, and within a layer from far to near. There, an object with a
    /// visual is drawn as one with all below it, in the layer of its first visual. Put scenery below 0.
    int worldLayer = 0;
};

/// A visual with a colour.
class Drawable : public Visual {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

private:
    Color _color;
};

/// Draws the enabled visuals of an active object and of all below it, in tree order. The painter's
/// transform is that of the object's parent.
void DrawTree(const Object& object, Painter& painter);

}  // namespace render
