#pragma once

#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/reflection/description.h"

namespace Kestrum {

/// A type's description as a value, for use at run time. Get one from TypeOf.
struct TypeFacts {
    struct Member {
        std::string_view name;
        bool isField;
        const std::type_info* type;
    };

    bool isEnum = false;
    /// A copy of its bytes is a copy of it.
    bool isValue = false;
    const TypeFacts* base = nullptr;
    /// Those of its bases too.
    std::vector<Member> members;
};

template <class T>
const TypeFacts& TypeOf() {
    static const TypeFacts facts = [] {
        TypeFacts made{.isEnum = std::is_enum_v<T>, .isValue = std::is_trivially_copyable_v<T>};
        ForEachEntry<T>([&]<class Entry>(const Entry&) {
            if constexpr (requires { typename Entry::Base; }) made.base = &TypeOf<typename Entry::Base>();
        });
        ForEachMember<T>([&](const auto& member) {
            using Value = decltype(member.Of(std::declval<const T&>()));
            made.members.push_back({member.name, member.kIsField, &typeid(Value)});
        });
        return made;
    }();
    return facts;
}

namespace ReflectionWrapper {

std::optional<TypeFacts::Member> GetField(const TypeFacts& type, std::string_view name);
std::vector<TypeFacts::Member> GetFields(const TypeFacts& type);
/// The fields and the properties.
const std::vector<TypeFacts::Member>& GetMembers(const TypeFacts& type);

/// Numbers, enumerations and plain records are value types; everything else is a class.
bool IsValueType(const TypeFacts& type);
bool IsClass(const TypeFacts& type);
bool IsEnum(const TypeFacts& type);

/// Null when the description names none.
const TypeFacts* GetBaseType(const TypeFacts& type);
/// Whether `toCompare` is `current` or is derived from it.
bool IsAssignableFrom(const TypeFacts& current, const TypeFacts& toCompare);

}  // namespace ReflectionWrapper
}  // namespace Kestrum
