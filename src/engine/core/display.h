#pragma once

#include "engine/core/math.h"

/// The screen as the game sees it: a column 720 canvas units wide and 1280 to 1600 high, centred in the
/// window, with its origin in the middle and y upward.
namespace Display {

constexpr float kWidth = 720;
constexpr float kLeastHeight = 1280;
constexpr float kMostHeight = 1600;

/// The host's word on the window's size, and on how much of its top a cut-out takes, both in pixels.
void Resize(glm::ivec2 pixels, int cutOutPixels = 0);

glm::ivec2 WindowPixels();
float PixelsPerUnit();

/// The column, and the part of it that no cut-out covers.
Box Bounds();
Box SafeArea();

/// Turns a window pixel, counted from the top left, into a point of the canvas.
Vec2 FromPixel(Vec2 pixel);

}  // namespace Display
