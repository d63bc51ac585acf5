/*
 * Runs the main menu. Each entry refreshes the offers, the server link, the daily tile and the
 * piggy bank, and may then open one pop-up unasked. OnFrame keeps the count-downs and the daily
 * tile current, and most click handlers open a pop-up by name. UpdateDailyChallenge serves both
 * entry and frame: it records the date it drew, which OnFrame compares with today.
 */
#include "screens/home/state_home.h"

#include "ads/ad_placements.h"
#include "ads/ads_manager.h"
#include "ads/remove_ad_button_controller.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "framework/ui/clock_text.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/restore_panel.h"
#include "framework/ui/state_manager.h"
#include "game/data/daily_challenge_data.h"
#include "game/data/game_data.h"
#include "game/data/time_from_event_helper.h"
#include "game/game_manager.h"
#include "game/piggy/piggy_bank_button.h"
#include "mergepass/state_merge_pass.h"
#include "online/firebase_auth.h"
#include "online/firebase_server.h"
#include "screens/offers/special_offer_controller.h"
#include "screens/offers/state_special_offer.h"
#include "screens/pause/state_pause.h"
#include "screens/shop/state_shop.h"

namespace {

constexpr std::string_view kFirstOpen = "firstOpen";
constexpr std::string_view kSuggestLoginShowed = "SuggestLoginShowed";
/// The best cube ever made that unlocks the daily challenge: 2048.
constexpr int kDailyUnlockIndex = 10;

void Open(std::string_view popup) {
    StateManager::I().LoadPopup(popup, true);
}

/// Once a day, and not on the first.
bool ShouldSuggestLogin() {
    using TimeFromEventHelper::MeetConditionToExecuteNextEvent;
    const FirebaseAuth& auth = FirebaseAuth::I();
    // The order of the terms matters: IsAnonymous is asked only once the sign-in state is known.
    // This function only reads the stamps; OnPlayClick writes the one for the suggestion.
    return MeetConditionToExecuteNextEvent(kFirstOpen) && auth.AuthStateInitialized && auth.IsAnonymous() &&
           MeetConditionToExecuteNextEvent(kSuggestLoginShowed);
}

}  // namespace

void StateHome::OnEnter(bool isAnim) {
    RemoveAdButtonController::I().EnterHome();
    StateMergePass::RenewMergePassIfNeeded();
    // This sets which offer buttons are shown, and OpenAutomaticPopup reads them further down, so
    // it has to come first.
    UpdateSpecialOfferAvailability();
    CheckServer();
    UpdateDailyChallenge();
    PiggyBankButton->UpdateProgress();
    GameState::OnEnter(isAnim);
    // The very first entry finds no stamp, so it writes one and opens nothing. Later entries, even
    // in the same run, go on to the automatic pop-up.
    if (TimeFromEventHelper::HasStamp(kFirstOpen)) {
        OpenAutomaticPopup();
    } else {
        TimeFromEventHelper::OnEventExecute(kFirstOpen);
    }
    // Raised only after OpenAutomaticPopup, which takes count == 0 as the first entry and then has
    // the offer shown without animation. Raising it earlier would lose that case.
    ++count;
}

// Opens at most one pop-up, in a fixed order: the special offer, the cheaper one, then the merge
// pass. An offer needs both its stamp to be due and its button to be live; if it is due but
// neither button is live, the merge pass still gets its turn, provided that rewards are left to
// claim.
void StateHome::OpenAutomaticPopup() {
    const bool offerIsDue = TimeFromEventHelper::MeetConditionToExecuteNextEvent(AutoShowSpecialOffer);
    if (offerIsDue && ButtonSpecialOffer->IsLive()) {
        *StateSpecialOffer::ShouldShowWithoutAnim = count == 0;
        OnSpecialClicked();
    } else if (offerIsDue && SpecialOfferCheaper->IsLive()) {
        *StateSpecialOfferCheaper::ShouldShowWithoutAnim = count == 0;
        OnCheaperSpecialOfferClicked();
    } else if (!StateMergePass::IsAllRewardClaimed()) {
        OnBattlePassClicked();
    }
}

// An earlier check may still be waiting for the sign-in state. Stopping it first keeps repeated
// entries from piling up routines that would each load the player and post the score.
void StateHome::CheckServer() {
    CheckServerCt.Stop();
    CheckServerCt = Run(CheckServerCoroutine());
}

// The sign-in state is polled once a frame with no time limit, so nothing is loaded, posted or
// signed in until it is known.
Routine StateHome::CheckServerCoroutine() {
    while (!FirebaseAuth::I().AuthStateInitialized) co_await NextFrame();
    if (FirebaseAuth::I().IsLoggedIn()) {
        FirebaseServer::I().LoadPlayer(true);
        FirebaseServer::I().CheckAndPostScore();
    } else {
        FirebaseAuth::I().SignInAnonymous();
    }
}

// std::exchange stores whether home is in front now and returns what it was last frame, so the
// badge is touched only when the two differ. This stands before the early return so that a change
// is noticed even when neither canvas is live.
void StateHome::OnFrame() {
    // Rewards are earned and collected on other screens, so the badge is due whenever home comes or goes.
    if (std::exchange(_wasInFront, IsInFront()) != IsInFront())
        MergePassBadge->SetActive(!StateMergePass::IsAllRewardClaimed());
    // The shop's canvas counts too, so the count-downs keep running while the shop is open and
    // home's own canvas is not live.
    if (!Canvas().IsLive() && !StateManager::I().StateShop->Canvas().IsLive()) return;
    // Left open past local midnight, the daily tile turns to the new day.
    if (DateTime::Today() != _dailyDrawnOn) UpdateDailyChallenge();
    SpecialOfferController& offers = SpecialOfferController::I();
    // This line only hides the button when the window closes. Showing it is left to
    // UpdateSpecialOfferAvailability, since that depends on CanShowSpecial as well.
    if (!offers.IsWindowOpen()) ButtonSpecialOffer->GetObject().SetActive(false);
    TimeLeft->SetText(ClockText(offers.TimeToNextSpecialOffer()));
    MergePassTimeLeft->SetText(StateMergePass::TimeLeftText(StateMergePass::SeasonEnd()));
}

void StateHome::UpdateSpecialOfferAvailability() {
    SpecialOfferController& offers = SpecialOfferController::I();
    SpecialOfferCheaper->GetObject().SetActive(offers.CanShowSpecialOfferCheaper());
    ButtonSpecialOffer->GetObject().SetActive(offers.CanShowSpecial() && offers.IsWindowOpen());
    UpdatePrizeBoxSprite();
}

void StateHome::UpdatePrizeBoxSprite() {
    PrizeBox->sprite = SpecialOfferController::I().ShouldShowRemoveAd() ? BluePrizeBox : RedPrizeBox;
}

void StateHome::UpdateDailyChallenge() {
    // Stored before the early return for a locked tile. Otherwise, the date would never match
    // after midnight and OnFrame would redraw a locked tile on every frame.
    _dailyDrawnOn = DateTime::Today();
    // A cube with index n shows 2 to the power n + 1, so index 10 is 2048, while a best of index
    // 9, 1024, leaves the tile locked.
    const bool unlocked = GameData::HighestNumberIndex() >= kDailyUnlockIndex;
    DailyLockGo->SetActive(!unlocked);
    DailyUnlockGo->SetActive(unlocked);
    // The parts set below all sit inside DailyUnlockGo, which is hidden now, so they can keep
    // their old content.
    if (!unlocked) return;

    const DateTime today = DateTime::Today();
    const bool complete = GameData::DailyChallenge().IsProgressComplete(today);
    DailyCompleteGo->SetActive(complete);
    DailyInProgressGo->SetActive(!complete);
    DailyTodayText->SetText(fmt::format("{0} {1}", today.MonthName(), today.Day()));
    _dayNumber->SetText(std::to_string(today.Day()));
}

// A press that opens the login suggestion starts no game. The stamp is written at that moment, so
// the next press fails the test and goes on to play.
void StateHome::OnPlayClick() {
    if (ShouldSuggestLogin()) {
        TimeFromEventHelper::OnEventExecute(kSuggestLoginShowed);
        return Open("SuggestLogin");
    }
    StateManager::I().ExitPopUp();
    GameManager::I().Play(std::make_unique<GameActiveData_Normal>());
}

void StateHome::OnFreeCoinClicked() {
    WatchVideo("homeFreeCoin", [this] { CoinHolder->IncreaseGem(kFreeCoins); });
}

void StateHome::OnLeaderboardClicked() {
    AfterInterstitial(MayInterruptPlayer(), "homeLeaderboard",
                      WhileInFront(*this, [] { Open("Leaderboard"); }));
}

void StateHome::OnShopClicked() {
    Open("Shop");
}
void StateHome::OnUserDetailClicked() {
    Open("UserDetail");
}
void StateHome::OnSettingClicked() {
    Open("StateSetting");
}
void StateHome::OnPiggyBankClick() {
    Open("PiggyBank");
}
void StateHome::OnSpecialClicked() {
    Open("StateSpecialOffer");
}
void StateHome::OnCheaperSpecialOfferClicked() {
    Open("StateSpecialOfferCheaper");
}
void StateHome::OnBattlePassClicked() {
    Open("MergePass");
}
void StateHome::OnTrophyClicked() {
    Open("Trophy");
}

void StateHome::OnDailyChallengeClicked() {
    // The locked tile still receives taps. The lock state is read from the object that
    // UpdateDailyChallenge switches, so the unlock rule stays in one place.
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
    // The override only adds a log entry; the handling itself stays with the base class.
    StoreScreen::OnPurchaseFail(failOrder);
}
