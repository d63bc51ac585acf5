/*
 * Hands a box's look to PaintSolid, with a disabled outline as width 0, and marks the painter's
 * current state one-sided.
 */
#include "engine/render/model.h"

#include "engine/render/painter.h"
#include "engine/render/solid.h"

namespace render {

void Model::Affect(Painter& painter) const {
    painter.Current().oneSided = true;
}

void Model::Draw(Painter& painter) const {
    PaintSolid(painter,
               {size, bevel, GetColor(), shadow, outline.enabled ? outline.width : 0, outline.color});
}

}  // namespace render
