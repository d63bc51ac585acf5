#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace render {

struct Coverage;

/// A glyph of one of the fonts. It fills the low 32 bits of a key.
using GlyphId = std::uint32_t;

/// A glyph as its neighbours leave it. Lengths are in ems.
struct ShapedGlyph {
    GlyphId id;
    /// Where its character begins in the text.
    std::size_t byte;
    float advance;
    Vec2 offset;
    bool rightToLeft;
};

/// The game's font, and the system's for the characters that it lacks. For the main thread only. The first
/// use throws FatalError when the game's font cannot be read.
namespace Fonts {

/// The height of capitals and digits, in ems.
constexpr float kCapHeight = 0.73f;

/// The glyphs of a text in reading order, a control character as a space. Valid until the next call.
const std::vector<ShapedGlyph>& Shape(std::string_view text);

/// The glyph at that many texels to the em, unhinted, so that it has the same form at every size.
Coverage Rasterise(GlyphId glyph, int texelsPerEm);

}  // namespace Fonts
}  // namespace render
