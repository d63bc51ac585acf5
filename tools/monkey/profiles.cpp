/*
 * Draws a past by chance and hands it to the player's store key by key. StoreAPast first decides
 * whether there is a past at all, then stores plain counts, the season, the record and two JSON
 * documents as text. Nearly every part has its own draw, so one may be missing while the others
 * are there.
 */
#include "monkey/profiles.h"

#include <nlohmann/json.hpp>

#include "game/data/saved_game.h"
#include "game/play_area/play_area.h"
#include "monkey/player.h"

namespace monkey {
namespace {

struct Count {
    const char* key;
    int most;
};

constexpr Count kCounts[] = {
    {"diamond", 20'000},  {"boosterHammer", 9}, {"boosterColor", 9},
    {"highestIndex", 16}, {"gamesCount", 30},   {"PiggyBankProgress", 2500},
    {"session", 10},      {"stateRating", 1},   {"RemoveAds", 1},
    {"rate", 1},          {"mergeCount", 6000}, {"battlePassBought", 1},
};

/// Rows of cubes, from a few to a full well. The highest pair lies ready to make a record.
SavedGame GameUnderWay(Dice& dice) {
    constexpr int kColumns = 5;
    constexpr int kMostRows = 8;
    SavedGame game{.score = 1.0 * dice.Between(1, 200'000),
                   .currentNumIndex = 0,
                   .highestIndex = dice.Between(6, 16),
                   .reviveTime = dice.Between(0, 2),
                   .ObstacleTurnCount = -1};
    // Cubes fill rows of five from the left: cube 7 gets column 0 and lies 1.5 cube sides up the
    // other axis. The count starts at 2 so that the pair is complete.
    for (int k = 0, count = dice.Between(2, kColumns * kMostRows); k < count; ++k) {
        const Vec2 cell(k % kColumns - kColumns / 2, k / kColumns + 0.5f);
        game.blocks.push_back({.position = Vec3(cell * play_area::kCubeSide, 0),
                               .index = k < 2 ? game.highestIndex : dice.Between(0, game.highestIndex)});
    }
    return game;
}

/// Most days of the last weeks are won.
drive::Json MonthOfDailyWins(Dice& dice) {
    constexpr int kDays = 40;
    constexpr int kWinningScore = 9000;
    const auto ticks = [](int daysAgo) { return (DateTime::Today() + std::chrono::days(-daysAgo)).Ticks(); };
    drive::Json days = drive::Json::array();
    for (int day = 0; day < kDays; ++day) {
        if (!dice.OneIn(8)) days.push_back({{"Date", ticks(day)}, {"Progress", kWinningScore}});
    }
    // The days drawn reach back 39 days at most, so a start 40 days ago comes before them all.
    return {{"InfoShowed", true}, {"StartDate", ticks(kDays)}, {"Progress", days}};
}

}  // namespace

void StoreAPast(Player& player) {
    Dice& dice = player.GetDice();
    if (dice.OneIn(4)) return;
    for (const auto& [key, most] : kCounts) {
        // Some keys stay unset and some get an explicit 0, so that both cases turn up often.
        if (!dice.OneIn(4)) player.Store(key, dice.OneIn(4) ? 0 : dice.Between(0, most));
    }
    // The season of the calendar's first day, or the experience would be that of one long gone.
    player.Store("mergePassBuyTime_Year", DateTime::UtcNow().Year());
    player.Store("mergePassBuyTime_Month", DateTime::UtcNow().Month());
    player.Store("highestScore", std::to_string(dice.Between(0, 100'000)));
    if (dice.OneIn(2)) player.Store("DailyChallenge", MonthOfDailyWins(dice).dump());
    // This game draws its own score, up to 200'000, so it may already stand above the stored
    // record of at most 100'000.
    if (!dice.OneIn(4)) player.Store("gameData", GameUnderWay(dice).ToJson().dump());
}

}  // namespace monkey
