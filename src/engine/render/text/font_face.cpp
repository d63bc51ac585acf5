/*
 * Opens one font with FreeType for outlines and with HarfBuzz for shaping. Both take the same file
 * and index, so a glyph number from the shaper names the same glyph in Rasterise.
 */
#include "engine/render/text/font_face.h"

#include <algorithm>
#include <stdexcept>

#include <freetype/freetype.h>
#include <hb.h>

#include "engine/render/painter.h"

namespace render {

FontFace::FontFace(const std::filesystem::path& file, int index) {
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    if (FT_Init_FreeType(&library) == 0) FT_New_Face(library, file.c_str(), index, &outlines);
    // Owned before the check, so that a throw still closes them. The class declares the library
    // first, so it is destroyed last, after the face that depends on it.
    _library.reset(library);
    _outlines.reset(outlines);
    if (!outlines || !FT_IS_SCALABLE(outlines))
        throw std::runtime_error("a font cannot be read: " + file.string());

    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
    _shaper.reset(hb_font_create(face));
    // The font holds its own reference to the face, and the face to the blob, so only the local
    // ones end here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_shaper.get(), character, &glyph);
}

float FontFace::Unit() const {
    // HarfBuzz measures in the font's design units by default: at 1000 to the em, an advance of
    // 600 is 0.6 em.
    return 1.f / _outlines->units_per_EM;
}

Coverage FontFace::Rasterise(unsigned glyph, int texelsPerEm) const {
    constexpr FT_Int32 kPlainOutline = FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
    if (FT_Set_Pixel_Sizes(_outlines.get(), 0, static_cast<FT_UInt>(texelsPerEm)) != 0 ||
        FT_Load_Glyph(_outlines.get(), glyph, kPlainOutline) != 0) {
        return {};
    }
    const FT_GlyphSlotRec& slot = *_outlines->glyph;
    const FT_Bitmap& bitmap = slot.bitmap;
    Coverage coverage{.size = {bitmap.width, bitmap.rows},
                      .corner = {slot.bitmap_left, slot.bitmap_top},
                      .texels = std::vector<std::uint8_t>(std::size_t{bitmap.width} * bitmap.rows)};
    for (int y = 0; y < coverage.size.y; ++y) {
        // Rows lie pitch bytes apart, which may be more than the width; the copy packs them.
        std::copy_n(bitmap.buffer + y * bitmap.pitch, bitmap.width,
                    coverage.texels.begin() + y * coverage.size.x);
    }
    return coverage;
}

void FontFace::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

void FontFace::Closer::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

void FontFace::Closer::operator()(hb_font_t* font) const {
    hb_font_destroy(font);
}

}  // namespace render
