/*
 * Decodes UTF-8 one character at a time. TakeFirst cuts what First decoded off the front of the
 * caller's view, and Length repeats that until nothing is left. A malformed start takes up a
 * single byte, so each call moves on and decoding picks up again at the very next byte.
 */
#include "engine/core/utf8.h"

#include <array>
#include <bit>

namespace utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// By length in bytes, the lowest code that needs that many.
constexpr std::array<char32_t, 5> kLowest{0, 0, 0x80, 0x800, 0x10000};

Character First(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return {lead, text.substr(0, 1)};

    const Character malformed{kReplacement, text.substr(0, 1)};
    if (length == 1 || length > 4 || length > text.size()) return malformed;
    // The lead byte's run of one bits is the length, and the shift masks that run out: E2 82 AC
    // has length 3 and gives 0x02, then 0x82, then 0x20AC.
    char32_t code = lead & 0x7F >> length;
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80) return malformed;
        code = code << 6 | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // C0 80 decodes to 0, which needs one byte and not two, so it counts as malformed.
    return code < kLowest[length] || code > 0x10FFFF || surrogate ? malformed
                                                                  : Character{code, text.substr(0, length)};
}

}  // namespace

bool Character::IsPrintable() const {
    return code >= ' ' && (code < 0x7F || code > 0x9F) && code != kReplacement;
}

Character TakeFirst(std::string_view& text) {
    const Character first = First(text);
    text.remove_prefix(first.bytes.size());
    return first;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); ++length) TakeFirst(text);
    return length;
}

}  // namespace utf8
