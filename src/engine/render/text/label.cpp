/*
 * Paints a laid-out text, over a shadow if the style has one, and maps between bytes of the text
 * and places of the caret. Drawing and measuring both go through Layout, which sets the text again
 * only when something it depends on has changed.
 */
#include "engine/render/text/label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/object.h"
#include "engine/render/painter.h"

namespace render {
namespace {

constexpr Color kShadow = Color::Hex(0x0B0820, 0.32f);
/// Larger glyphs are enlarged from this size, so that a few of them cannot fill the atlas.
constexpr float kMostTexelsPerEm = 360;

/// Paints the glyphs from `corner`, each in the colour that `colorOf` gives it.
template <class ColorOf>
void PaintGlyphs(Painter& painter, const TextLayout& layout, Vec2 corner, ColorOf colorOf) {
    const float pixelsPerUnit = painter.PixelsPerUnit();
    float size = 0;
    int texelsPerEm = 0;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        // The raster size is worked out again only when the glyph size changes; the zero test
        // covers the first glyph.
        if (std::exchange(size, glyph.size) != glyph.size || texelsPerEm == 0)
            texelsPerEm = RasterSize(std::min(size * pixelsPerUnit, kMostTexelsPerEm));
        const auto rasterise = [&] { return Fonts::Rasterise(glyph.id, texelsPerEm); };
        // The key holds the raster size above the glyph's 32 bits, so each size has a key of its
        // own. The scale turns texels back into units: an em of 24 units at 48 texels gives 0.5.
        painter.PaintGlyph(static_cast<std::uint64_t>(texelsPerEm) << 32 | glyph.id, corner + glyph.origin,
                           size / static_cast<float>(texelsPerEm), colorOf(glyph), std::cref(rasterise));
    }
}

}  // namespace

void Label::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _textChanged = true;
}

Box Label::TextBounds() const {
    return Layout().Bounds().Moved(GetObject().Rect().min);
}

float Label::CaretX(std::size_t byte) const {
    const auto glyphs = Layout().Glyphs();
    if (glyphs.empty()) return TextBounds().min.x;
    // The search needs bytes that rise in reading order. A byte within a character finds the next
    // glyph, and one past the last glyph gets the caret behind it.
    const auto next = std::ranges::lower_bound(glyphs, byte, {}, &TextLayout::Glyph::byte);
    return GetObject().Rect().min.x + (next == glyphs.end() ? glyphs.back().after : next->before);
}

std::size_t Label::CaretNear(float x) const {
    // The end of the text is the first candidate; on a tie the earlier choice stays.
    std::size_t nearest = _text.size();
    for (const TextLayout::Glyph& glyph : Layout().Glyphs()) {
        if (std::abs(CaretX(glyph.byte) - x) < std::abs(CaretX(nearest) - x)) nearest = glyph.byte;
    }
    return nearest;
}

void Label::Draw(Painter& painter) const {
    const Color own = GetColor();
    if (_text.empty() || own.a <= 0 || style.size <= 0) return;
    const TextLayout& layout = Layout();
    const Vec2 corner = GetObject().Rect().min;
    // Accents, tails and raised text reach beyond the bounds.
    if (!painter.Shows(layout.Bounds().Moved(corner).Grown(Vec2(layout.Size())))) return;

    if (style.shadow > 0) {
        // Painted first, so that the letters cover it.
        PaintGlyphs(painter, layout, corner - Vec2(0, style.shadow * layout.Size()),
                    [&](const auto&) { return kShadow.WithAlpha(kShadow.a * own.a); });
    }
    PaintGlyphs(painter, layout, corner,
                [&](const auto& glyph) { return glyph.color.value_or(own).WithAlpha(own.a); });
}

const TextLayout& Label::Layout() const {
    const Vec2 room = GetObject().Size();
    // The layout keeps the style and the room but not the text, so a new text needs the flag.
    if (_textChanged || !_layout.IsFor(style, room)) _layout.Set(_text, style, room);
    _textChanged = false;
    return _layout;
}

}  // namespace render
