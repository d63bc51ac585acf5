#pragma once

#include <atomic>

#include "ads/adapter_config.h"
#include "ads/ads_type.h"
#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "framework/singleton.h"

namespace Kestrum::Ads {

class IronSourceAdapter;

/// The only door to advertising. Survives scene loads; a callback handed to it is dropped with the scene that
/// handed it in. A `reason` is the placement, as analytics know it.
class AdsManager : public SingletonMono<AdsManager> {
public:
    static inline PerRun<Event<bool>> EventOnBannerAdsChanged;
    static inline PerRun<bool> IsBannerReady;

    /// Starts the ad network, once, and the request loops.
    void InitInit();
    void Init();

    /// Shows the busy overlay with `content` for a moment, then an interstitial. The callback comes exactly
    /// once, and before this returns when the ad is refused. `force` passes over the remote switch.
    void ShowInterstitial(AdCallback callback, std::string reason, bool showLoading = false,
                          std::string_view content = "LOADING...", bool force = false);
    bool ShowInterstitial01(AdCallback callback, std::string reason, bool showLoading);
    /// The callback does not come when the video does not start.
    void ShowRewardVideo(AdCallback callback, std::string reason);

    bool IsRewardAvailable() const { return _Adapter && isRewardedVideoAvailable; }
    bool IsInterstitialAvailabie() const;
    bool IsRewardShowing() const;

    bool IsAdsRemoved() const;
    void PurchaseRemoveAds();

    void ShowBanner();
    /// Waits until `IsBannerReady` is set, then shows the banner.
    Routine C_ShowBanner();
    void HideBanner();
    void SetBannerPosition(BannerPosition position);

    const IronSourceAdapterConfig& CurrentConfig() const { return _Config; }

    /// Stops the game's sound and time.
    static void PauseGameAtBackground();
    /// Lets sound run again, and time too unless a pop-up is open. Does nothing while an ad is on screen.
    static void ResumeGame();
    static void RestartCoolDowns();

private:
    void OnCreate() override;

    void StartRequestLoops();

    std::atomic<bool> isRewardedVideoAvailable = false;
    IronSourceAdapterConfig _Config;
    BannerPosition _DefaultBannerPosition = BannerPosition::Bottom;
    IronSourceAdapter* _Adapter = nullptr;
};

}  // namespace Kestrum::Ads

using Kestrum::Ads::AdsManager;
