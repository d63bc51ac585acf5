#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/date_time.h"

/// Members of JSON objects. One that is missing, of another type or out of range reads as the default.
namespace Kestrum::ExtensionMethods::JSONExtension {

using Json = nlohmann::ordered_json;

/// The document in a text; null when it is not JSON.
Json Parse(std::string_view text);

bool GetBool(const Json& json, std::string_view key, bool defaultValue);
void SetBool(Json& json, std::string_view key, bool value);
int GetInt(const Json& json, std::string_view key, int defaultValue);
void SetInt(Json& json, std::string_view key, int value);

/// A date is stored as its ticks, and reads back of unspecified kind.
std::optional<DateTime> FindDateTime(const Json& json, std::string_view key);
DateTime GetDateTime(const Json& json, std::string_view key, DateTime defaultValue);
void SetDateTime(Json& json, std::string_view key, DateTime value);

}  // namespace Kestrum::ExtensionMethods::JSONExtension
