#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "backend/protocol.h"

namespace Backend {

using Json = nlohmann::ordered_json;

/// Ends a request with a 4xx answer. The reason goes to the caller.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status(status) {}
    Status status;
};

/// Refuses text that is malformed or nested too deeply.
Json ParseJson(std::string_view text);

/// Refuses a missing member.
const Json& Member(const Json& object, const char* key);

/// Refuses a member that is missing, no text, too long, or holds a control character.
std::string TextMember(const Json& object, const char* key);

/// Whether the text is two ASCII letters.
bool IsCountryCode(std::string_view text);

/// The text with its ASCII letters in upper case: country codes are kept so.
std::string UpperCase(std::string text);

/// The text without the spaces around it.
std::string Trimmed(std::string text);

}  // namespace Backend
