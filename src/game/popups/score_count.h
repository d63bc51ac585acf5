#pragma once

#include <string>
#include <string_view>

/// How long a score takes to count up.
constexpr float kScoreCountSeconds = 0.3f;

/// A daily game's score with its goal after it, smaller and grey.
std::string WithDailyGoal(std::string_view score);
