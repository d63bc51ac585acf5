#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/reflection/description.h"

/// Makes every described type known to the JSON library, also within lists and other described types.
template <Kestrum::Described T>
struct nlohmann::adl_serializer<T> {
    static void to_json(ordered_json& json, const T& object) {
        json = ordered_json::object();
        Kestrum::ForEachMember<T>([&]<class Member>(const Member& member) {
            if constexpr (Member::kIsField) json[std::string(member.name)] = member.Of(object);
        });
    }

    static void from_json(const ordered_json& json, T& object) {
        if (!json.is_object()) throw std::invalid_argument("a JSON object was expected");
        Kestrum::ForEachMember<T>([&]<class Member>(const Member& member) {
            if constexpr (Member::kIsField) {
                const auto value = json.find(std::string(member.name));
                if (value != json.end() && !value->is_null()) value->get_to(object.*member.pointer);
            }
        });
    }
};

/// The object-to-JSON serialiser. A described type is an object of its fields, in the described order.
namespace Kestrum::ObjectJson {

/// Throws std::exception for a text in it that is not UTF-8.
template <class T>
std::string Write(const T& object) {
    return nlohmann::ordered_json(object).dump();
}

/// Fields that the text lacks keep their initial values. Throws std::exception when the text is not JSON, or
/// holds a value of the wrong kind.
template <Described T>
T Read(std::string_view text) {
    return nlohmann::ordered_json::parse(text).get<T>();
}

}  // namespace Kestrum::ObjectJson
