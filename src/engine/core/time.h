#pragma once

#include <cstdint>

/// The two clocks. Real time always runs; game time is real time multiplied by the time scale.
enum class Clock { Game, Real };

namespace Time {

constexpr int kFramesPerSecond = 60;
constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

/// The slack with which a wait counts as over, so that 0.4 s is 24 frames whatever the rounding.
constexpr double kTolerance = 1e-5;

/// The length of the current frame in seconds. Both are fixed when the frame begins, unless time is stopped.
float GameDelta();
float RealDelta();
float Delta(Clock clock);

/// The real seconds of all frames so far.
double RealTotal();

/// The number of the current frame, from 1.
std::uint64_t Frame();

/// How fast game time runs: 0 stops it at once. Any other change takes effect with the next frame.
float Scale();
void SetScale(float scale);

/// Begins a frame of that real length. The game time of a stalled frame is capped.
void BeginFrame(double realSeconds);

}  // namespace Time
