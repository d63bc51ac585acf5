#pragma once

#include <string>
#include <string_view>

#include "engine/render/text/layout.h"
#include "engine/render/visual.h"

namespace render {

/// UTF-8 text. Unless plain, it may hold <size=20>, <size=70%>, <color=#RRGGBB> and <voffset=0.2em> or
/// <voffset=4>, each running to its closing tag or to the end. A side of the rectangle that has no length
/// sets no limit.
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
    /// The layout, set anew if the text, the style or the rectangle's size has changed.
    const TextLayout& Layout() const;

    std::string _text;
    mutable TextLayout _layout;
    mutable bool _textChanged = true;
};

}  // namespace render
