/*
 * Answers questions about a type at run time from its TypeFacts: its members, its kind and its
 * base. Nothing is worked out here beyond filtering the member list and following the base
 * pointers.
 */
#include "framework/reflection/reflection_wrapper.h"

namespace Kestrum::ReflectionWrapper {

std::optional<TypeFacts::Member> GetField(const TypeFacts& type, std::string_view name) {
    for (const TypeFacts::Member& member : type.members) {
        // A property of the same name is passed over; among fields, the first in described order
        // wins.
        if (member.isField && member.name == name) return member;
    }
    return std::nullopt;
}

std::vector<TypeFacts::Member> GetFields(const TypeFacts& type) {
    std::vector<TypeFacts::Member> fields = type.members;
    std::erase_if(fields, [](const TypeFacts::Member& member) { return !member.isField; });
    return fields;
}

const std::vector<TypeFacts::Member>& GetMembers(const TypeFacts& type) {
    return type.members;
}

bool IsValueType(const TypeFacts& type) {
    return type.isValue;
}

bool IsClass(const TypeFacts& type) {
    return !type.isValue;
}

bool IsEnum(const TypeFacts& type) {
    return type.isEnum;
}

const TypeFacts* GetBaseType(const TypeFacts& type) {
    return type.base;
}

bool IsAssignableFrom(const TypeFacts& current, const TypeFacts& toCompare) {
    // Compares addresses, which works because TypeOf keeps one object per type; a copied TypeFacts
    // would match nothing but itself. The walk climbs from `toCompare` to its bases and ends at a
    // null base.
    return &current == &toCompare || (toCompare.base && IsAssignableFrom(current, *toCompare.base));
}

}  // namespace Kestrum::ReflectionWrapper
