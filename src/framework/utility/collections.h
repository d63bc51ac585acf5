#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/random.h"

namespace Kestrum::Utility {

/// Shuffles from the front, with the game's source of chance.
template <class List>
void ShuffleList(List& ts) {
    const int count = static_cast<int>(std::size(ts));
    for (int i = 0; i < count - 1; ++i)
        std::iter_swap(ts.begin() + i, ts.begin() + Random::Game().Int(i, count));
}

/// A copy that is cut or padded to that length; empty for a negative one.
template <class T>
std::vector<T> ResizeArray(std::vector<T> input, int length, const std::type_identity_t<T>& defaultValue) {
    input.resize(static_cast<std::size_t>(std::max(length, 0)), defaultValue);
    return input;
}

/// Whether both are there and hold equal elements.
template <class T>
bool CompareArray(const std::vector<T>* arrayA, const std::type_identity_t<std::vector<T>>* arrayB) {
    return arrayA && arrayB && *arrayA == *arrayB;
}

template <class Map>
typename Map::mapped_type GetValueOrDefault(const Map& dictionary, const typename Map::key_type& key,
                                            const typename Map::mapped_type& defaultValue = {}) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? defaultValue : found->second;
}

}  // namespace Kestrum::Utility
