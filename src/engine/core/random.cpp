/*
 * Turns raw Mersenne Twister output into numbers with its own arithmetic, because the standard
 * distributions may differ between libraries.
 */
#include "engine/core/random.h"

#include <cmath>
#include <numbers>

#include "engine/core/per_run.h"

namespace {

PerRun<Random> game;
PerRun<Random> looks;

}  // namespace

Random& Random::Game() {
    return *game;
}
Random& Random::Looks() {
    return *looks;
}

float Random::Value() {
    constexpr float kLargest = (1 << 24) - 1;  // A float holds 24 bits exactly.
    return static_cast<float>(_bits() >> 8) / kLargest;
}

float Random::Between(float low, float high) {
    return std::lerp(low, high, Value());
}

int Random::Int(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // Multiplies before shifting, in 64 bits: for [1, 7) the span is 6, and a draw of 2^31 gives 1
    // + 3 = 4.
    return static_cast<int>(low + static_cast<std::int64_t>(_bits() * span >> 32));
}

Vec2 Random::InUnitCircle() {
    const float angle = Between(0, 2 * std::numbers::pi_v<float>);
    // The root spreads points evenly over the area instead of crowding the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}
