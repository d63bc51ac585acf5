/*
 * Breaks a text into lines, shrinks it to its rectangle and gives each glyph a place. Set runs the
 * steps in order: Read makes the items, Shrink picks the font size, Break forms the lines, then
 * Balance evens them out or CutShort ends them with an ellipsis, and Place writes the glyphs.
 * Until Place, lengths are in ems, so the items serve for any font size and the room is converted
 * instead. Break rewrites the lines on each call, trials included.
 */
#include "engine/render/text/layout.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

/// In ems. A line's box is one em high, with its capitals in the middle.
constexpr float kLineGap = 0.3f;
constexpr float kBaseline = (1 - Fonts::kCapHeight) / 2;
/// Keeps rounding from cutting short a text that was shrunk to fit exactly.
constexpr float kSlack = 1e-3f;
constexpr std::string_view kEllipsis = "…";

bool Fits(Vec2 block, Vec2 room) {
    return block.x <= room.x + kSlack && block.y <= room.y + kSlack;
}

/// The value nearest to `bad` that is still good, going from `good`.
template <class Test>
float Bisect(float good, float bad, Test isGood) {
    // Eight halvings leave 1/256 of the first gap. If no trial passes, the good end is returned
    // untested.
    constexpr int kSteps = 8;
    for (int step = 0; step < kSteps; ++step) {
        const float middle = (good + bad) / 2;
        (isGood(middle) ? good : bad) = middle;
    }
    return good;
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 room) {
    _style = style;
    _room = room;
    Read(text);
    Shrink();
    // The trials in Shrink may have left the lines of another size, so they are broken anew at the
    // final one, now also within words.
    if (Fits(Break(RoomAt(_size).x, true), RoomAt(_size))) {
        Balance();
    } else {
        CutShort();
    }
    Place();
}

void TextLayout::Read(std::string_view text) {
    _items.clear();
    if (_style.plain) return Append(text, 0, {});
    MarkupReader reader(text, _style.size);
    // The offset counts the tags too, so bytes refer to the text as it was given.
    for (std::string_view piece = reader.Next(); !piece.empty(); piece = reader.Next())
        Append(piece, static_cast<std::size_t>(piece.data() - text.data()), reader.Look());
}

void TextLayout::Append(std::string_view piece, std::size_t firstByte, const TextLook& look) {
    for (const ShapedGlyph& glyph : Fonts::Shape(piece)) {
        Item& item = _items.emplace_back(Item{glyph, Item::Kind::Ink, look});
        if (piece[glyph.byte] == ' ') item.kind = Item::Kind::Space;
        // Shaping turned the line end into a space, so the source byte decides. A plain text keeps
        // it as ink on its single line.
        if (piece[glyph.byte] == '\n' && !_style.plain) item.kind = Item::Kind::LineEnd;
        item.byte += firstByte;
        // At a scale of 0.7 an advance of 0.5 becomes 0.35. The rise is already in ems of the
        // label, so it is added unscaled.
        item.advance *= look.scale;
        item.offset = item.offset * look.scale + Vec2(0, look.rise);
    }
}

Vec2 TextLayout::RoomAt(float size) const {
    return {_room.x > 0 ? _room.x / size : INFINITY, _room.y > 0 ? _room.y / size : INFINITY};
}

void TextLayout::Shrink() {
    const auto fitsAt = [this](float size) { return Fits(Break(RoomAt(size).x), RoomAt(size)); };
    const float least = _style.size * std::min(_style.leastShrink, 1.f);
    if (fitsAt(_style.size)) {
        _size = _style.size;
    } else if (_style.wrap) {
        _size = Bisect(least, _style.size, fitsAt);
    } else {
        // Without wrapping, the block measures the same in ems at every size, so one division is
        // enough: 10 ems in a room of 150 give 15. With wrapping the breaks depend on the size,
        // hence the search above.
        const Vec2 sizes = RoomAt(1) / Block();
        _size = std::max(least, std::min(sizes.x, sizes.y));
    }
}

/// Evens out the lines of a centred paragraph, so that no word is left alone on the last.
void TextLayout::Balance() {
    const std::size_t count = _lines.size();
    if (!_style.wrap || _style.align.x != 0.5f || count < 2) return;
    const float widest = Block().x;
    // Looks for a narrower width that still gives as many lines. The trials overwrite the lines,
    // so one more Break must follow.
    const auto isEnough = [&](float width) { return Break(width).x <= width && _lines.size() == count; };
    Break(Bisect(widest, widest / 2, isEnough), true);
}

Vec2 TextLayout::Break(float width, bool withinWords) {
    const bool wraps = _style.wrap && !_style.plain;
    _lines.clear();
    std::size_t begin = 0, word = 0;
    float filled = 0;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const Item& item = _items[i];
        if (item.kind == Item::Kind::LineEnd) {
            _lines.push_back(Measure(begin, i));
            begin = word = i + 1;
            filled = 0;
            continue;
        }
        filled += item.advance;
        if (item.kind == Item::Kind::Space) {
            word = i + 1;
        } else if (wraps && filled > width + kSlack && (word > begin || (withinWords && i > begin))) {
            // In a width of 5, with an advance of 1 each, "aaa bbb" overflows at the second b. The
            // line ends before the first b and measures 3 without its space, and the next starts
            // with 2 already filled.
            const std::size_t end = word > begin ? word : i;
            _lines.push_back(Measure(begin, end));
            begin = word = end;
            filled = Measure(begin, i + 1).width;
        }
    }
    // Added even for an empty text, so there is at least one line after Break.
    _lines.push_back(Measure(begin, _items.size()));
    return Block();
}

TextLayout::Line TextLayout::Measure(std::size_t begin, std::size_t end) const {
    // A plain text keeps its last spaces, because a caret may stand behind them.
    while (!_style.plain && end > begin && _items[end - 1].kind == Item::Kind::Space) --end;
    // An empty line counts as scale 1, so that it still takes up height.
    Line line{begin, end, 0, begin == end ? 1.f : 0.f};
    for (std::size_t i = begin; i < end; ++i) {
        line.width += _items[i].advance;
        line.scale = std::max(line.scale, _items[i].look.scale);
    }
    return line;
}

Vec2 TextLayout::Block() const {
    // Starting one gap short makes up for the gap added before the first line: two lines of scale
    // 1 are 2.3 ems high.
    Vec2 block(0, -kLineGap);
    for (const Line& line : _lines) block = {std::max(block.x, line.width), block.y + kLineGap + line.scale};
    return block;
}

void TextLayout::CutShort() {
    const Vec2 room = RoomAt(_size);
    const std::size_t count = _lines.size();
    while (_lines.size() > 1 && Block().y > room.y + kSlack) _lines.pop_back();
    for (Line& line : _lines) {
        const bool hidesMore = &line == &_lines.back() && _lines.size() < count;
        if (hidesMore || line.width > room.x + kSlack) EndWithEllipsis(line, room.x);
    }
}

/// Gives the line a copy of those of its items that fit before an ellipsis.
void TextLayout::EndWithEllipsis(Line& line, float width) {
    const TextLook look = line.end > line.begin ? _items[line.end - 1].look : TextLook{};
    // Negative when the ellipsis alone is too wide; then no item is kept beside it.
    float left = width - Fonts::Shape(kEllipsis).front().advance * look.scale;
    std::size_t end = line.begin;
    while (end < line.end && _items[end].advance <= left) left -= _items[end++].advance;
    while (end > line.begin && _items[end - 1].kind == Item::Kind::Space) --end;

    // A line is one unbroken range of items, so the kept ones are copied to the end, where the
    // ellipsis can follow them.
    const std::size_t begin = _items.size();
    for (std::size_t i = line.begin; i < end; ++i) _items.push_back(_items[i]);
    Append(kEllipsis, _items[end].byte, look);
    line = Measure(begin, _items.size());
}

void TextLayout::Place() {
    _glyphs.clear();
    const Vec2 block = Block() * _size;
    // In a room of 100, a block of 40 aligned at 0.5 starts at 30. Along a side of no length it
    // starts at -20, and so is centred on that point.
    const Vec2 corner = (_room - block) * _style.align;
    _bounds = {corner, corner + block};
    float top = _bounds.max.y;
    for (const Line& line : _lines) {
        const float left = (_room.x - line.width * _size) * _style.align.x;
        // y points up. At size 20 and scale 1 the baseline lies 17.3 below the top, and the next
        // line's top 26 below it.
        PlaceLine(line, {left, top - (1 - kBaseline) * line.scale * _size});
        top -= (line.scale + kLineGap) * _size;
    }
}

void TextLayout::PlaceLine(const Line& line, Vec2 pen) {
    const auto add = [&](const Item& item, float before, float after) {
        const Vec2 origin = Vec2(std::min(before, after), pen.y) + item.offset * _size;
        _glyphs.push_back(
            {item.id, origin, item.look.scale * _size, item.look.color, item.byte, before, after});
    };
    for (std::size_t i = line.begin; i < line.end;) {
        // A stretch that reads from right to left, less the spaces that part it from what follows.
        std::size_t end = i;
        while (end < line.end && _items[end].rightToLeft) ++end;
        while (end > i && _items[end - 1].kind == Item::Kind::Space) --end;

        const float direction = end > i ? -1.f : 1.f;
        // Anything else goes one item at a time; without this the loop would not move on.
        end = std::max(end, i + 1);
        const float width = Measure(i, end).width * _size;
        // A right-to-left stretch starts at its right end and walks back. With advances of 5 and 7
        // and the pen at 10, the first glyph has its carets at 22 and 17, the second at 17 and 10,
        // and the pen ends at 22.
        float x = direction > 0 ? pen.x : pen.x + width;
        for (; i < end; ++i) {
            const float advance = _items[i].advance * _size;
            add(_items[i], x, x + direction * advance);
            x += direction * advance;
            pen.x += advance;
        }
    }
}

}  // namespace render
