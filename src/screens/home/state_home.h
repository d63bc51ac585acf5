#pragma once

#include "engine/core/date_time.h"
#include "framework/ui/store_screen.h"

class CoinHolder;
class PiggyBankButton;

/// The main menu.
class StateHome final : public StoreScreen {
public:
    /// The stamp that an offer's pop-up writes when it opens.
    static constexpr std::string_view AutoShowSpecialOffer = "AutoShowSpecialOffer";

    void OnEnter(bool isAnim) override;

    void UpdateSpecialOfferAvailability();
    void UpdatePrizeBoxSprite();
    void UpdateDailyChallenge();
    /// Once the sign-in state is known: syncs and posts the score, or signs a newcomer in as a guest.
    void CheckServer();

    ::CoinHolder* CoinHolder = nullptr;
    ui::Button* ButtonSpecialOffer = nullptr;
    /// The special offer's count-down.
    render::Label* TimeLeft = nullptr;

private:
    static constexpr int kFreeCoins = 100;

    void Layout() override;
    void LayTopBar(Object& page);
    void LaySides(Object& middle);
    void LayDailyTile(Object& middle);
    void LayPassTile(Object& middle);
    void LayBottomBar(Object& page);
    void OnFrame() override;

    void OpenAutomaticPopup();
    static Routine CheckServerCoroutine();

    void OnPlayClick();
    void OnFreeCoinClicked();
    void OnLeaderboardClicked();
    void OnShopClicked();
    void OnUserDetailClicked();
    void OnSettingClicked();
    void OnPiggyBankClick();
    void OnSpecialClicked();
    void OnCheaperSpecialOfferClicked();
    void OnBattlePassClicked();
    void OnTrophyClicked();
    void OnDailyChallengeClicked();
    void OnEmailUsClicked();
    void OnBoughtRemoveAd();
    void OnPurchaseFail(PurchaseFailure failOrder) override;

    /// The number of entries since the scene was loaded.
    int count = 0;
    RoutineId CheckServerCt;
    ::PiggyBankButton* PiggyBankButton = nullptr;
    render::Label* MergePassTimeLeft = nullptr;
    Object* MergePassBadge = nullptr;
    bool _wasInFront = false;
    ui::Button* SpecialOfferCheaper = nullptr;
    render::Picture* PrizeBox = nullptr;
    render::Sprite BluePrizeBox{"gift_blue"};
    render::Sprite RedPrizeBox{"gift_red"};
    Object* DailyLockGo = nullptr;
    Object* DailyUnlockGo = nullptr;
    Object* DailyCompleteGo = nullptr;
    Object* DailyInProgressGo = nullptr;
    render::Label* DailyTodayText = nullptr;
    render::Label* _dayNumber = nullptr;
    /// The date for which the daily tile was last drawn.
    DateTime _dailyDrawnOn;
    Object* ButtonRemoveAd = nullptr;
};
