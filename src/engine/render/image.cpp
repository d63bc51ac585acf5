/*
 * Works out which part of a rectangle is filled and passes it to the painter. A Shape is painted
 * as a smaller shape in that part, while a Picture keeps its full place and size and is only cut.
 */
#include "engine/render/image.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/painter.h"

namespace render {

Box Image::FilledPart() const {
    const float share = std::clamp(fill, 0.f, 1.f);
    switch (fillFrom) {
        case FillFrom::Left: return {{0, 0}, {share, 1}};
        // A fill of 0.25 from the right covers x from 0.75 to 1.
        case FillFrom::Right: return {{1 - share, 0}, {1, 1}};
        case FillFrom::Bottom: return {{0, 0}, {1, share}};
        case FillFrom::Top: return {{0, 1 - share}, {1, 1}};
    }
    return {};
}

void Shape::Draw(Painter& painter) const {
    const Color top = GetColor();
    const Color bottom = bottomColor ? bottomColor->WithAlpha(bottomColor->a * top.a) : top;
    painter.PaintShape(GetObject().Rect().Part(FilledPart()), {top, bottom, radii, border, softness});
}

void Picture::Draw(Painter& painter) const {
    painter.PaintSprite(sprite, GetObject().Rect(), GetColor(), FilledPart());
}

}  // namespace render
