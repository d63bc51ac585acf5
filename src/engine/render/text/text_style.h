#pragma once

#include "engine/core/math.h"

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

}  // namespace render
