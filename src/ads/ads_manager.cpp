/*
 * Decides whether an ad may be shown, hands the request to the adapter created in Init, and stops
 * and restarts the game's sound and time around it. An interstitial passes through the overlay and
 * is checked again when that ends; a rewarded video goes straight to the adapter. Once an ad has
 * started, the adapter's events bring the callback and the resumption. Without an adapter,
 * requests are refused and the banner calls do nothing.
 */
#include "ads/ads_manager.h"

#include "ads/game_event_log.h"
#include "ads/iron_source_adapter.h"
#include "ads/remove_ad_button_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/tween/tween.h"
#include "framework/ui/game_time.h"
#include "framework/ui/restore_panel.h"
#include "framework/ui/state_manager.h"
#include "game/data/game_data.h"
#include "game/game_manager.h"
#include "online/firebase_remote_config_mgr.h"
#include "services/settings.h"
#include "services/sheet.h"

namespace Kestrum::Ads {
namespace {

constexpr float kOverlaySeconds = 0.75f;
constexpr float kWithdrawOffersSeconds = 0.1f;
constexpr Wait kBannerPoll = RealSeconds(2);

}  // namespace

void AdsManager::InitInit() {
    Init();
    StartRequestLoops();
}

void AdsManager::Init() {
    Log::Warning("Init");
    if (_Adapter) return;
    *BaseAdsAdapter::InternalEventOnRewardAdsChanged = [this](bool available) {
        isRewardedVideoAvailable = available;
    };
    _Adapter = &GetObject().AddChild("AdsAdapter").Add<IronSourceAdapter>();
    _Adapter->Init(CurrentConfig());
    // With IronSourceAdapter this also sends the first banner request, ahead of the delayed loop.
    _Adapter->SetBannerPosition(_DefaultBannerPosition);
}

void AdsManager::ShowInterstitial(AdCallback callback, std::string reason, bool /*showLoading*/,
                                  std::string_view content, bool force) {
    Log::Info("[AdsManager] ShowInterstitial - reason: {}", reason);
    // `force` lifts only the last test: with ads removed, or none loaded, a forced request is
    // refused as well.
    if (!*GameEventLog::sessionFlag || !IsInterstitialAvailabie() || RestorePanel::I().IsStarted() ||
        IsAdsRemoved() || (!force && *FirebaseRemoteConfigMgr::disableNormalInterstitial)) {
        *GameEventLog::sessionFlag = true;
        callback(false);
        ResumeGame();
        return;
    }
    RestorePanel::I().Show(content);
    tween::Delay(Scenes::Active(), Clock::Real, kOverlaySeconds,
                 [this, callback = std::move(callback), reason] {
                     RestorePanel::I().InstantHide();
                     ShowInterstitial01(callback, reason, false);
                 });
}

bool AdsManager::ShowInterstitial01(AdCallback callback, std::string reason, bool /*showLoading*/) {
    Log::Info("[AdsManager] ShowInterstitial01 - reason: {}", reason);
    // Ads may have been bought away during the overlay, so the test is repeated. The callback is
    // copied, because the refusal branch still needs it.
    if (!IsAdsRemoved() && _Adapter &&
        _Adapter->ShowAdsInterstitial(Owned(Scenes::Active(), callback), std::move(reason))) {
        PauseGameAtBackground();
    } else {
        callback(false);
        ResumeGame();
    }
    return false;
}

void AdsManager::ShowRewardVideo(AdCallback callback, std::string reason) {
    // Unlike with an interstitial, the pause comes before the request, so a refusal has to undo
    // it.
    PauseGameAtBackground();
    if (_Adapter &&
        _Adapter->ShowAdsReward(Owned(Scenes::Active(), std::move(callback)), std::move(reason))) {
        RestartCoolDowns();
    } else {
        ResumeGame();
    }
}

bool AdsManager::IsInterstitialAvailabie() const {
    return _Adapter && _Adapter->IsInterstitialAvailable();
}

bool AdsManager::IsRewardShowing() const {
    return _Adapter && _Adapter->RewardedVideoShowing();
}

bool AdsManager::IsAdsRemoved() const {
    return GameData::IsRemoveAds();
}

void AdsManager::PurchaseRemoveAds() {
    // This has to come first: StartRequestLoops reads the purchase, and then stops the banner and
    // interstitial loops while videos remain on offer.
    GameData::RemoveAd();
    HideBanner();
    StartRequestLoops();
    // An order that is granted late finds another screen in front, whose button would sell the same again.
    tween::Delay(Scenes::Active(), Clock::Real, kWithdrawOffersSeconds, [] {
        if (RemoveAdButtonController::IsInstanceValid()) RemoveAdButtonController::I().OfferNone();
    });
}

void AdsManager::ShowBanner() {
    if (!IsAdsRemoved() && _Adapter) _Adapter->ShowAdsBanner();
}

Routine AdsManager::C_ShowBanner() {
    while (!*IsBannerReady) co_await kBannerPoll;
    ShowBanner();
}

void AdsManager::HideBanner() {
    if (_Adapter) _Adapter->HideAdsBanner();
}

void AdsManager::SetBannerPosition(BannerPosition position) {
    if (_Adapter) _Adapter->SetBannerPosition(position);
}

void AdsManager::PauseGameAtBackground() {
    audio::SetPaused(true);
    Time::SetScale(0);
}

void AdsManager::ResumeGame() {
    // Refused requests end up here too, and must not start the game again beneath an ad.
    if (Sheet::Showing() == Sheet::Kind::Ad) return;
    audio::SetPaused(false);
    GameTime::ResumeIfUncovered();
}

void AdsManager::RestartCoolDowns() {
    if (GameManager::IsInstanceValid()) GameManager::I().ResetInterTimeCounter();
}

void AdsManager::OnCreate() {
    const auto& settings = Settings::Get().ads;
    // The adapter keeps a pointer to this member, so it has to be filled before Init runs.
    _Config = {{settings.firstDelaySeconds, settings.requestIntervalSeconds},
               {settings.androidAppId},
               {settings.iosAppId}};
    GetObject().Survive();
}

void AdsManager::StartRequestLoops() {
    // In the order of AdsType: after a purchase this is {false, false, true}.
    if (_Adapter) _Adapter->StartAdsThread({!IsAdsRemoved(), !IsAdsRemoved(), true});
}

}  // namespace Kestrum::Ads
