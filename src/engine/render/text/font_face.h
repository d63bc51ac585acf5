#pragma once

#include <filesystem>
#include <memory>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace render {

struct Coverage;

/// One font, opened for shaping and for rasterising.
class FontFace {
public:
    /// Throws std::runtime_error when the file holds no outline font at that index.
    explicit FontFace(const std::filesystem::path& file, int index = 0);

    bool Has(char32_t character) const;
    hb_font_t* Shaper() const { return _shaper.get(); }
    /// The length in ems of the unit that the shaper measures in.
    float Unit() const;
    /// Empty for a glyph that has no outline.
    Coverage Rasterise(unsigned glyph, int texelsPerEm) const;

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
        void operator()(hb_font_t* font) const;
    };

    std::unique_ptr<FT_LibraryRec_, Closer> _library;
    std::unique_ptr<FT_FaceRec_, Closer> _outlines;
    std::unique_ptr<hb_font_t, Closer> _shaper;
};

}  // namespace render
