/*
 * Packs sprites and glyphs into one square texture and remembers where each went. On a miss, Find
 * makes the bitmap, Store puts a border around it, and Reserve finds it a place on a shelf. When
 * the texture is full, Reserve has the waiting triangles drawn first, then forgets all places and
 * starts again. A Slot therefore holds only until a later Find has to make room.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <utility>

#include "engine/render/gl/gpu.h"
#include "engine/render/painter.h"

namespace render {
namespace {

constexpr int kSide = Gpu::kTextureSide;
/// Leaves room for the border, the white texel's shelf, and the rounding of a drawing's size.
constexpr int kLargest = kSide - 32;
constexpr int kShelfStep = 8;
constexpr int kMeasuringSide = 128;

void Retone(Bitmap& bitmap, Atlas::Tone tone) {
    if (tone == Atlas::Tone::Own) return;
    for (Pixel& pixel : bitmap.pixels) {
        // White puts the alpha in all four channels, the form in which glyphs are stored too.
        // Other tones turn the colour to grey.
        const float level = tone == Atlas::Tone::White ? pixel.a : Brightness(Vec3(pixel));
        pixel = Pixel(Vec3(level), pixel.a);
    }
}

}  // namespace

Atlas::Atlas(Gpu& gpu, Triangles& waiting) : _gpu(gpu), _waiting(waiting) {
    Bitmap white({1, 1});
    white.At(0, 0) = Pixel(255);
    _gpu.Upload({0, 0}, white);
    Empty();
}

Vec2 Atlas::Proportions(Sprite sprite) {
    const auto [entry, isNew] = _proportions.try_emplace(sprite.Index());
    if (isNew) {
        const Vec2 size = Bitmap::Load(sprite.File(), kMeasuringSide).size;
        // A bitmap of 128 by 64 gives (1, 0.5). The 1 keeps an empty one from dividing by zero.
        entry->second = size / std::max({size.x, size.y, 1.f});
    }
    return entry->second;
}

Atlas::Slot Atlas::Find(Sprite sprite, int longerSide, Tone tone) {
    longerSide = std::min(longerSide, kLargest - 1);
    // The sprite's index fills the upper half, and the tone the lowest two bits, so tones must
    // stay within 0 to 3. Size 100 with tone 1 makes a lower half of 401.
    const std::uint64_t key = std::uint64_t(sprite.Index()) << 32 | longerSide << 2 | static_cast<int>(tone);
    if (const auto found = _sprites.find(key); found != _sprites.end()) return found->second;

    Bitmap bitmap = Bitmap::Load(sprite.File(), longerSide);
    Retone(bitmap, tone);
    const Slot slot = Store(bitmap);
    // Entered only after Store, which may clear this map to make room. An empty slot is remembered
    // as well, so a bitmap that cannot be stored is not loaded again for each use.
    return _sprites[key] = slot;
}

Atlas::Slot Atlas::Find(std::uint64_t glyph, const std::function<Coverage()>& rasterise) {
    if (const auto found = _glyphs.find(glyph); found != _glyphs.end()) return found->second;

    const Coverage coverage = rasterise();
    Bitmap bitmap(coverage.size);
    std::ranges::transform(coverage.texels, bitmap.pixels.begin(),
                           [](auto covered) { return Pixel(covered); });
    Slot slot = Store(bitmap);
    slot.corner = coverage.corner;
    return _glyphs[glyph] = slot;
}

Atlas::Slot Atlas::Store(const Bitmap& bitmap) {
    if (bitmap.pixels.empty() || std::max(bitmap.size.x, bitmap.size.y) > kLargest) return {};
    // A bitmap of 10 by 6 takes up 12 by 8, with one texel of border on each side. The slot leaves
    // the border out by starting at place + 1.
    Bitmap bordered(bitmap.size + 2);
    for (int y = 0; y < bitmap.size.y; ++y)
        std::copy_n(&bitmap.At(0, y), bitmap.size.x, &bordered.At(1, y + 1));
    const glm::ivec2 place = Reserve(bordered.size);
    _gpu.Upload(place, bordered);
    return {place + 1, bitmap.size};
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
    // Rounded up to whole shelf steps, so that pictures of similar height share shelves: 13
    // becomes 16.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        // A height of 16 goes on shelves from 16 to 24 high; taller ones would waste too much.
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + size.x <= kSide) {
            return {std::exchange(shelf.used, shelf.used + size.x), shelf.top};
        }
    }
    const auto nextTop = [this] { return _shelves.back().top + _shelves.back().height; };
    if (nextTop() + height > kSide) {
        _waiting.DropOffers();  // One call, so that even this frame keeps to its budget.
        _gpu.Draw(_waiting);
        Empty();
    }
    // After emptying, even the largest picture fits: kSide - 30 with its border, at most 7 more
    // from rounding, below a first shelf of 8.
    _shelves.push_back({nextTop(), height, size.x});
    return {0, _shelves.back().top};
}

// The first shelf also keeps the list from being empty, which nextTop() relies on.
void Atlas::Empty() {
    _sprites.clear();
    _glyphs.clear();
    _shelves.assign(1, {.top = 0, .height = kShelfStep, .used = 1});  // The white texel stays.
}

}  // namespace render
