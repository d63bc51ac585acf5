/*
 * Decodes picture files into bitmaps with premultiplied colours, and writes bitmaps out as PNG.
 * Load runs Decode, multiplies each colour by its alpha, and then shrinks whatever is not an SVG,
 * since an SVG is rasterised to size at once. Shrinking and saving both reach SDL through View.
 */
#include "engine/render/bitmap.h"

#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"

namespace render {
namespace {

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

/// The bitmap's own pixels, as SDL sees them.
Surface View(const Bitmap& bitmap) {
    // The surface borrows these pixels and does not free them, so the bitmap must outlive it. Rows
    // follow each other without padding, hence the pitch of four bytes a pixel.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.size.x,
                                                      bitmap.size.y, 32, bitmap.size.x * 4,
                                                      SDL_PIXELFORMAT_RGBA32));
}

Surface Decode(const std::filesystem::path& file, int longerSide) {
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) return nullptr;
    const Surface decoded(file.extension() == ".svg" ? IMG_LoadSizedSVG_RW(source, longerSide, longerSide)
                                                     : IMG_Load_RW(source, 0));
    // Both loaders leave the source open, so it is closed here whether or not they succeeded.
    SDL_RWclose(source);
    return Surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

/// Halves at most at a time, so that every pixel has its say.
Bitmap Shrunk(Bitmap bitmap, int longerSide) {
    const float scale =
        static_cast<float>(longerSide) / static_cast<float>(std::max(bitmap.size.x, bitmap.size.y));
    if (scale >= 1) return bitmap;
    // A very thin picture keeps at least one pixel across: 1000 x 2 at 100 would otherwise round
    // to a height of 0.
    const glm::ivec2 wanted = glm::max(glm::round(Vec2(bitmap.size) * scale), 1.f);
    while (bitmap.size != wanted) {
        // For 1000 x 500 at 300 the sizes are 500 x 250 and then 300 x 150; the maximum stops the
        // last step from overshooting.
        Bitmap smaller(glm::max(bitmap.size / 2, wanted));
        SDL_SoftStretchLinear(View(bitmap).get(), nullptr, View(smaller).get(), nullptr);
        bitmap = std::move(smaller);
    }
    return bitmap;
}

}  // namespace

Bitmap Bitmap::Load(const std::filesystem::path& file, int longerSide) {
    const Surface surface = Decode(file, longerSide);
    if (!surface || surface->w == 0 || surface->h == 0) {
        Log::Error("Cannot draw {}: {}", file.string(), SDL_GetError());
        return Bitmap();
    }
    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, row += 4) {
            // The 255 in fourth place lets alpha come through unchanged, and the 127 rounds to the
            // nearest. Multiplying before Shrunk averages keeps the colour of clear pixels from
            // bleeding into the edges.
            bitmap.At(x, y) = (glm::ivec4(row[0], row[1], row[2], 255) * int{row[3]} + 127) / 255;
        }
    }
    return file.extension() == ".svg" ? bitmap : Shrunk(std::move(bitmap), longerSide);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(View(*this).get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace render
