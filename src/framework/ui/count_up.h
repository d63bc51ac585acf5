#pragma once

#include <functional>

#include "engine/core/routine.h"

/// Runs a figure evenly from one value to another. `show` is called at once with `from`, then every frame,
/// and last with exactly `to`. Start it with Run.
Routine CountUp(Clock clock, double from, double to, float seconds, std::function<void(double)> show);
