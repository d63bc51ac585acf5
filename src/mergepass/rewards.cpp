/*
 * Fills the reward table and answers what kind of reward a cell holds. Chained setters write each
 * level's experience step and its two rewards, and a last pass turns the steps into thresholds.
 * The kind is not stored anywhere: it is deduced from which fields are above zero, so the setters
 * and the queries have to agree on how each kind is filled in.
 */
#include "mergepass/rewards.h"

namespace mergepass {
namespace {

/// Each level takes this many merges more than the one before it.
constexpr int kExpStep = 25;

// Writes one hammer count and leaves the other at 0, which is how BoosterType later tells the two
// apart.
void SetBooster(RewardPassClass& cell, TypeOfBooster boosterType, int amount) {
    if (boosterType == TypeOfBooster::Hammer1) cell.BoosterHammerColor = amount;
    if (boosterType == TypeOfBooster::Hammer2) cell.BoosterHammer = amount;
}

}  // namespace

// The package test comes first because a package can hold coins as well: level 6's premium one has
// 300, yet must not count as Gold. A reward with nothing in it falls through to Booster.
TypeOfReward RewardPassClass::RewardType() const {
    if (PackageIndex > 0) return TypeOfReward::Package;
    return Gold > 0 ? TypeOfReward::Gold : TypeOfReward::Booster;
}

TypeOfBooster RewardPassClass::BoosterType() const {
    return BoosterHammerColor > 0 ? TypeOfBooster::Hammer1 : TypeOfBooster::Hammer2;
}

// Makes the same test as BoosterType, so that picture and count belong to the same hammer. If both
// counts were set, the colour hammer would win and the other go unseen.
int RewardPassClass::BoosterAmount() const {
    return BoosterHammerColor > 0 ? BoosterHammerColor : BoosterHammer;
}

RewardClass& RewardClass::SetExp(int exp) {
    Exp = exp;
    return *this;
}

RewardClass& RewardClass::SetFreeBooster(TypeOfBooster boosterType, int amount) {
    SetBooster(Free, boosterType, amount);
    return *this;
}

RewardClass& RewardClass::SetBattleBooster(TypeOfBooster boosterType, int amount) {
    SetBooster(Battle, boosterType, amount);
    return *this;
}

RewardClass& RewardClass::SetFreeGold(int amount) {
    Free.Gold = amount;
    return *this;
}

RewardClass& RewardClass::SetBattleGold(int amount) {
    Battle.Gold = amount;
    return *this;
}

RewardClass& RewardClass::SetFreePackage(int index, int gold, int boosterHammerColor, int boosterHammer) {
    // The braces follow the field order of RewardPassClass, plain hammer before colour hammer, so
    // the two parameters change places here. Unlike the booster and gold setters, this replaces
    // the whole reward.
    Free = {index, gold, boosterHammer, boosterHammerColor};
    return *this;
}

RewardClass& RewardClass::SetBattlePackage(int index, int gold, int boosterHammer, int boosterHammerColor) {
    Battle = {index, gold, boosterHammer, boosterHammerColor};
    return *this;
}

RewardTable BuildRewardTable() {
    constexpr TypeOfBooster kColour = TypeOfBooster::Hammer1;
    constexpr TypeOfBooster kHammer = TypeOfBooster::Hammer2;
    RewardTable table;
    // Stores only the step from the level before: 0 for level 1, 25 for level 2, 50 for level 3.
    // Returning the row by reference lets the rewards be chained on to it. The number is not
    // range-checked, so it must lie between 1 and kLevels.
    const auto level = [&table](int number) -> RewardClass& {
        return table[number - 1].SetExp(kExpStep * (number - 1));
    };
    level(1).SetFreeBooster(kColour, 1).SetBattleBooster(kHammer, 2);
    level(2).SetFreeGold(150).SetBattleBooster(kHammer, 1);
    level(3).SetFreeBooster(kColour, 1).SetBattleGold(200);
    level(4).SetFreeBooster(kHammer, 1).SetBattleBooster(kColour, 1);
    level(5).SetFreeBooster(kColour, 2).SetBattleBooster(kHammer, 1);
    // The arguments are picture, coins and the two hammer counts. Every package in this table has
    // equal hammer counts, so the differing parameter order shows only once they are made unequal.
    level(6).SetFreePackage(1, 0, 1, 1).SetBattlePackage(2, 300, 1, 1);
    level(7).SetFreeBooster(kColour, 1).SetBattleBooster(kHammer, 1);
    level(8).SetFreeBooster(kHammer, 2).SetBattleBooster(kColour, 2);
    level(9).SetFreeBooster(kColour, 1).SetBattleBooster(kHammer, 3);
    level(10).SetFreeBooster(kHammer, 1).SetBattleBooster(kColour, 3);
    level(11).SetFreePackage(1, 300, 1, 1).SetBattlePackage(3, 500, 1, 1);
    level(12).SetFreeGold(400).SetBattleBooster(kColour, 3);
    level(13).SetFreeBooster(kColour, 1).SetBattleBooster(kHammer, 3);
    level(14).SetFreeBooster(kHammer, 1).SetBattleBooster(kColour, 2);
    level(15).SetFreeBooster(kColour, 1).SetBattleBooster(kHammer, 1);
    level(16).SetFreePackage(1, 0, 2, 2).SetBattlePackage(4, 1000, 3, 3);
    level(17).SetFreeBooster(kColour, 1).SetBattleBooster(kHammer, 3);
    level(18).SetFreeBooster(kHammer, 1).SetBattleBooster(kColour, 3);
    level(19).SetFreeBooster(kColour, 2).SetBattleGold(1500);
    level(20).SetFreeGold(550).SetBattleBooster(kColour, 3);
    level(21).SetFreePackage(1, 500, 1, 1).SetBattlePackage(5, 2000, 4, 4);
    level(22).SetFreeBooster(kHammer, 2).SetBattleBooster(kHammer, 3);
    level(23).SetFreeBooster(kColour, 1).SetBattleBooster(kColour, 4);
    level(24).SetFreeBooster(kHammer, 1).SetBattleBooster(kHammer, 2);
    level(25).SetFreeBooster(kColour, 1).SetBattleBooster(kColour, 3);
    level(26).SetFreePackage(1, 0, 2, 2).SetBattlePackage(6, 3000, 3, 3);
    level(27).SetFreeBooster(kHammer, 1).SetBattleBooster(kColour, 5);
    level(28).SetFreeBooster(kColour, 2).SetBattleBooster(kHammer, 2);
    level(29).SetFreeGold(800).SetBattleBooster(kColour, 2);
    level(30).SetFreeBooster(kHammer, 2).SetBattleBooster(kHammer, 5);
    level(31).SetFreePackage(1, 1000, 5, 5).SetBattlePackage(7, 5000, 5, 5);

    // Adds up in place from the top, so the row before already holds its total: steps of 0, 25, 50
    // and 75 become thresholds of 0, 25, 75 and 150, and level 31 ends at 11625. Run it once,
    // after all the steps are set.
    for (int row = 1; row < kLevels; ++row) table[row].Exp += table[row - 1].Exp;
    return table;
}

}  // namespace mergepass
