#pragma once

#include "ads/adapter_config.h"
#include "ads/ads_type.h"
#include "engine/core/component.h"
#include "engine/core/per_run.h"

namespace Kestrum::Ads {

/// What every adapter to an ad network shares: the request loop of each format, and the ad that is showing.
class BaseAdsAdapter : public Component {
public:
    enum class AdsLoadState { Idle, Downloading, Loaded, Error };

    /// The rewarded video became available, or stopped being so. Called on the network's thread, so it is
    /// set before the network starts.
    static inline PerRun<std::function<void(bool)>> InternalEventOnRewardAdsChanged;

    virtual void Init(const BaseAdapterConfig& config);
    /// Starts and stops the formats' request loops to match.
    virtual void StartAdsThread(const ByAdsType<bool>& status);

    virtual void SetBannerPosition(BannerPosition position) { mBannerPosition = position; }
    virtual void ShowAdsBanner() { mBannerVisibility = true; }
    virtual void HideAdsBanner() { mBannerVisibility = false; }

    /// Each says whether the ad has started. The base only keeps the callback and the reason.
    virtual bool ShowAdsInterstitial(AdCallback callback, std::string reason);
    virtual bool ShowAdsReward(AdCallback callback, std::string reason);

    virtual bool IsInterstitialAvailable() const { return false; }
    virtual AdsLoadState InterstitialLoadState() const { return AdsLoadState::Idle; }
    virtual bool IsRewardedVideoAvailable() const { return false; }
    virtual AdsLoadState RewardedVideoLoadState() const { return AdsLoadState::Idle; }

    void ResetRewardReason() { mRewardReason.clear(); }
    void ResetIntersReason() { mIntersReason.clear(); }
    /// One more callback for the video that is showing.
    void AddRewardCallback(AdCallback callback);

    bool RewardedVideoShowing() const { return mRewardedVideoShowing; }
    bool& MBannerVisibility() { return mBannerVisibility; }

protected:
    virtual void RequestBannerAds() {}
    virtual void RequestInterstitialAds() {}
    virtual void RequestRewardAds() {}

    const BaseAdapterConfig* mConfig = nullptr;
    BannerPosition mBannerPosition = BannerPosition::Bottom;
    ByAdsType<bool> mAdsEnable{};
    bool mBannerVisibility = false;
    AdCallback mVideoRewardCallback;
    AdCallback mInterstitialEndCallback;
    std::string mIntersReason;
    std::string mRewardReason;
    bool mInterstitialShowing = false;
    bool mRewardedVideoShowing = false;

private:
    Routine CRAutoRequestThread(AdsType type);

    bool HasAdOrShowsOne(AdsType type) const;
    void Request(AdsType type);
    AdsLoadState LoadState(AdsType type) const;

    ByAdsType<RoutineId> mAdsThreadHolder;
};

}  // namespace Kestrum::Ads
