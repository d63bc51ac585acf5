// Measures the game's balance: bots play 40 seeds each. Exits with 1 when a figure is out of its range, or
// when any cube overlapped another or stood in a wall, or equal cubes rested as if they touched without
// merging. With a figure's name as its argument, it measures that one alone.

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
    int overlaps = 0;
    int unmerged = 0;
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
            outcome.won = daily ? game.Score() >= DailyChallengeData::GoalOf(hardestDay)
                                : game.HighestIndex() >= kIndexOf2048;
        }
        outcome.overlaps = player.Overlaps();
        outcome.unmerged = player.Unmerged();
    }
    return outcomes;
}

double MedianDrops(std::vector<Outcome> outcomes) {
    std::ranges::sort(outcomes, {}, &Outcome::drops);
    return (outcomes[(kSeeds - 1) / 2].drops + outcomes[kSeeds / 2].drops) / 2.0;
}

double PercentWon(std::vector<Outcome> outcomes) {
    return 100.0 * static_cast<double>(std::ranges::count_if(outcomes, &Outcome::won)) / kSeeds;
}

struct Figure {
    std::string_view name;
    std::string_view meaning;
    Style style;
    bool daily;
    double (*measure)(std::vector<Outcome>);
    double least;
    double most;
};

constexpr Figure kFigures[] = {
    {"endless-random", "median drops until the game is lost", Style::Random, false, MedianDrops, 60, 150},
    {"endless-aiming", "% of games that make 2048", Style::Aiming, false, PercentWon, 80, 100},
    {"daily-random", "% of games that reach 5000", Style::Random, true, PercentWon, 0, 9},
    {"daily-aiming", "% of games that reach 5000", Style::Aiming, true, PercentWon, 50, 90},
};

int Total(const std::vector<Outcome>& outcomes, int Outcome::*count) {
    int total = 0;
    for (const Outcome& outcome : outcomes) total += outcome.*count;
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    bool allHold = true;
    for (const auto& [name, meaning, style, daily, measure, least, most] : kFigures) {
        if (argc > 1 && name != argv[1]) continue;
        const std::vector<Outcome> outcomes = PlayAll(style, daily);
        const double figure = measure(outcomes);
        const int overlaps = Total(outcomes, &Outcome::overlaps);
        const int unmerged = Total(outcomes, &Outcome::unmerged);
        const bool holds = figure >= least && figure <= most && overlaps == 0 && unmerged == 0;
        fmt::print(
            "{:<16}{:>5} {} (wanted: {} to {}); {} overlaps, {} equal neighbours unmerged (wanted: 0){}\n",
            name, figure, meaning, least, most, overlaps, unmerged, holds ? "" : " OUT OF RANGE");
        std::fflush(stdout);
        allHold &= holds;
    }
    return allHold ? 0 : 1;
}
