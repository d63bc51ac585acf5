#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/host.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"

/// Chance in lists. Unless another is given, it comes from the game's own source.
namespace Kestrum::ExtensionMethods::IListExtensions {

/// Shuffles from the back, drawing one number fewer than the list has elements.
template <class List>
void Shuffle(List& list, Random& source = Random::Game()) {
    for (int n = static_cast<int>(std::size(list)); n > 1; --n)
        std::iter_swap(list.begin() + source.Int(0, n), list.begin() + (n - 1));
}

/// Throws std::out_of_range for an empty list.
template <class List>
typename List::value_type RandomItem(const List& list) {
    if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
    return list.begin()[Random::Game().Int(0, static_cast<int>(list.size()))];
}

/// Throws std::out_of_range for an empty list.
template <class List>
typename List::value_type RemoveRandom(List& list) {
    if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
    const auto place = list.begin() + Random::Game().Int(0, static_cast<int>(list.size()));
    typename List::value_type item = std::move(*place);
    list.erase(place);
    return item;
}

}  // namespace Kestrum::ExtensionMethods::IListExtensions

namespace ExtensionMethods {

/// Shuffle's own source, seeded from the host at its first use.
inline PerRun<std::optional<Random>> rng;

/// Shuffles without drawing on the game's source.
template <class List>
void Shuffle(List& list) {
    if (!*rng) rng->emplace(Host::Current().Seed() + 1);
    Kestrum::ExtensionMethods::IListExtensions::Shuffle(list, **rng);
}

}  // namespace ExtensionMethods
