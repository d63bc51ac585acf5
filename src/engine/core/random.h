#pragma once

#include <cstdint>
#include <random>

#include "engine/core/math.h"

/// A source of chance that gives the same numbers from one seed on every platform.
class Random {
public:
    explicit Random(std::uint32_t seed = 0) : _bits(seed) {}

    /// The game's own source, seeded by the host. Main thread only.
    static Random& Game();
    /// A source for looks alone (sparks, shakes), so that changing an effect never changes what is dealt.
    static Random& Looks();

    /// A number in [0, 1].
    float Value();
    /// A number in [low, high].
    float Between(float low, float high);
    /// A whole number in [low, high); `low` when that range is empty.
    int Int(int low, int high);
    Vec2 InUnitCircle();

private:
    std::mt19937 _bits;
};
