#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/render/text/fonts.h"
#include "engine/render/text/markup.h"
#include "engine/render/text/text_style.h"

namespace render {

/// A text set in a rectangle, whatever the resolution. Places count from the rectangle's lower left corner.
class TextLayout {
public:
    struct Glyph {
        GlyphId id;
        Vec2 origin;
        /// The length of its em.
        float size;
        std::optional<Color> color;
        /// Where its character begins in the text, and the carets before and after it in reading order.
        std::size_t byte;
        float before, after;
    };

    /// Uses its memory again, so that a counting label stays cheap.
    void Set(std::string_view text, const TextStyle& style, Vec2 room);
    bool IsFor(const TextStyle& style, Vec2 room) const { return style == _style && room == _room; }

    /// Line by line, in reading order.
    std::span<const Glyph> Glyphs() const { return _glyphs; }
    Box Bounds() const { return _bounds; }
    /// The font size once the text has shrunk to fit.
    float Size() const { return _size; }

private:
    /// A glyph before it has a place. Here and in Line, lengths are in ems of the label's size.
    struct Item : ShapedGlyph {
        enum class Kind { Ink, Space, LineEnd };

        Kind kind;
        TextLook look;
    };
    struct Line {
        std::size_t begin, end;
        float width;
        /// The largest scale on the line.
        float scale;
    };

    void Read(std::string_view text);
    void Append(std::string_view piece, std::size_t firstByte, const TextLook& look);
    /// The room in ems of a font size; endless along a side that has no length.
    Vec2 RoomAt(float size) const;
    void Shrink();
    void Balance();
    /// Breaks the items into lines, and returns the size of their block.
    Vec2 Break(float width, bool withinWords = false);
    Line Measure(std::size_t begin, std::size_t end) const;
    Vec2 Block() const;
    void CutShort();
    void EndWithEllipsis(Line& line, float width);
    void Place();
    void PlaceLine(const Line& line, Vec2 pen);

    TextStyle _style;
    Vec2 _room{0};
    float _size = 0;
    Box _bounds;
    std::vector<Item> _items;
    std::vector<Line> _lines;
    std::vector<Glyph> _glyphs;
};

}  // namespace render
