/*
 * Runs the shop: which tiles are on the shelves, the free coins, the video reward, and what a
 * purchase grants. Entering hides the ad banner and leaving brings it back. A sale with coins goes
 * through Sold and Grant, which change the game data at once and then animate the coins if the
 * shop is in front. Each sale handled here ends in SellAgain, either directly or at the end of a
 * delay or animation.
 */
#include "screens/shop/state_shop.h"

#include "ads/ad_placements.h"
#include "ads/ads_manager.h"
#include "ads/remove_ad_button_controller.h"
#include "analytics/tracking_manager.h"
#include "engine/core/log.h"
#include "engine/render/shine.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/column.h"
#include "framework/audio_system.h"
#include "framework/ui/clock_text.h"
#include "framework/ui/coin_effects.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/restore_panel.h"
#include "framework/ui/state_manager.h"
#include "game/data/game_data.h"
#include "game/data/time_from_event_helper.h"
#include "game/hud/state_game.h"
#include "screens/home/state_home.h"
#include "screens/offers/special_offer_controller.h"
#include "screens/shop/shop_tiles.h"
#include "services/store/store.h"

namespace {

constexpr int kFreeCoinHours = 6;
// Caps the coins sent flying in the animation, not the amount granted.
constexpr int kMostFlyingCoins = 10;
/// The video tile's place in the list: before the ad-removal tile when that is hidden, otherwise after it.
constexpr int kVideoPlaceWithoutNoAd = 7;
constexpr int kVideoPlace = 8;

bool IsShown(const ShopTile* tile) {
    return tile->GetObject().IsActive();
}

void Show(const ShopTile* tile, bool shown) {
    tile->GetObject().SetActive(shown);
}

}  // namespace

void StateShop::Init() {
    StoreScreen::Init();
    // Sold on another screen while the shop is open, a bundle or ad removal leaves the shelves.
    Store::Get().OrderConfirmed.Add(this, [this](const std::string&) {
        if (Showed && Sells()) AfterBoughSpecialPack();
    });
}

void StateShop::OnEnter(bool isAnim) {
    RemoveAdButtonController::I().OnOpenShop();
    AdsManager::I().HideBanner();
    GameState::OnEnter(isAnim);
    _coins->UpdateCoinQuanlity();

    ShowSpecials();
    Scroll->ScrollTo(0);
}

void StateShop::ShowSpecials() {
    SpecialOfferController& offers = SpecialOfferController::I();
    // The home screen's offer button counts too: while it is hidden, the shop shows no special
    // either.
    const bool special = offers.CanShowSpecial() && offers.IsWindowOpen() &&
                         StateManager::I().StateHome->ButtonSpecialOffer->GetObject().IsActive();
    Show(SpecialBeginner, special && !offers.ShouldShowRemoveAd());
    Show(SpecialNoAds, special && offers.ShouldShowRemoveAd());
    // Must follow the two calls above, since it reads whether SpecialNoAds is shown to place the
    // ordinary ad-removal and video tiles.
    OnMoreClicked();
}

void StateShop::OnExit(bool isAnim) {
    AdsManager::I().ShowBanner();
    RemoveAdButtonController::I().EnterHome();
    GameState::OnExit(isAnim);
    RefreshOtherScreens();
}

void StateShop::OnFrame() {
    if (!Canvas().IsLive()) return;
    // Copies the home screen's countdown, so both places show the same time.
    for (render::Label* left : TimeLefts) left->SetText(StateManager::I().StateHome->TimeLeft->Text());

    // The window may end while the shop is open.
    if ((IsShown(SpecialBeginner) || IsShown(SpecialNoAds)) && !SpecialOfferController::I().IsWindowOpen())
        ShowSpecials();

    const bool ready = TimeFromEventHelper::MeetConditionToExecuteNextEvent(FREE_COIN_KEY, kFreeCoinHours);
    // With a claim two hours old, about four of the six hours are left to count down.
    const TimeSpan wait =
        TimeLeftOf(std::chrono::hours(kFreeCoinHours), TimeFromEventHelper::TimeFromEvent(FREE_COIN_KEY));
    FreeReward->SetInteractable(ready);
    FreeCoinTimeText->SetText(ready ? "GET" : ClockText(wait));
}

void StateShop::OnCloseClicked() {
    StateManager::I().ExitPopUp();
}

void StateShop::OnMoreClicked() {
    // Ad removal is on the shelf once: as the special tile while that shows, otherwise as its own.
    const bool hideNoAd = AdsManager::I().IsAdsRemoved() || IsShown(SpecialNoAds);
    Show(NoAd, !hideNoAd);
    PackVideo->GetObject().SetSiblingIndex(hideNoAd ? kVideoPlaceWithoutNoAd : kVideoPlace);
    Scroll->Content().Get<ui::Column>()->Arrange();
}

void StateShop::OnFreeClicked() {
    OnFree();
    // Starts the six-hour wait, which OnFrame then reads to turn the button off.
    TimeFromEventHelper::OnEventExecute(FREE_COIN_KEY);
}

void StateShop::OnVideoClicked() {
    WatchVideo("FreeCoinShop", [this] { OnVideo(); });
}

void StateShop::OnClickRemoveAdShop() {
    TrackingManager::I().TrackEvent("clickButton", "name", "removeAdShop");
    OnClicked();
}

void StateShop::OnClickRemoveAdSpecialShop() {
    TrackingManager::I().TrackEvent("clickButton", "name", "removeAdSpecialShop");
    OnClicked();
}

void StateShop::OnBoughtBeginner() {
    SpecialOfferController::OnBeginnerBundleSold("sceneShop");
    SpecialOfferController::I().ResetSepecialOffer();
    Sold(SpecialOfferController::kBeginnerBundle, true);
}

void StateShop::OnBoughtSpecialNoAds() {
    Log::Info("--- Purchase Remove Ads at Shop - Special No ads");
    // Comes before Sold, whose later call of AfterBoughSpecialPack hides the ad-removal tiles only
    // if ads count as removed.
    AdsManager::I().PurchaseRemoveAds();
    SpecialOfferController::I().ResetSepecialOffer();
    Sold(kSpecialNoAds, true);
}

void StateShop::OnBoughtNoAds() {
    Log::Info("--- Purchase Remove Ads at Shop - No ads");
    AdsManager::I().PurchaseRemoveAds();
    SpecialOfferController::I().ResetSepecialOffer();
    RestorePanel::I().InstantHide();
    // No coins come with this sale, so it skips Grant and its animation and has to call SellAgain
    // itself.
    tween::Delay(this, Clock::Real, 0.1f, [this] {
        AfterBoughSpecialPack();
        SellAgain();
    });
}

void StateShop::Sold(Goods goods, bool isFromSpecial) {
    Grant(goods, isFromSpecial);
    RestorePanel::I().InstantHide();
}

void StateShop::Grant(Goods goods, bool isFromSpecial) {
    // Coins and boosters are credited before any animation, so the grant does not hang on the
    // animation finishing.
    GameData::IncreaseGem(goods.coins);
    goods.GrantBoosters();
    // An answer that comes after the shop has closed has nothing to show here, and no business with the
    // shield.
    if (IsInFront()) {
        // The routine calls SellAgain when it ends; the other branch has no animation to wait for
        // and calls it at once.
        Run(DoAnimIncreaseGem(goods.coins, isFromSpecial));
    } else {
        RefreshOtherScreens();
        SellAgain();
    }
}

Routine StateShop::DoAnimIncreaseGem(int volume, bool isFromSpecial) {
    // Paired with DisableShield near the end: a path that left in between would keep the shield
    // up.
    StateManager::I().EnableShield();
    co_await RealSeconds(0.1);
    // A volume of 500 sends 10 coins and a volume of 6 sends 6; the count below still covers the
    // full volume.
    CoinEffects::Fly(Clock::Real, *_coins->CoinTemplate, std::min(volume, kMostFlyingCoins));
    co_await RealSeconds(0.7);
    AudioSystem::playEffect("coin_get", 1);
    const RoutineId count = Run(CoinEffects::Count(Clock::Real, *_coins->CoinValue, volume));
    while (count.IsRunning()) co_await NextFrame();
    if (isFromSpecial) AfterBoughSpecialPack();
    CoinShiny->Play();
    StateManager::I().DisableShield();
    SellAgain();
}

void StateShop::AfterBoughSpecialPack() {
    // Each tile is judged by the current state rather than by what was sold, so this also serves
    // purchases made on other screens.
    if (!SpecialOfferController::I().CanShowSpecialBeginer()) Show(SpecialBeginner, false);
    if (!AdsManager::I().IsAdsRemoved()) return;
    Show(SpecialNoAds, false);
    Show(NoAd, false);
}

// Serves both leaving the shop and a grant that arrives when the shop is no longer in front.
void StateShop::RefreshOtherScreens() {
    StateManager& states = StateManager::I();
    states.UpdateCoinHolders();
    Hud().UpdateCounts();
    states.StateHome->UpdateSpecialOfferAvailability();
}
