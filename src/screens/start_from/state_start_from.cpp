/*
 * Runs the dialog that offers head starts before a game. Each option is a flag that coins or a
 * video can set, and UpdateBoostStatus shows the flags on the cards. START closes the dialog and
 * hands the chosen options to GameManager. The ad-removal offer is checked on entry, after a
 * purchase and on every frame in front, and the dialog's height follows it.
 */
#include "screens/start_from/state_start_from.h"

#include "ads/ad_placements.h"
#include "ads/ads_manager.h"
#include "ads/remove_ad_button_controller.h"
#include "analytics/tracking_manager.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/restore_panel.h"
#include "framework/ui/state_manager.h"
#include "game/data/game_data.h"
#include "game/game_manager.h"

namespace {

// The 150 between the two heights makes room for the offer's plate, which is 130 high, and 20
// more.
constexpr float kHeightWithOffer = 850;
constexpr float kHeightWithoutOffer = 700;

/// Sends the option's event, and a numbered one for its second to eighth use. Its counter has the same name.
void CountUse(const std::string& name) {
    constexpr int kLastNumbered = 8;
    const int uses = Prefs::Increment(name);
    TrackingManager::I().TrackEvent(name);
    // The first use sends just the plain name, the second also sends "pregame_512_2" for that
    // option, and from the ninth on the plain name is alone again.
    if (uses >= 2 && uses <= kLastNumbered) TrackingManager::I().TrackEvent(fmt::format("{}_{}", name, uses));
}

}  // namespace

void StateStartFrom::OnEnter(bool isAnim) {
    RemoveAdButtonController::I().OnEnterStarFrom();
    // Choices last for one showing of the dialog. They are cleared before UpdateBoostStatus reads
    // them.
    showNextBlock = startWith = false;
    UpdateBoostStatus();
    GameState::OnEnter(isAnim);
    UpdateSceneBaseOnRemoveAds();
}

// The shop, opened from here, takes the offer's button away when it closes, and may have removed ads.
void StateStartFrom::OnFrame() {
    if (!IsInFront()) return;
    RemoveAdButtonController::I().OnEnterStarFrom();
    UpdateSceneBaseOnRemoveAds();
}

void StateStartFrom::OnStartClicked() {
    GameManager& game = GameManager::I();
    // The flags are read after the dialog has closed, so nothing on the way out may clear them.
    // Both options can be on, and then both calls run.
    StateManager::I().ExitPopUp();
    if (startWith) {
        game.StartWithBoost();
        CountUse("pregame_512");
    }
    if (showNextBlock) {
        *GameManager::CAN_SHOW_NEXT_BLOCK = true;
        game.StartWithShowNextBlock();
        CountUse("pregame_nextBlock");
    }
}

void StateStartFrom::OnBoughtRemoveAd() {
    Log::Warning("---Purchase Remove Ads at Start From");
    RestorePanel::I().InstantHide();
    // Must come before the update below, which asks AdsManager whether ads are removed.
    AdsManager::I().PurchaseRemoveAds();
    UpdateSceneBaseOnRemoveAds();
}

// `option` is one of the two flags. A chosen option returns at once, so a second click costs
// nothing. With 99 coins the shop opens and nothing is bought, so the player has to click again
// afterwards; exactly 100 is enough. The amount goes to DecreaseGem as a negative number.
void StateStartFrom::BuyWithCoins(bool& option) {
    if (option) return;
    if (GameData::GetGem() < BOOST_PRICE) return StateManager::I().LoadPopup("Shop", true);
    CoinHolder->DecreaseGem(-BOOST_PRICE);
    option = true;
    UpdateBoostStatus();
}

void StateStartFrom::BuyWithVideo(bool& option, std::string placement) {
    // The callback keeps a reference to `option`, so callers must pass a member of this screen,
    // not a local variable.
    WatchVideo(std::move(placement), [this, &option] {
        option = true;
        UpdateBoostStatus();
    });
}

void StateStartFrom::UpdateBoostStatus() {
    StartWithFalse->SetActive(!startWith);
    StartWithTrue->SetActive(startWith);
    ShowNextBlockFalse->SetActive(!showNextBlock);
    ShowNextBlockTrue->SetActive(showNextBlock);
}

void StateStartFrom::UpdateSceneBaseOnRemoveAds() {
    RemoveAdsPart->SetActive(!AdsManager::I().IsAdsRemoved());
    // Reads the active state set just above, so the order matters. The width is kept.
    MovePart->SetSize(
        {MovePart->Size().x, RemoveAdsPart->IsActive() ? kHeightWithOffer : kHeightWithoutOffer});
}
