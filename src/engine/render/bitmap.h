#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace render {

/// Red, green, blue and alpha, the first three already multiplied by the last.
using Pixel = glm::u8vec4;

/// Pixels in rows from the top.
struct Bitmap {
    explicit Bitmap(glm::ivec2 extent = glm::ivec2(0))
        : size(extent), pixels(static_cast<std::size_t>(extent.x) * extent.y, Pixel(0)) {}

    /// A PNG or SVG file with its longer side at that many pixels; a PNG is never enlarged. Empty, and
    /// logged, when the file cannot be read.
    static Bitmap Load(const std::filesystem::path& file, int longerSide);
    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    glm::ivec2 size;
    std::vector<Pixel> pixels;
};

}  // namespace render
