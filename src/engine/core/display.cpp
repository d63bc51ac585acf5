/*
 * Derives the canvas from the stored window size at each call, so a Resize shows at once.
 */
#include "engine/core/display.h"

#include <algorithm>

#include "engine/core/per_run.h"

namespace Display {
namespace {

PerRun<glm::ivec2> windowPixels{kWidth, kLeastHeight};
PerRun<int> cutOut;

}  // namespace

void Resize(glm::ivec2 pixels, int cutOutPixels) {
    *windowPixels = glm::max(pixels, 1);
    *cutOut = cutOutPixels;
}

glm::ivec2 WindowPixels() {
    return *windowPixels;
}

float PixelsPerUnit() {
    // A window of 1080 by 2400 pixels gives scales of 1.5 and 1.875. The smaller wins, so the
    // whole least canvas fits, and Bounds gets a height of 2400 / 1.5 = 1600.
    const Vec2 scale = Vec2(*windowPixels) / Vec2(kWidth, kLeastHeight);
    return std::min(scale.x, scale.y);
}

Box Bounds() {
    const float height =
        std::clamp(static_cast<float>(windowPixels->y) / PixelsPerUnit(), kLeastHeight, kMostHeight);
    const Vec2 half = Vec2(kWidth, height) * 0.5f;
    return {-half, half};
}

Box SafeArea() {
    Box area = Bounds();
    if (*cutOut > 0) area.max.y = std::min(area.max.y, FromPixel(Vec2(0, *cutOut)).y);
    return area;
}

Vec2 FromPixel(Vec2 pixel) {
    return (pixel - Vec2(*windowPixels) * 0.5f) * Vec2(1, -1) / PixelsPerUnit();
}

}  // namespace Display
