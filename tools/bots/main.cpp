// Measures the game's balance: bots play 40 seeds each. Exits with 1 when a figure is out of its range.

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fmt/format.h>

#include "bots/player.h"
#include "game/data/daily_challenge_data.h"
#include "game/game_manager.h"
#include "support/temp_folder.h"

namespace {

using Style = bots::Player::Style;

constexpr int kSeeds = 40;
constexpr int kIndexOf2048 = 10;
constexpr int kMostDrops = 5000;

struct Outcome {
    int drops = 0;
    bool won = false;
};

/// Plays each seed until it is lost, or won: by a 2048 in the endless game, by the goal in the daily one.
std::vector<Outcome> PlayAll(Style style, bool daily) {
    const DateTime hardestDay(2025, 3, 2);
    std::vector<Outcome> outcomes;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        std::unique_ptr<GameActiveData> mode = std::make_unique<GameActiveData_Normal>();
        if (daily) mode = std::make_unique<GameActiveData_DailyChallenge>(hardestDay);
        const TempFolder folder;
        bots::Player player(folder.Path(), seed, std::move(mode));
        const GameManager& game = GameManager::I();
        Outcome& outcome = outcomes.emplace_back();
        for (; !outcome.won && !game.IsFinish && outcome.drops < kMostDrops; ++outcome.drops) {
            player.TakeTurn(style);
            outcome.won = daily ? game.Score() >= DailyChallengeData::GoalOf(hardestDay) : game.HighestIndex() >= kIndexOf2048;
        }
    }
    return outcomes;
}

double MedianDrops(std::vector<Outcome> outcomes) {
    std::ranges::sort(outcomes, {}, &Outcome::drops);
    return (outcomes[(kSeeds - 1) / 2].drops + outcomes[kSeeds / 2].drops) / 2.0;
}

double PercentWon(const std::vector<Outcome>& outcomes) {
    return 100.0 * static_cast<double>(std::ranges::count_if(outcomes, &Outcome::won)) / kSeeds;
}

bool Report(std::string_view what, double figure, double least, double most) {
    const bool holds = figure >= least && figure <= most;
    fmt::print("{:<44}{:>6}   wanted {} to {}{}\n", what, figure, least, most, holds ? "" : "   OUT OF RANGE");
    std::fflush(stdout);
    return holds;
}

}  // namespace

int main() {
    bool holds = Report("endless, random drops: median drops", MedianDrops(PlayAll(Style::Random, false)), 60, 150);
    holds &= Report("endless, aiming: % that make 2048", PercentWon(PlayAll(Style::Aiming, false)), 80, 100);
    holds &= Report("daily, random drops: % that reach 5000", PercentWon(PlayAll(Style::Random, true)), 0, 9);
    holds &= Report("daily, aiming: % that reach 5000", PercentWon(PlayAll(Style::Aiming, true)), 50, 90);
    return holds ? 0 : 1;
}
