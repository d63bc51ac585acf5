#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/screen.h"
#include "engine/render/triangles.h"

namespace render {

/// The shaders, buffers and the one texture that everything is drawn with. It needs a current OpenGL ES 3
/// context for as long as it lives.
class Gpu {
public:
    static constexpr int kTextureSide = 2048;

    /// Throws FatalError when the driver refuses a shader.
    Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    /// Clears the bound target, which is that large, and starts counting anew.
    void BeginFrame(glm::ivec2 pixels, float pixelsPerUnit, Color ground);
    /// Draws the triangles and clears them.
    void Draw(Triangles& triangles);
    /// Copies a bitmap into the texture.
    void Upload(glm::ivec2 corner, const Bitmap& bitmap);

    const DrawCounts& Counts() const { return _counts; }

private:
    unsigned _textured;
    unsigned _plain;
    unsigned _layout = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
    unsigned _texture = 0;
    DrawCounts _counts;
};

}  // namespace render
