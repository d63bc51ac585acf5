#pragma once

#include "framework/ui/store_screen.h"

class CoinHolder;

/// The main menu.
class StateHome final : public StoreScreen {
public:
    void OnEnter(bool isAnim) override;

    void UpdateDailyChallenge();

    ::CoinHolder* CoinHolder = nullptr;

private:
    static constexpr int kFreeCoins = 100;

    void Layout() override;
    void LayTopBar(Object& page);
    void LaySides(Object& middle);
    void LayDailyTile(Object& middle);
    void LayPassTile(Object& middle);
    void LayBottomBar(Object& page);

    void OnPlayClick();
    void OnFreeCoinClicked();
    void OnLeaderboardClicked();
    void OnShopClicked();
    void OnUserDetailClicked();
    void OnSettingClicked();
    void OnBattlePassClicked();
    void OnTrophyClicked();
    void OnDailyChallengeClicked();
    void OnEmailUsClicked();
    void OnBoughtRemoveAd();
    void OnPurchaseFail(PurchaseFailure failOrder) override;

    render::Label* MergePassTimeLeft = nullptr;
    Object* DailyLockGo = nullptr;
    Object* DailyUnlockGo = nullptr;
    Object* DailyCompleteGo = nullptr;
    Object* DailyInProgressGo = nullptr;
    render::Label* DailyTodayText = nullptr;
    render::Label* _dayNumber = nullptr;
    Object* ButtonRemoveAd = nullptr;
};
