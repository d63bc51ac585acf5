#pragma once

#include <string_view>

namespace utf8 {

struct Character {
    /// U+FFFD, the replacement character, for a byte that begins no well-formed character.
    char32_t code;
    std::string_view bytes;

    /// Neither a control character nor a replacement.
    bool IsPrintable() const;
};

/// Removes the first character from a text that is not empty.
Character TakeFirst(std::string_view& text);

/// The number of characters.
std::size_t Length(std::string_view text);

}  // namespace utf8
