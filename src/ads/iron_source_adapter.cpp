/*
 * Connects the base's request loops and the game's show calls to AdNetwork. Requests go out
 * directly; answers enter through OnNetworkEvent, which posts all but changes of availability to
 * the main thread, where the handlers update the load states and showing marks and finish the ad.
 * A full-screen ad lowers GameEventLog::sessionFlag when it starts, and ReopenGateSoon raises it
 * after the ad has closed.
 */
#include "ads/iron_source_adapter.h"

#include <algorithm>
#include <cmath>

#include "ads/ads_manager.h"
#include "ads/game_event_log.h"
#include "analytics/tracking_manager.h"
#include "engine/core/dispatcher.h"
#include "engine/core/display.h"
#include "engine/core/display_density.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "services/ads/ad_network.h"

namespace Kestrum::Ads {

void IronSourceAdapter::Init(const BaseAdapterConfig& config) {
    Log::Info("IronSource version : {}", AdNetwork::kVersion);
    BaseAdsAdapter::Init(config);

    // The order matters: once ads are removed, only the first entry is started, which is the
    // rewarded video.
    constexpr std::array kUnits{AdUnit::Rewarded, AdUnit::Interstitial, AdUnit::Banner};
    const auto units = std::span(kUnits).first(AdsManager::I().IsAdsRemoved() ? 1 : kUnits.size());
    AdNetwork::Get().Start(Config().Android.AppId, units,
                           std::bind_front(OnNetworkEvent, Handle<IronSourceAdapter>(this), Owner(this)));
    AdNetwork::Get().TrackNetworkState(true);
}

void IronSourceAdapter::StartAdsThread(const ByAdsType<bool>& status) {
    BaseAdsAdapter::StartAdsThread(status);
    // The network keeps a video loaded by itself.
    mAdsEnable[AdsType::RewardedVideo] = false;
}

void IronSourceAdapter::SetBannerPosition(BannerPosition position) {
    BaseAdsAdapter::SetBannerPosition(position);
    RequestBannerAds();
}

void IronSourceAdapter::ShowAdsBanner() {
    BaseAdsAdapter::ShowAdsBanner();
    AdNetwork::Get().SetBannerVisible(true);
    // For a banner that is still loading the event has to wait: BannerAdLoadedEvent calls this
    // method again once the state is Loaded.
    if (mBannerLoadState == AdsLoadState::Loaded) (*AdsManager::EventOnBannerAdsChanged)(true);
}

void IronSourceAdapter::HideAdsBanner() {
    BaseAdsAdapter::HideAdsBanner();
    AdNetwork::Get().SetBannerVisible(false);
    (*AdsManager::EventOnBannerAdsChanged)(false);
}

bool IronSourceAdapter::ShowAdsInterstitial(AdCallback callback, std::string reason) {
    // The refusal comes before anything is stored: ShowInterstitial01 still has its own copy of
    // the callback and answers it.
    if (!IsInterstitialAvailable()) {
        AdsManager::ResumeGame();
        return false;
    }
    BaseAdsAdapter::ShowAdsInterstitial(std::move(callback), std::move(reason));
    AdNetwork::Get().Show(AdUnit::Interstitial);
    *GameEventLog::sessionFlag = false;
    return true;
}

bool IronSourceAdapter::ShowAdsReward(AdCallback callback, std::string reason) {
    // A video whose outcome is still on its way must not hand its reward to the next one's callback.
    if (!IsRewardedVideoAvailable() || mVideoRewardCallback) return false;
    // Stored before Show, so that the outcome finds it. Until EndRewardedVideo empties the member,
    // it also bars a second video.
    BaseAdsAdapter::ShowAdsReward(std::move(callback), std::move(reason));
    AdNetwork::Get().Show(AdUnit::Rewarded);
    *GameEventLog::sessionFlag = false;
    return true;
}

bool IronSourceAdapter::IsInterstitialAvailable() const {
    return AdNetwork::Get().IsReady(AdUnit::Interstitial);
}

bool IronSourceAdapter::IsRewardedVideoAvailable() const {
    return AdNetwork::Get().IsReady(AdUnit::Rewarded);
}

Routine IronSourceAdapter::CRAdsRewardInsurance() {
    constexpr float kEnoughSeconds = 20;
    for (float shown = 0; mRewardedVideoShowing && !mHaveRewarded; shown += Time::RealDelta()) {
        // The loop goes on only while the mark is unset, so this cannot wipe out a reward the
        // network has reported.
        mHaveRewarded = shown >= kEnoughSeconds;
        co_await NextFrame();
    }
}

BannerPosition IronSourceAdapter::AdapterBannerPosition(BannerPosition position) {
    using enum BannerPosition;
    // TopRight becomes Top; BottomLeft and Center both become Bottom.
    return position == Top || position == TopLeft || position == TopRight ? Top : Bottom;
}

bool IronSourceAdapter::IsTablet() {
    constexpr int kLeastPixels = 800;
    constexpr double kLeastInches = 6.5;
    // Both limits must be met. 1200 x 1920 pixels at 240 dots per inch have a diagonal of about
    // 2264 pixels or 9.4 inches, a tablet; 1080 x 1920 at 420 come to about 5.2 inches, which is
    // not.
    const glm::ivec2 pixels = Display::WindowPixels();
    return std::max(pixels.x, pixels.y) >= kLeastPixels &&
           std::hypot(pixels.x, pixels.y) / Display::dotsPerInch >= kLeastInches;
}

void IronSourceAdapter::OnAppPause(bool paused) {
    AdNetwork::Get().SetAppPaused(paused);
}

void IronSourceAdapter::RequestBannerAds() {
    // A loaded banner is kept, so the loop's repeated requests take effect only before the first
    // load or after a failed one.
    if (mBannerLoadState != AdsLoadState::Idle && mBannerLoadState != AdsLoadState::Error) return;
    AdNetwork::Get().LoadBanner(AdapterBannerPosition(mBannerPosition) == BannerPosition::Top);
    mBannerLoadState = AdsLoadState::Downloading;
}

void IronSourceAdapter::RequestInterstitialAds() {
    if (IsInterstitialAvailable() || mInterstitialLoadState == AdsLoadState::Downloading) return;
    // The base's loop waits for as long as this state lasts; a load event ends it, by success or
    // failure.
    mInterstitialLoadState = AdsLoadState::Downloading;
    AdNetwork::Get().Load(AdUnit::Interstitial);
}

void IronSourceAdapter::OnNetworkEvent(Handle<IronSourceAdapter> adapter, Owner owner, AdUnit unit,
                                       AdEvent event) {
    using Self = IronSourceAdapter;
    // Static, because the posted lambda refers to its row after this function has returned.
    static constexpr struct {
        AdUnit unit;
        AdEvent event;
        void (Self::*handler)();
    } kHandlers[]{
        {AdUnit::Rewarded, AdEvent::Opened, &Self::RewardedVideoAdOpenedEvent},
        {AdUnit::Rewarded, AdEvent::Closed, &Self::RewardedVideoAdClosedEvent},
        {AdUnit::Rewarded, AdEvent::Rewarded, &Self::RewardedVideoAdRewardedEvent},
        {AdUnit::Rewarded, AdEvent::ShowFailed, &Self::RewardedVideoAdShowFailedEvent},
        {AdUnit::Rewarded, AdEvent::Clicked, &Self::RewardedVideoAdClickedEvent},
        {AdUnit::Interstitial, AdEvent::Loaded, &Self::InterstitialAdLoadSuccessEvent},
        {AdUnit::Interstitial, AdEvent::LoadFailed, &Self::InterstitialAdLoadFailedEvent},
        {AdUnit::Interstitial, AdEvent::Shown, &Self::InterstitialAdShowSucceededEvent},
        {AdUnit::Interstitial, AdEvent::ShowFailed, &Self::InterstitialAdShowFailedEvent},
        {AdUnit::Interstitial, AdEvent::Clicked, &Self::InterstitialAdClickedEvent},
        {AdUnit::Interstitial, AdEvent::Opened, &Self::InterstitialAdOpenedEvent},
        {AdUnit::Interstitial, AdEvent::Closed, &Self::InterstitialAdClosedEvent},
        {AdUnit::Banner, AdEvent::Loaded, &Self::BannerAdLoadedEvent},
        {AdUnit::Banner, AdEvent::LoadFailed, &Self::BannerAdLoadFailedEvent},
        {AdUnit::Banner, AdEvent::Clicked, &Self::BannerAdClickedEvent},
    };
    // Handled at once on the network's thread: the listener AdsManager sets only writes an atomic
    // flag.
    if (event == AdEvent::Available || event == AdEvent::Unavailable) {
        RewardedVideoAvailabilityChangedEvent(event == AdEvent::Available);
    }
    // An event without a row is ignored, such as Loaded for the rewarded video.
    for (const auto& row : kHandlers) {
        if (row.unit == unit && row.event == event)
            Dispatcher::Post(owner, [adapter, &row] { (*adapter.*row.handler)(); });
    }
}

void IronSourceAdapter::RewardedVideoAvailabilityChangedEvent(bool available) {
    Log::Warning("RewardedVideoAvailabilityChangedEvent {}", Log::TrueOrFalse(available));
    if (*InternalEventOnRewardAdsChanged) (*InternalEventOnRewardAdsChanged)(available);
}

void IronSourceAdapter::RewardedVideoAdOpenedEvent() {
    TrackingManager::I().TrackAdsShow(AdsType::RewardedVideo);
    // The interstitial's mark is raised as well, which keeps its request loop waiting while the
    // video is on screen.
    mInterstitialShowing = mRewardedVideoShowing = true;
    mHaveRewarded = false;
}

void IronSourceAdapter::RewardedVideoAdClosedEvent() {
    // The reward is handed out here, not when it is reported. The mark is passed by value, as
    // EndRewardedVideo clears it first.
    EndRewardedVideo(mHaveRewarded);
    Log::Warning("RewardedVideoAdClosedEvent");
    ReopenGateSoon();
}

void IronSourceAdapter::RewardedVideoAdRewardedEvent() {
    mHaveRewarded = true;
    Log::Warning("RewardedVideoAdRewardedEvent");
}

void IronSourceAdapter::RewardedVideoAdShowFailedEvent() {
    EndRewardedVideo(false);
}

void IronSourceAdapter::RewardedVideoAdClickedEvent() {
    TrackingManager::I().TrackAdsClick(AdsType::RewardedVideo);
}

void IronSourceAdapter::InterstitialAdShowSucceededEvent() {
    TrackingManager::I().TrackAdsShow(AdsType::Interstitial);
}

void IronSourceAdapter::InterstitialAdShowFailedEvent() {
    mInterstitialShowing = false;
    if (const AdCallback callback = std::exchange(mInterstitialEndCallback, nullptr)) callback(false);
    AdsManager::ResumeGame();
}

void IronSourceAdapter::InterstitialAdClickedEvent() {
    TrackingManager::I().TrackAdsClick(AdsType::Interstitial);
}

void IronSourceAdapter::InterstitialAdClosedEvent() {
    mInterstitialLoadState = AdsLoadState::Idle;
    mInterstitialShowing = false;
    if (const AdCallback callback = std::exchange(mInterstitialEndCallback, nullptr)) {
        // Comes before ResumeGame, so that time stays stopped if the callback opens a pop-up.
        callback(true);
        TrackingManager::I().TrackAdsComplete(AdsType::Interstitial, mIntersReason);
    }
    AdsManager::ResumeGame();
    ReopenGateSoon();
}

void IronSourceAdapter::BannerAdLoadedEvent() {
    const bool removed = AdsManager::I().IsAdsRemoved();
    TrackingManager::I().TrackAdsShow(AdsType::Banner);
    mBannerLoadState = AdsLoadState::Loaded;
    Log::Info("BannerAdLoadedEvent");
    Log::Info("BannerAdLoadedEvent - ADs{}", Log::TrueOrFalse(removed));
    Log::Info("mBannerVisibility:{}", Log::TrueOrFalse(mBannerVisibility));
    if (removed) return;
    Log::Info("BannerAdLoadedEvent1");
    // A banner can finish loading before a screen asks for it, or after one has hidden it; it then
    // stays back until ShowAdsBanner.
    if (!mBannerVisibility) return;
    Log::Info("BannerAdLoadedEvent2");
    ShowAdsBanner();
}

void IronSourceAdapter::BannerAdClickedEvent() {
    *GameEventLog::sessionFlag = true;
    TrackingManager::I().TrackAdsClick(AdsType::Banner);
}

void IronSourceAdapter::EndRewardedVideo(bool earned) {
    mInterstitialShowing = mRewardedVideoShowing = mHaveRewarded = false;
    AdsManager::ResumeGame();
    // The member is emptied before the call, because ShowAdsReward turns down a video while it is
    // set, and the callback may ask for one at once.
    if (const AdCallback callback = std::exchange(mVideoRewardCallback, nullptr)) {
        // Tracked before the callback, which could start another video and so replace
        // mRewardReason.
        if (earned) TrackingManager::I().TrackAdsComplete(AdsType::RewardedVideo, mRewardReason);
        callback(earned);
    }
}

void IronSourceAdapter::ReopenGateSoon() {
    constexpr float kDelay = 0.1f;
    // On the real clock, since a pop-up may be holding game time at 0.
    tween::Delay(this, Clock::Real, kDelay, [] {
        *GameEventLog::sessionFlag = true;
        AdsManager::RestartCoolDowns();
    });
}

}  // namespace Kestrum::Ads
