#pragma once

#include "ads/base_ads_adapter.h"

enum class AdUnit;
enum class AdEvent;

namespace Kestrum::Ads {

/// The adapter to the ad network: turns its events into state, callbacks and analytics, on the main thread.
class IronSourceAdapter final : public BaseAdsAdapter {
public:
    /// The configuration must be an IronSourceAdapterConfig that outlives the adapter.
    void Init(const BaseAdapterConfig& config) override;
    void StartAdsThread(const ByAdsType<bool>& status) override;

    void SetBannerPosition(BannerPosition position) override;
    void ShowAdsBanner() override;
    void HideAdsBanner() override;

    bool ShowAdsInterstitial(AdCallback callback, std::string reason) override;
    bool ShowAdsReward(AdCallback callback, std::string reason) override;
    bool IsInterstitialAvailable() const override;
    bool IsRewardedVideoAvailable() const override;

    const IronSourceAdapterConfig& Config() const {
        return static_cast<const IronSourceAdapterConfig&>(*mConfig);
    }

    /// Sets the reward's mark once a video has been on screen for 20 s, for a network that fails to report
    /// it.
    Routine CRAdsRewardInsurance();
    void RewardedVideoAdEndedEvent() { mHaveRewarded = true; }

    /// The network knows two places for a banner: the top and the bottom.
    static BannerPosition AdapterBannerPosition(BannerPosition position);
    static bool IsTablet();

private:
    void OnAppPause(bool paused) override;

    void RequestBannerAds() override;
    void RequestInterstitialAds() override;

    /// These two run on the network's thread.
    static void OnNetworkEvent(Handle<IronSourceAdapter> adapter, Owner owner, AdUnit unit, AdEvent event);
    static void RewardedVideoAvailabilityChangedEvent(bool available);

    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdShowFailedEvent();
    void RewardedVideoAdClickedEvent();

    void InterstitialAdLoadSuccessEvent() { mInterstitialLoadState = AdsLoadState::Loaded; }
    void InterstitialAdLoadFailedEvent() { mInterstitialLoadState = AdsLoadState::Error; }
    void InterstitialAdOpenedEvent() { mInterstitialShowing = true; }
    void InterstitialAdShowSucceededEvent();
    void InterstitialAdShowFailedEvent();
    void InterstitialAdClickedEvent();
    void InterstitialAdClosedEvent();

    void BannerAdLoadedEvent();
    void BannerAdLoadFailedEvent() { mBannerLoadState = AdsLoadState::Error; }
    void BannerAdClickedEvent();

    void EndRewardedVideo(bool earned);
    void ReopenGateSoon();

    AdsLoadState mBannerLoadState = AdsLoadState::Idle;
    AdsLoadState mInterstitialLoadState = AdsLoadState::Idle;
    bool mHaveRewarded = false;
};

}  // namespace Kestrum::Ads
