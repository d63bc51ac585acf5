#include "engine/host/window/frame_pacer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace {

constexpr double kFrame = Time::kFrameSeconds;

/// How far a display that calls itself 60 Hz may be off (59.94 is common) and still set the pace.
constexpr double kDrift = kFrame * 0.005;
/// How far frames may run early or late before their length shows it.
constexpr double kJitter = kFrame * 0.75;

}  // namespace

int FramePacer::FitDisplay(int hertz) {
    // Rates are reported in whole numbers, sometimes rounded down.
    const int refreshes = (hertz + 1) / Time::kFramesPerSecond;
    _displayKeepsPace = refreshes > 0 && hertz <= refreshes * Time::kFramesPerSecond;
    if (_displayKeepsPace) return refreshes;
    // Waiting for a faster display costs no frames and avoids tearing; a slower one would hold the game back.
    return refreshes > 0 ? 1 : 0;
}

void FramePacer::Restart(double now) {
    _nextStart = now;
    _lastStart = now - kFrame;
    _owed = 0;
}

double FramePacer::BeginFrame(double now) {
    // Where the display keeps the pace, the timer runs a little fast so that the two never compete. It still
    // runs, because a swap does not wait on every system, nor for a covered window.
    const double period = _displayKeepsPace ? kFrame - kDrift : kFrame;
    _nextStart = std::max(_nextStart + period, now + period / 2);

    _owed += now - _lastStart;
    _lastStart = now;
    const double length = std::abs(_owed - kFrame) < kJitter ? kFrame : std::max(_owed, 0.0);
    _owed -= length;
    _owed -= std::clamp(_owed, -kDrift, kDrift);
    return length;
}
