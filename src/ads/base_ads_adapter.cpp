/*
 * Runs a coroutine for each ad format that keeps asking for ads, and holds the callback and reason
 * of the ad being shown. StartAdsThread switches the coroutines through mAdsEnable; each waits
 * while its format has or shows an ad, calls the virtual request, and waits out the download. Init
 * has to come first, since the delays are read from the configuration.
 */
#include "ads/base_ads_adapter.h"

namespace Kestrum::Ads {
namespace {

constexpr Wait kShortWait = RealSeconds(2);
constexpr Wait kLongWait = RealSeconds(6);
/// Each format starts this much later than the one before it.
constexpr double kStagger = 2;

}  // namespace

void BaseAdsAdapter::Init(const BaseAdapterConfig& config) {
    mConfig = &config;
}

void BaseAdsAdapter::StartAdsThread(const ByAdsType<bool>& status) {
    if (!mConfig) return;
    for (const AdsType type : {AdsType::Banner, AdsType::Interstitial, AdsType::RewardedVideo}) {
        // Stores the new state and skips a format that already had it. Going from {true, true,
        // true} to {false, false, true} stops the first two loops and leaves the third alone.
        if (std::exchange(mAdsEnable[type], status[type]) == status[type]) continue;
        mAdsThreadHolder[type].Stop();
        if (status[type]) mAdsThreadHolder[type] = Run(CRAutoRequestThread(type));
    }
}

bool BaseAdsAdapter::ShowAdsInterstitial(AdCallback callback, std::string reason) {
    mInterstitialEndCallback = std::move(callback);
    mIntersReason = std::move(reason);
    return false;
}

bool BaseAdsAdapter::ShowAdsReward(AdCallback callback, std::string reason) {
    mVideoRewardCallback = std::move(callback);
    mRewardReason = std::move(reason);
    return false;
}

void BaseAdsAdapter::AddRewardCallback(AdCallback callback) {
    // The old callback is moved into the new one before the assignment replaces it, so it still
    // runs, and runs first.
    mVideoRewardCallback = [earlier = std::move(mVideoRewardCallback),
                            callback = std::move(callback)](bool earned) {
        if (earlier) earlier(earned);
        callback(earned);
    };
}

Routine BaseAdsAdapter::CRAutoRequestThread(AdsType type) {
    if (type != AdsType::RewardedVideo) {
        // With a first delay of 10 s, the banner starts after 10 s and the interstitial after 12
        // s.
        const Wait firstDelay = RealSeconds(mConfig->AdsFirstDelayTime + kStagger * static_cast<int>(type));
        co_await firstDelay;
    }
    while (mAdsEnable[type]) {
        const auto passBegan = Time::Frame();
        while (HasAdOrShowsOne(type)) co_await kShortWait;
        Request(type);
        while (LoadState(type) == AdsLoadState::Downloading) co_await kShortWait;
        // LoadState gives Idle for a banner even while it loads, so banners are paced by time
        // alone: 6 s here and 2 s below.
        if (type == AdsType::Banner || LoadState(type) == AdsLoadState::Error) co_await kLongWait;

        // A pass in which nothing waited must still yield, or the loop would spin within one
        // frame. An interstitial that has already waited skips the extra 2 s, so a failed one is
        // retried after 6 s.
        const bool slept = type == AdsType::Interstitial && Time::Frame() != passBegan;
        if (!slept) co_await kShortWait;
    }
}

bool BaseAdsAdapter::HasAdOrShowsOne(AdsType type) const {
    if (type == AdsType::Interstitial) return mInterstitialShowing || IsInterstitialAvailable();
    return type == AdsType::RewardedVideo && (mRewardedVideoShowing || IsRewardedVideoAvailable());
}

void BaseAdsAdapter::Request(AdsType type) {
    constexpr ByAdsType<void (BaseAdsAdapter::*)()> kRequests{&BaseAdsAdapter::RequestBannerAds,
                                                              &BaseAdsAdapter::RequestInterstitialAds,
                                                              &BaseAdsAdapter::RequestRewardAds};
    (this->*kRequests[type])();
}

BaseAdsAdapter::AdsLoadState BaseAdsAdapter::LoadState(AdsType type) const {
    if (type == AdsType::Banner) return AdsLoadState::Idle;
    return type == AdsType::Interstitial ? InterstitialLoadState() : RewardedVideoLoadState();
}

}  // namespace Kestrum::Ads
