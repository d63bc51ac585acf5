#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace monkey {

/// The monkey's own chance, apart from the game's.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _engine(seed) {}

    /// Both ends included.
    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(_engine); }
    bool OneIn(int count) { return Between(1, count) == 1; }

    template <class Range>
    const auto& Among(const Range& choices) {
        return choices[static_cast<std::size_t>(Between(0, static_cast<int>(std::size(choices)) - 1))];
    }

private:
    std::mt19937 _engine;
};

}  // namespace monkey
