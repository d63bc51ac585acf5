#pragma once

#include <string>
#include <string_view>

/// The coins in the piggy bank, and its deadline.
class PiggyBankController {
public:
    static constexpr std::string_view PROGRESS = "PiggyBankProgress";
    /// The stamp of when the bank could first be bought.
    static constexpr std::string_view KEY_CAN_BUY = "PiggyBankCanBuy";
    static constexpr int MAX = 2000;
    static constexpr int CAN_BUY = 1500;
    static constexpr int DAY_UNTIL_EMPTY_PIGGY_BANK = 5;

    static int GetPiggybankProgress();
    static void IncreaseProgress(int amount);
    static void CheckPiggyBankCanBuyAndStartTick();

    static bool CanBuy() { return GetPiggybankProgress() >= CAN_BUY; }
    static bool IsFull() { return GetPiggybankProgress() == MAX; }
    static std::string ProgressText(int progress = GetPiggybankProgress());

    static void Reset();
    static void OnBought() { Reset(); }
    static void OnExpired() { Reset(); }
};
