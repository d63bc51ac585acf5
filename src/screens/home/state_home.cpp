#include "screens/home/state_home.h"

#include "ads/ad_placements.h"
#include "ads/ads_manager.h"
#include "ads/remove_ad_button_controller.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/restore_panel.h"
#include "framework/ui/state_manager.h"
#include "game/data/daily_challenge_data.h"
#include "game/data/game_data.h"
#include "game/data/time_from_event_helper.h"
#include "game/game_manager.h"
#include "screens/pause/state_pause.h"

namespace {

constexpr std::string_view kFirstOpen = "firstOpen";
/// The best cube ever made that unlocks the daily challenge: 2048.
constexpr int kDailyUnlockIndex = 10;

void Open(std::string_view popup) {
    StateManager::I().LoadPopup(popup, true);
}

}  // namespace

void StateHome::OnEnter(bool isAnim) {
    RemoveAdButtonController::I().EnterHome();
    UpdateDailyChallenge();
    GameState::OnEnter(isAnim);
    if (!Prefs::Has(kFirstOpen)) TimeFromEventHelper::OnEventExecute(kFirstOpen);
}

void StateHome::UpdateDailyChallenge() {
    const bool unlocked = GameData::HighestNumberIndex() >= kDailyUnlockIndex;
    DailyLockGo->SetActive(!unlocked);
    DailyUnlockGo->SetActive(unlocked);
    if (!unlocked) return;

    const DateTime today = DateTime::Today();
    const bool complete = GameData::DailyChallenge().IsProgressComplete(today);
    DailyCompleteGo->SetActive(complete);
    DailyInProgressGo->SetActive(!complete);
    DailyTodayText->SetText(fmt::format("{0} {1}", today.MonthName(), today.Day()));
    _dayNumber->SetText(std::to_string(today.Day()));
}

void StateHome::OnPlayClick() {
    StateManager::I().ExitPopUp();
    GameManager::I().Play(std::make_unique<GameActiveData_Normal>());
}

void StateHome::OnFreeCoinClicked() {
    WatchVideo("homeFreeCoin", [this] { CoinHolder->IncreaseGem(kFreeCoins); });
}

void StateHome::OnLeaderboardClicked() {
    AfterInterstitial(MayInterruptPlayer(), "homeLeaderboard", WhileInFront(*this, [] { Open("Leaderboard"); }));
}

void StateHome::OnShopClicked() { Open("Shop"); }
void StateHome::OnUserDetailClicked() { Open("UserDetail"); }
void StateHome::OnSettingClicked() { Open("StateSetting"); }
void StateHome::OnBattlePassClicked() { Open("MergePass"); }
void StateHome::OnTrophyClicked() { Open("Trophy"); }

void StateHome::OnDailyChallengeClicked() {
    if (DailyUnlockGo->IsActive()) Open("DailyChallenge");
}

void StateHome::OnEmailUsClicked() {
    StatePause::SendEmail();
}

void StateHome::OnBoughtRemoveAd() {
    Log::Warning("--- Purchase Remove Ads at Home");
    RestorePanel::I().InstantHide();
    AdsManager::I().PurchaseRemoveAds();
    tween::Delay(this, Clock::Real, 0.1f, [this] { ButtonRemoveAd->SetActive(false); });
}

void StateHome::OnPurchaseFail(PurchaseFailure failOrder) {
    Log::Warning("[StateHome] OnPurchaseRemoveFail - {0}", NameOf(failOrder));
    StoreScreen::OnPurchaseFail(failOrder);
}
