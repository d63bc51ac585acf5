#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "framework/reflection/object_json.h"

/// The helpers that stand on a type's description of its members.
namespace Kestrum::Utility {

/// Copies the fields, and the writable properties but "name", to the destination's component of exactly that
/// type, which is added if need be. Throws std::invalid_argument when T is only a base of the component.
template <Described T>
T& CopyComponent(const T& component, Object& destination) {
    if (typeid(component) != typeid(T)) throw std::invalid_argument("a component is copied as its own type");
    T* copy = nullptr;
    for (const auto& each : destination.Components()) {
        if (!copy && typeid(*each) == typeid(T)) copy = static_cast<T*>(each.get());
    }
    if (!copy) copy = &destination.Add<T>();
    ForEachMember<T>([&]<class Member>(const Member& member) {
        if constexpr (Member::kIsField) {
            copy->*member.pointer = component.*member.pointer;
        } else if constexpr (Member::kIsWritable) {
            if (member.name != "name") (copy->*member.setter)((component.*member.getter)());
        }
    });
    return *copy;
}

/// The name of the item's first property, or of its first field when it has none. Empty without an item.
template <Described T>
std::string GetParameterNameFast(const T* item) {
    std::string_view field, property;
    ForEachMember<T>([&](const auto& member) {
        std::string_view& first = member.kIsField ? field : property;
        if (first.empty()) first = member.name;
    });
    return item ? std::string(property.empty() ? field : property) : "";
}

/// A described item as "{ score = 5, level = 2 }", and any other as fmt writes it.
template <class T>
std::string TextForm(const T& item) {
    if constexpr (Described<T>) {
        std::string members;
        ForEachMember<T>([&](const auto& member) {
            members += fmt::format("{} {} = {}", members.empty() ? "" : ",", member.name,
                                   ObjectJson::Write(member.Of(item)));
        });
        return "{" + members + " }";
    } else {
        return fmt::to_string(item);
    }
}

/// What stands before the first '=' of the item's text form, less braces and white space. Empty without one.
template <class T>
std::string GetParameterNameSlow(const T* item) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    std::string text = item ? TextForm(*item) : "";
    if (text.starts_with('{')) text.erase(0, 1);
    if (text.ends_with('}')) text.pop_back();
    text = text.substr(0, text.find('='));
    text.erase(text.find_last_not_of(kWhiteSpace) + 1);
    return text.erase(0, text.find_first_not_of(kWhiteSpace));
}

}  // namespace Kestrum::Utility
