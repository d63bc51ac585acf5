#pragma once

#include <string>
#include <string_view>

#include "engine/render/visual.h"

namespace render {

/// How a text is set in its rectangle.
struct TextStyle {
    /// The font size, in the object's units.
    float size = 32;
    /// The point of the rectangle that the text keeps to. Centring goes by the height of capitals and digits.
    Vec2 align{0.5f, 0.5f};
    /// Breaks lines between words to fit the width. A '\n' always breaks.
    bool wrap = false;
    /// A text that does not fit shrinks, down to this share of `size`; then it is cut short with an ellipsis.
    float leastShrink = 0.4f;
    /// For text from outside, such as names and prices: tags are drawn as they stand, on one line.
    bool plain = false;
    /// A dark copy of the text this far below it, as a share of `size`. 0 for none.
    float shadow = 0;

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text. Unless plain, it may hold <size=20>, <size=70%>, <color=#RRGGBB> and <voffset=0.2em> or
/// <voffset=4>, each running to its closing tag or to the end.
class Label final : public Drawable {
public:
    explicit Label(std::string_view text = {}, TextStyle textStyle = {}, Color color = {})
        : style(textStyle), _text(text) {
        SetColor(color);
    }

    TextStyle style;

    const std::string& Text() const { return _text; }
    /// Costs nothing when the text is the same. Layout waits until the label is drawn or measured.
    void SetText(std::string_view text);

    /// The box that the set text takes, in the object's own space.
    Box TextBounds() const;
    /// Where a caret before that byte of a plain text stands, and the byte whose caret is nearest to an x.
    float CaretX(std::size_t byte) const;
    std::size_t CaretNear(float x) const;

    void Draw(Painter& painter) const override;

private:
    std::string _text;
};

}  // namespace render
