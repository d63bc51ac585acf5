#pragma once

#include <functional>
#include <string>

#include "engine/tween/tween.h"

/// Counts a score from one value to another in 0.3 s, showing the first at once.
tween::Tween CountScore(Owner owner, Clock clock, double from, double to, std::function<void(double)> show);

/// A daily game's score with its goal after it, smaller and grey.
std::string WithDailyGoal(std::string_view score);
