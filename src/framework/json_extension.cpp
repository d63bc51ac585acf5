/*
 * Reads and writes single members of JSON objects without throwing for a bad member on reading.
 * Whole numbers and dates go through FindWhole, which checks kind and range, and the Get functions
 * put the default in place of a missing result. Parse turns unreadable text into null, in which
 * find meets no member, so each read from it gives the default.
 */
#include "framework/json_extension.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace Kestrum::ExtensionMethods::JSONExtension {
namespace {

/// Any JSON number will do, such as 6.3876e17: other writers keep every number as a double.
template <class Whole>
std::optional<Whole> FindWhole(const Json& json, std::string_view key) {
    const auto member = json.find(key);
    if (member == json.end() || !member->is_number()) return std::nullopt;
    // The least value is a power of two and exact as a double, so its negation is an exact upper
    // bound. The greatest 64-bit value would round up to 2^63 and let that through.
    constexpr auto kLeast = static_cast<double>(std::numeric_limits<Whole>::min());
    const auto number = member->get<double>();
    // Written as a negation so that NaN is refused too.
    if (!(number >= kLeast && number < -kLeast)) return std::nullopt;
    // Converts the stored number, not the double, so large integers keep all their digits. A
    // fraction is cut off: 2.9 reads as 2.
    return member->get<Whole>();
}

}  // namespace

Json Parse(std::string_view text) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) json = nullptr;
    return json;
}

bool GetBool(const Json& json, std::string_view key, bool defaultValue) {
    const auto member = json.find(key);
    return member != json.end() && member->is_boolean() ? member->get<bool>() : defaultValue;
}

void SetBool(Json& json, std::string_view key, bool value) {
    json[key] = value;
}

int GetInt(const Json& json, std::string_view key, int defaultValue) {
    return FindWhole<int>(json, key).value_or(defaultValue);
}

void SetInt(Json& json, std::string_view key, int value) {
    json[key] = value;
}

std::optional<DateTime> FindDateTime(const Json& json, std::string_view key) {
    const auto ticks = FindWhole<std::int64_t>(json, key);
    // FromTicks gives an optional as well, so a whole number can still yield no date.
    return ticks ? DateTime::FromTicks(*ticks) : std::nullopt;
}

DateTime GetDateTime(const Json& json, std::string_view key, DateTime defaultValue) {
    return FindDateTime(json, key).value_or(defaultValue);
}

void SetDateTime(Json& json, std::string_view key, DateTime value) {
    json[key] = value.Ticks();
}

}  // namespace Kestrum::ExtensionMethods::JSONExtension
