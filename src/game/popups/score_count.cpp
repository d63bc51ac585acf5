/*
 * Appends the goal of the running daily game to a score, as rich text.
 */
#include "game/popups/score_count.h"

#include <fmt/format.h>

#include "game/data/daily_challenge_data.h"
#include "game/game_manager.h"

std::string WithDailyGoal(std::string_view score) {
    // The reference cast throws std::bad_cast in any other mode, so call this only during a daily
    // game.
    const auto& mode = dynamic_cast<const GameActiveData_DailyChallenge&>(*GameManager::I().ActiveData);
    return fmt::format("{0}<size=70%><color=#9C9C9C>/{1}", score, DailyChallengeData::GoalOf(mode.Date));
}
