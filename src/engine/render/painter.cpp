#include "engine/render/painter.h"

#include <cmath>

#include "engine/core/display.h"

namespace render {

int RasterSize(float pixels) {
    return static_cast<int>(std::ceil(pixels));
}

void Painter::PaintShape(const Box&, const ShapeStyle&) {}
void Painter::PaintSprite(Sprite, const Box&, Color, const Box&) {}
void Painter::PaintGlyph(std::uint64_t, Vec2, float, Color, const std::function<Coverage()>&) {}

float Painter::PixelsPerUnit() const {
    return glm::length(Vec3(_state.toWorld[0])) * Display::PixelsPerUnit();
}

bool Painter::Shows(const Box& box) const {
    return !box.Transformed(_state.toWorld).Overlap(_state.clip).IsEmpty();
}

}  // namespace render
