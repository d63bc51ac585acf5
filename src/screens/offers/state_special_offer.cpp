/*
 * Runs the pop-ups that sell special offers. A purchase handler records its sale, hands out the
 * goods through Deliver, and closes the pop-up. StateSpecialOffer also reacts to orders confirmed
 * anywhere, to change or end what it offers, and checks on each frame that its window is still
 * open.
 */
#include "screens/offers/state_special_offer.h"

#include "ads/ads_manager.h"
#include "ads/remove_ad_button_controller.h"
#include "analytics/tracking_manager.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/restore_panel.h"
#include "framework/ui/state_manager.h"
#include "game/data/time_from_event_helper.h"
#include "game/hud/state_game.h"
#include "screens/home/state_home.h"
#include "screens/offers/special_offer_controller.h"
#include "services/store/store.h"

namespace {

constexpr float kCloseDelay = 0.1f;

}  // namespace

void OfferScreen::Enter(bool& withoutAnim) {
    TimeFromEventHelper::OnEventExecute(StateHome::AutoShowSpecialOffer);
    // The exchange reads and clears the flag in one step: a set flag means no animation this time,
    // and the next entry is animated again.
    GameState::OnEnter(!std::exchange(withoutAnim, false));
}

void OfferScreen::Deliver(Goods goods) {
    StateManager& states = StateManager::I();
    goods.GrantBoosters();
    RestorePanel::I().InstantHide();
    states.StateHome->CoinHolder->IncreaseGem(goods.coins);
    // Comes after the sale is on record, because the handlers store their flag or remove the ads
    // before they call Deliver. Keep that order, or the home screen is updated from the state
    // before the sale.
    states.StateHome->UpdateSpecialOfferAvailability();
    Hud().UpdateCounts();
}

void OfferScreen::OnCloseClick() {
    StateManager::I().ExitPopUp();
}

void StateSpecialOffer::Init() {
    OfferScreen::Init();
    // Subscribed here rather than in OnEnter, so that reopening the pop-up doesn't add a second
    // listener.
    Store::Get().OrderConfirmed.Add(this, [this](const std::string&) { OnOrderConfirmed(); });
}

void StateSpecialOffer::OnEnter(bool) {
    // The right part is in place before the entry animation starts. The argument is ignored, as
    // the flag decides on animation.
    ShowOffer();
    Enter(*ShouldShowWithoutAnim);
}

void StateSpecialOffer::ShowOffer() {
    RemoveAdButtonController::I().OnOpenSpecialOffer();
    const bool removeAds = SpecialOfferController::I().ShouldShowRemoveAd();
    // Exactly one of the two parts is active, as they share the same panel.
    RemoveAdpart->SetActive(removeAds);
    MicsPart->SetActive(!removeAds);
}

void StateSpecialOffer::OnOrderConfirmed() {
    // A sale of its own closes it anyway.
    if (!Showed || !Sells()) return;
    // If the beginner bundle is bought in the shop while ads are still on, this swaps in ad
    // removal. If the ads are gone too, nothing is left to offer and the pop-up closes.
    if (SpecialOfferController::I().CanShowSpecial()) return ShowOffer();
    // ExitPopUp isn't told which pop-up to close, so it is called only while this one is in front.
    if (IsInFront()) OnCloseClick();
}

void StateSpecialOffer::OnExit(bool isAnim) {
    RemoveAdButtonController::I().EnterHome();
    GameState::OnExit(isAnim);
}

void StateSpecialOffer::OnFrame() {
    if (!Canvas().IsLive()) return;
    // What has ended is not sold.
    if (IsInFront() && !SpecialOfferController::I().IsWindowOpen()) return OnCloseClick();
    // The home screen's countdown is the one source of the text, and the hand turns once for each
    // change of it.
    const std::string& left = StateManager::I().StateHome->TimeLeft->Text();
    if (left == TimeLeft->Text()) return;
    TimeLeft->SetText(left);
    // Brings an unfinished turn to its end first. The next one is relative, so starting midway
    // would leave the hand off its quarter positions for good.
    tween::Complete(*Clockwise);
    tween::Rotate(*Clockwise, {0, 0, -90}, 0.8f).Relative().With(Ease::OutBack).OnRealTime();
}

void StateSpecialOffer::OnClickRemove() {
    TrackingManager::I().TrackEvent("clickButton", "name", "removeAdSceneSpecialOffer");
    OnClicked();
}

void StateSpecialOffer::OnBoughtRemoveAdSpecial() {
    Log::Info("--- Purchase Remove Ads at Special Offer");
    AdsManager::I().PurchaseRemoveAds();
    Deliver(kWithAdRemoval);
    CloseAfter(kCloseDelay);
}

void StateSpecialOffer::OnBoughtMics() {
    SpecialOfferController::OnBeginnerBundleSold("sceneSpecialOffer");
    Deliver(SpecialOfferController::kBeginnerBundle);
    CloseAfter(kCloseDelay);
}

void StateSpecialOfferCheaper::OnBought() {
    Prefs::SetInt(BUNDLE_0_KEY, 1);
    // Here the pop-up closes before the goods arrive, and only if it is in front, since a grant
    // may come when another screen covers it.
    if (IsInFront()) OnCloseClick();
    Deliver(kBundle);
}
