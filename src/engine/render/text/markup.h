#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace render {

/// What the tags in force do to a piece of text. Lengths are in ems of the label's own size.
struct TextLook {
    float scale = 1;
    float rise = 0;
    /// Without one, the label's colour holds.
    std::optional<Color> color;
};

/// Reads a text piece by piece, between its tags. Whatever is no well-formed tag is text.
class MarkupReader {
public:
    /// `size` is the label's, which tags without a unit are measured against.
    MarkupReader(std::string_view text, float size) : _rest(text), _size(size) {}

    /// The next piece, as a view into the text. Empty at the end.
    std::string_view Next();
    /// The look of the piece last read.
    TextLook Look() const;

private:
    struct OpenTag {
        std::string_view name;
        float length;
        std::optional<Color> color;
    };

    /// Applies and removes the tag that the rest begins with, if there is one.
    bool TakeTag();
    bool Open(std::string_view tag);
    bool Close(std::string_view name);

    std::string_view _rest;
    float _size;
    std::vector<OpenTag> _open;
};

}  // namespace render
