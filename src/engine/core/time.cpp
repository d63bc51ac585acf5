#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/per_run.h"

namespace Time {
namespace {

constexpr double kLongestGameFrame = 0.1;

struct Clocks {
    float scale = 1;
    float gameDelta = 0;
    float realDelta = 0;
    double realTotal = 0;
    std::uint64_t frame = 0;
};

PerRun<Clocks> clocks;

}  // namespace

float GameDelta() {
    return clocks->gameDelta;
}
float RealDelta() {
    return clocks->realDelta;
}
float Delta(Clock clock) {
    return clock == Clock::Game ? GameDelta() : RealDelta();
}
double RealTotal() {
    return clocks->realTotal;
}
std::uint64_t Frame() {
    return clocks->frame;
}
float Scale() {
    return clocks->scale;
}
void SetScale(float scale) {
    clocks->scale = scale;
    // A stop does not wait, or play could open a pop-up in the very frame in which the player opened another.
    if (scale == 0) clocks->gameDelta = 0;
}

void BeginFrame(double realSeconds) {
    ++clocks->frame;
    clocks->realTotal += realSeconds;
    clocks->realDelta = static_cast<float>(realSeconds);
    clocks->gameDelta = static_cast<float>(std::min(realSeconds, kLongestGameFrame)) * clocks->scale;
}

}  // namespace Time
