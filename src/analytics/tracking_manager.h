#pragma once

#include <map>
#include <memory>
#include <vector>

#include "ads/ads_type.h"
#include "analytics/analytic.h"
#include "framework/singleton.h"

namespace Kestrum::Analytics {

/// The one way in for analytics events. It also counts the ads seen and reports the store's purchases.
/// Survives scene loads.
class TrackingManager : public SingletonMono<TrackingManager> {
public:
    using LimitedEvents = std::map<std::string, bool, std::less<>>;

    static constexpr std::string_view interAdView = "InterAdView";
    static constexpr std::string_view rewardAdView = "RewardAdView";
    static constexpr std::string_view adClicks = "AdClicks";

    /// Names the events that also go to the limited list.
    static void SetLimitedEventList(LimitedEvents input);

    /// Sends to the main list, with the attribution id added.
    void TrackEvent(std::string_view eventName, EventParameters parameters = {});
    void TrackEvent(std::string_view eventName, std::string Key, std::string value);
    /// Sends to the limited list only.
    void TrackLimitedEvent(std::string_view eventName, const EventParameters& parameters = {});

    void TrackAdsShow(Ads::AdsType adsType);
    void TrackAdsClick(Ads::AdsType adsType);
    void TrackAdsComplete(Ads::AdsType adsType, const std::string& reason);
    void TrackIAPPurchase(const std::string& packageId, const std::string& receipt, bool validated,
                          const std::string& location);

    const std::string& AppflyerKey() const;
    const std::string& AppflyerAppId() const;

private:
    void OnCreate() override;
    void OnStart() override;

    void InitTracking();

    std::vector<std::unique_ptr<IAnalytic>> Analytics;
    std::vector<std::unique_ptr<IAnalytic>> LimitedAnalytics;
    std::string AppsflyerID;
};

}  // namespace Kestrum::Analytics

using Kestrum::Analytics::TrackingManager;
