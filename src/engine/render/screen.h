#pragma once

#include <filesystem>

#include "engine/render/bitmap.h"

namespace render {

/// The work that a frame gave the GPU.
struct DrawCounts {
    int drawCalls = 0;
    int triangles = 0;
    /// Sprites and glyphs that had to be rasterised.
    int uploads = 0;
};

/// Draws the canvases and the 3D world as they stand. OpenGL is first touched by the first of these calls.
namespace Screen {

void DrawInWindow();
/// Draws the same into memory, and returns when the last pixel is done.
void DrawOffscreen();

/// A picture of the window at a multiple of its resolution.
Bitmap Capture(int multiple = 1);
/// Writes that picture as a PNG. Throws std::runtime_error when it cannot.
void Save(const std::filesystem::path& file, int multiple = 1);

DrawCounts LastCounts();

}  // namespace Screen
}  // namespace render
