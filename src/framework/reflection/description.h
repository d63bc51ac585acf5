#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

/// A type names its public members once, and the serialiser, the copier and ReflectionWrapper all go by that:
///
///     static constexpr auto Describe() {
///         return std::tuple{Field{"points", &Score::points}, Property{"Rank", &Score::Rank},
///         Extends<Entry>{}};
///     }
namespace Kestrum {

template <class Class, class Value>
struct Field {
    static constexpr bool kIsField = true;

    std::string_view name;
    Value Class::*pointer;

    const Value& Of(const Class& object) const { return object.*pointer; }
};

template <class Class, class Value>
Field(std::string_view, Value Class::*) -> Field<Class, Value>;

/// A value behind member functions. Without a setter it can only be read.
template <class Getter, class Setter = std::nullptr_t>
struct Property {
    static constexpr bool kIsField = false;
    static constexpr bool kIsWritable = !std::is_null_pointer_v<Setter>;

    std::string_view name;
    Getter getter;
    Setter setter = nullptr;

    auto Of(const auto& object) const { return (object.*getter)(); }
};

/// Names the base class, and brings in its members if it describes them.
template <class Class>
struct Extends {
    using Base = Class;
};

template <class T>
concept Described = requires {
    T::Describe();
};

/// Visits each entry of the type's own description, if it has one.
template <class T>
void ForEachEntry(auto&& visit) {
    if constexpr (Described<T>) std::apply([&](const auto&... entry) { (visit(entry), ...); }, T::Describe());
}

/// Visits each Field and Property of the type and of its bases.
template <class T>
void ForEachMember(auto&& visit) {
    ForEachEntry<T>([&]<class Entry>(const Entry& entry) {
        if constexpr (requires { typename Entry::Base; }) {
            ForEachMember<typename Entry::Base>(visit);
        } else {
            visit(entry);
        }
    });
}

}  // namespace Kestrum
