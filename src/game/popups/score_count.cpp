#include "game/popups/score_count.h"

#include <fmt/format.h>

#include "framework/extension_methods.h"
#include "game/data/daily_challenge_data.h"
#include "game/data/game_data.h"
#include "game/game_manager.h"

tween::Tween CountScore(Owner owner, Clock clock, double from, double to, std::function<void(double)> show) {
    constexpr float kSeconds = 0.3f;
    show(from);
    const auto showShare = [=](float share) { show(share < 1 ? ExtensionMethods::Lerp(from, to, share) : to); };
    return tween::Number(owner, 0, 1, kSeconds, showShare).With(Ease::Linear).On(clock);
}

std::string WithDailyGoal(std::string_view score) {
    const auto& mode = dynamic_cast<const GameActiveData_DailyChallenge&>(*GameManager::I().ActiveData);
    int progress = 0;
    int goal = 0;
    GameData::DailyChallenge().GetProgressStatus(mode.Date, progress, goal);
    return fmt::format("{0}<size=70%><color=#9C9C9C>/{1}", score, goal);
}
