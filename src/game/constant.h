#pragma once

#include <array>

/// Numbers of the rules that several parts of the game share.
namespace Constant {

/// The dealing range of a new game, and the record at which it first moves up.
constexpr int DEFAULT_BOT_LIMIT = 0;
constexpr int DEFAULT_TOP_LIMIT = 6;
constexpr int INDEX_TO_REMOVE_SMALLEST_NUM = 13;

/// The daily challenge's goal by weekday, Sunday first.
inline constexpr std::array SCORE_REQUIRE{5000, 4000, 4200, 4400, 4600, 4800, 5000};

/// The coins for a new highest cube, without a video.
constexpr int COMPLIMENT_COIN = 15;

constexpr int LeaderboardTypeCountry = 0;
constexpr int LeaderboardTypeGlobal = 1;

}  // namespace Constant
