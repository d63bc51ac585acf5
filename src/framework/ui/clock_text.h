#pragma once

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/date_time.h"

/// What is left of a window that began `elapsed` ago. A clock set back can make `elapsed` negative, and the
/// window still lasts no longer than it does.
inline TimeSpan TimeLeftOf(TimeSpan window, TimeSpan elapsed) {
    return std::clamp(window - elapsed, TimeSpan::zero(), window);
}

/// A time left as hours, minutes and seconds, such as "47:05:09". Never less than nothing.
inline std::string ClockText(TimeSpan left) {
    const std::chrono::hh_mm_ss time(std::max(left, TimeSpan::zero()));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}
