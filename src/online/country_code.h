#pragma once

#include <optional>
#include <string>

/// The text in capitals if it is two letters; nothing for any other.
inline std::optional<std::string> ReadCountryCode(std::string text) {
    if (text.size() != 2) return std::nullopt;
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
        if (letter < 'A' || letter > 'Z') return std::nullopt;
    }
    return text;
}
