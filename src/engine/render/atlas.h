#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace render {

class Gpu;
class Triangles;
struct Coverage;

/// Keeps sprites and glyphs in the GPU's one texture. When that is full, it draws the triangles that wait
/// and starts again empty.
class Atlas {
public:
    /// Where a picture lies in the texture, within a clear border of one texel. Its size is 0 when there is
    /// nothing to draw.
    struct Slot {
        glm::ivec2 place{0};
        glm::ivec2 size{0};
        /// See Coverage.
        glm::ivec2 corner{0};
    };

    /// The forms in which a sprite is kept.
    enum class Tone { Own, Grey, White };

    Atlas(Gpu& gpu, Triangles& waiting);

    /// A sprite's width and height, as shares of the longer of them; 0 when it cannot be read.
    Vec2 Proportions(Sprite sprite);
    Slot Find(Sprite sprite, int longerSide, Tone tone);
    Slot Find(std::uint64_t glyph, const std::function<Coverage()>& rasterise);

private:
    /// A row of pictures of much the same height.
    struct Shelf {
        int top;
        int height;
        int used;
    };

    Slot Store(const Bitmap& bitmap);
    glm::ivec2 Reserve(glm::ivec2 size);
    void Empty();

    Gpu& _gpu;
    Triangles& _waiting;
    std::vector<Shelf> _shelves;
    std::unordered_map<int, Vec2> _proportions;
    std::unordered_map<std::uint64_t, Slot> _sprites;
    std::unordered_map<std::uint64_t, Slot> _glyphs;
};

}  // namespace render
