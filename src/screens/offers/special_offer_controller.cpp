/*
 * Decides which special offer is due, from a numbered 48-hour window and from what has already
 * been bought. Init opens a new window when the last has run out, and the window's number, kept in
 * Prefs, alternates between the beginner bundle and ad removal. The purchase flags are read afresh
 * at each question, so a sale changes the answers at once.
 */
#include "screens/offers/special_offer_controller.h"

#include <algorithm>
#include <limits>

#include "ads/ads_manager.h"
#include "ads/remove_ad_button_controller.h"
#include "analytics/tracking_manager.h"
#include "engine/storage/prefs.h"
#include "framework/ui/clock_text.h"
#include "framework/ui/state_manager.h"
#include "game/data/time_from_event_helper.h"
#include "screens/home/state_home.h"
#include "screens/offers/state_special_offer.h"
#include "screens/shop/state_shop.h"

void SpecialOfferController::Init() {
    if (TimeFromEventHelper::MeetConditionToExecuteNextEvent(keyEvent, totoalWaitingHour))
        ResetSepecialOffer();
}

void SpecialOfferController::ResetSepecialOffer() {
    // With nothing stored this is -1, so the first window becomes number 0.
    const int window = Prefs::GetInt(refreshTime, -1);
    TimeFromEventHelper::OnEventExecute(keyEvent);
    // The largest int is odd, so going on with 0 keeps odd and even windows alternating and avoids
    // a signed overflow.
    Prefs::SetInt(refreshTime, window == std::numeric_limits<int>::max() ? 0 : window + 1);
    StateManager::I().StateHome->UpdatePrizeBoxSprite();
}

void SpecialOfferController::_Update() {
    // TimeToNextSpecialOffer() only returns this stored value, so it is as old as the last call of
    // _Update or IsWindowOpen.
    timeToNextSpecialOffer =
        TimeLeftOf(std::chrono::hours(totoalWaitingHour), TimeFromEventHelper::TimeFromEvent(keyEvent));
}

bool SpecialOfferController::IsWindowOpen() {
    _Update();
    return timeToNextSpecialOffer > TimeSpan::zero();
}

bool SpecialOfferController::CanShowSpecial() const {
    // False only when both offers are used up: the beginner bundle sold and the ads removed.
    return CanShowSpecialBeginer() || !AdsManager::I().IsAdsRemoved();
}

bool SpecialOfferController::ShouldShowRemoveAd() const {
    return !AdsManager::I().IsAdsRemoved() &&
           (Prefs::GetInt(refreshTime, -1) % 2 == 1 || !CanShowSpecialBeginer());
}

bool SpecialOfferController::CanShowSpecialBeginer() const {
    return Prefs::GetInt(StateShop::BEGINNER_KEY) != 1;
}

bool SpecialOfferController::CanShowSpecialOfferCheaper() const {
    return Prefs::GetInt(StateSpecialOfferCheaper::BUNDLE_0_KEY) == 0;
}

bool SpecialOfferController::CanShowSpecialNoAds() const {
    return AdsManager::I().IsAdsRemoved();
}

void SpecialOfferController::OnBeginnerBundleSold(std::string location) {
    TrackingManager::I().TrackEvent("boughtBeginnerSpecial", "location", std::move(location));
    Prefs::SetInt(StateShop::BEGINNER_KEY, 1);
    // A late grant may find the other screen open, and still offering it.
    const RemoveAdButtonController& buttons = RemoveAdButtonController::I();
    for (Object* button : {buttons.specialShop, buttons.specialSpecialState}) button->SetActive(false);
}
