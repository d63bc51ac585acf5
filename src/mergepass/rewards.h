#pragma once

#include <array>

#include "game/data/game_data.h"

/// What the season pass gives, level by level.
namespace mergepass {

/// Levels are numbered from 1; level k is row k - 1 of the table.
constexpr int kLevels = GameData::kMergePassLevels;
constexpr int kLastRow = kLevels - 1;

enum class TypeOfReward { Booster, Gold, Package };
/// Hammer1 is the colour hammer, Hammer2 the plain one.
enum class TypeOfBooster { Hammer1, Hammer2 };

/// The reward of one cell.
struct RewardPassClass {
    /// 0 for a single reward; from 1, the picture of a package, which gives all three amounts.
    int PackageIndex = 0;
    int Gold = 0;
    int BoosterHammer = 0;
    int BoosterHammerColor = 0;

    TypeOfReward RewardType() const;
    TypeOfBooster BoosterType() const;
    int BoosterAmount() const;
};

/// One level: the experience at which it is reached, and its free and premium rewards.
struct RewardClass {
    int Exp = 0;
    RewardPassClass Free;
    RewardPassClass Battle;

    const RewardPassClass& OnTrack(bool isFree) const { return isFree ? Free : Battle; }

    RewardClass& SetExp(int exp);
    RewardClass& SetFreeBooster(TypeOfBooster boosterType, int amount);
    RewardClass& SetBattleBooster(TypeOfBooster boosterType, int amount);
    RewardClass& SetFreeGold(int amount);
    RewardClass& SetBattleGold(int amount);
    /// Mind the two hammers: their order differs between the tracks.
    RewardClass& SetFreePackage(int index, int gold, int boosterHammerColor, int boosterHammer);
    RewardClass& SetBattlePackage(int index, int gold, int boosterHammer, int boosterHammerColor);
};

using RewardTable = std::array<RewardClass, kLevels>;

RewardTable BuildRewardTable();

}  // namespace mergepass
