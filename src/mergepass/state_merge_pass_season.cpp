/*
 * Holds the rules of the season: counting merges, finding levels, paying rewards and starting the
 * next month. The state lives in GameData, and the readers here clamp it before use, so the rest
 * works with values in range. Merges fill the levels first and then, with premium, the bonus bank.
 * A season that is over stays until its reached rewards are collected.
 */
#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "analytics/tracking_manager.h"
#include "game/data/game_data.h"
#include "mergepass/state_merge_pass.h"

using mergepass::kLastRow;
using mergepass::kLevels;

const mergepass::RewardTable StateMergePass::RewardList = mergepass::BuildRewardTable();

namespace {

int MostExperience() {
    return StateMergePass::RewardList.back().Exp;
}

int SumUpTo(int most, int count, int amount) {
    // Summed in 64 bits, so a bank close to the largest int stops there and does not wrap, and a
    // negative sum becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + amount, 0, most));
}

bool IsSeasonMonth() {
    const DateTime now = StateMergePass::Now();
    const DateTime season = GameData::CurrentMergePass();
    return now.Month() == season.Month() && now.Year() == season.Year();
}

}  // namespace

DateTime StateMergePass::SeasonEnd() {
    return GameData::CurrentMergePass().AddMonths(1);
}

std::string StateMergePass::TimeLeftText(DateTime end) {
    // A season past its end shows 00h 00m. One day, 3 hours and 20 minutes give 01d 03h.
    const TimeSpan left = std::max(end - Now(), TimeSpan::zero());
    const auto days = std::chrono::floor<std::chrono::days>(left);
    const std::chrono::hh_mm_ss rest(left - days);
    if (days.count() > 0) return fmt::format("{0:02}d {1:02}h", days.count(), rest.hours().count());
    return fmt::format("{0:02}h {1:02}m", rest.hours().count(), rest.minutes().count());
}

int StateMergePass::Experience() {
    return std::clamp(GameData::MergeCount(), 0, MostExperience());
}

int StateMergePass::BankMerges() {
    return std::max(GameData::BonusBankMergeCount(), 0);
}

void StateMergePass::AddExp(int amount) {
    if (!IsSeasonMonth()) return;
    const int before = Experience();
    // Judged by the count before the merges. With a maximum of 1000, adding 5 to 998 gives 1000
    // and an empty bank; the next 5 go to the bank.
    const bool fillsBank = GameData::IsBattlePassBought() && before == MostExperience();
    GameData::SetMergeCount(SumUpTo(MostExperience(), before, amount));
    GameData::SetBonusBankMergeCount(
        fillsBank ? SumUpTo(std::numeric_limits<int>::max(), BankMerges(), amount) : 0);
}

int StateMergePass::FindLevel(int exp) {
    // Finds the first row not reached yet, which needs a sorted table. With rows at 0, 10 and 30,
    // 9 gives row 1 and 10 gives row 2; 30 would give 3 and is held at the last row.
    const auto next = std::ranges::upper_bound(RewardList, exp, {}, &RewardClass::Exp);
    return std::min(static_cast<int>(next - RewardList.begin()), kLastRow);
}

bool StateMergePass::IsAllRewardClaimed() {
    const int exp = Experience();
    const bool premium = GameData::IsBattlePassBought();
    for (int level = 1; level <= kLevels && exp >= RewardList[level - 1].Exp; ++level) {
        if (!GameData::IsMergePassClaim(true, level)) return false;
        if (premium && !GameData::IsMergePassClaim(false, level)) return false;
    }
    // The bank holds a season back just when it has whole milestones to pay; merges short of one
    // do not count.
    return !premium || exp < MostExperience() || BankCoins() == 0;
}

bool StateMergePass::IsSessionNeedRenew() {
    if (GameData::CurrentMergePass() == DateTime()) return true;
    return !IsSeasonMonth() && IsAllRewardClaimed();
}

void StateMergePass::RenewMergePassIfNeeded() {
    if (IsSessionNeedRenew()) {
        const DateTime now = Now();
        // Starting on the first, even when opened on the 17th, makes SeasonEnd the first of the
        // next month.
        GameData::StartMergePassSeason(DateTime(now.Year(), now.Month(), 1));
    }
    if (!IsBankOpen()) GameData::SetBonusBankMergeCount(0);
}

bool StateMergePass::IsBankOpen() {
    return GameData::IsBattlePassBought() && FindLevel(Experience()) == kLastRow;
}

int StateMergePass::BankCoins() {
    // Divides first, so that whole milestones count. At 5 coins for 10 merges, 27 merges give 10
    // coins, and PayBank keeps 7 merges.
    return BankMerges() / BONUS_BANK_MILESTONE_MERGE_COUNT * BONUS_BANK_MILESTONE_COIN;
}

// Callers check beforehand that the level, counted from 1, is reached and unclaimed; each call
// pays.
void StateMergePass::GrantReward(bool isFree, int index) {
    const RewardPassClass& reward = RewardList[index - 1].OnTrack(isFree);
    GameData::SetMergePassClaim(isFree, index, true);
    if (reward.BoosterHammerColor > 0) GameData::IncreaseBoosterColorQuanlity(reward.BoosterHammerColor);
    if (reward.Gold > 0) GameData::IncreaseGem(reward.Gold);
    if (reward.BoosterHammer > 0) GameData::IncreaseHammeQuanlity(reward.BoosterHammer);
    if (isFree) TrackingManager::I().TrackEvent("reach_checkpoint", {{"index", std::int64_t{index - 1}}});
}

void StateMergePass::PayBank() {
    // Worked out before the remainder is stored, after which it would be 0.
    const int coins = BankCoins();
    GameData::SetBonusBankMergeCount(BankMerges() % BONUS_BANK_MILESTONE_MERGE_COUNT);
    GameData::IncreaseGem(coins);
}
