/*
 * Turns request text into JSON and reads checked members from it, so that bad input ends in a
 * Refusal with a reason for the caller. TextMember builds on Member; the remaining helpers work on
 * plain ASCII text, whatever the locale.
 */
#include "backend/input.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Backend {

constexpr std::size_t kMaxTextBytes = 256;

Json ParseJson(std::string_view text) {
    // An array or object opens at the depth of the levels around it.
    const auto limitDepth = [](int depth, Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::array_start || event == Json::parse_event_t::object_start;
        // The outermost array or object opens at depth 0, so exactly kMaxJsonDepth levels are
        // allowed.
        if (opens && depth >= kMaxJsonDepth) throw Refusal(kBadRequest, "The JSON is nested too deeply.");
        return true;
    };
    // With false the parser does not throw on bad syntax but gives a discarded value, tested next.
    Json value = Json::parse(text, limitDepth, false);
    if (value.is_discarded()) throw Refusal(kBadRequest, "The JSON is malformed.");
    return value;
}

const Json& Member(const Json& object, const char* key) {
    // False also when the value is no object, so at() is not reached then.
    if (!object.contains(key)) throw Refusal(kBadRequest, fmt::format("\"{}\" is missing.", key));
    return object.at(key);
}

std::string TextMember(const Json& object, const char* key) {
    const auto* text = Member(object, key).get_ptr<const std::string*>();
    // Unsigned, since the bytes of non-ASCII UTF-8 could otherwise be negative and count as
    // control characters.
    const auto isControl = [](unsigned char c) { return c < ' '; };
    if (!text || text->size() > kMaxTextBytes || std::ranges::any_of(*text, isControl)) {
        throw Refusal(kBadRequest,
                      fmt::format("\"{}\" must be plain text of at most {} bytes.", key, kMaxTextBytes));
    }
    return *text;
}

bool IsCountryCode(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return text.size() == 2 && std::ranges::all_of(text, isLetter);
}

std::string UpperCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return text;
}

std::string Trimmed(std::string text) {
    // In a text of spaces alone nothing is found, and npos + 1 wraps to 0, so all of it is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

}  // namespace Backend
