/*
 * Fans events out to two lists of back-ends and turns stored ad counters into milestone events.
 * InitTracking fills the lists when the object is created, and OnStart then subscribes to
 * confirmed orders. Callers' events go through TrackEvent to the main list, and to the limited
 * list as well when their name is registered. Purchases confirmed by the store skip both lists and
 * go to the attribution service directly.
 */
#include "analytics/tracking_manager.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/per_run.h"
#include "engine/storage/prefs.h"
#include "services/reports/reports.h"
#include "services/secret_text.h"
#include "services/settings.h"
#include "services/store/store.h"

namespace Kestrum::Analytics {
namespace {

using Ads::AdsType;

constexpr std::array kClickMilestones{1, 5, 8, 10, 15, 20, 25, 30};
constexpr int kLastViewMilestone = 35;
constexpr int kLastRewardMilestone = 40;

PerRun<TrackingManager::LimitedEvents> LimitedEventList;

// True for 5, 10, 15 and so on up to and including last. Zero has to be ruled out by hand because
// 0 % 5 is 0, and banners pass 0 as their count.
bool IsViewMilestone(std::int64_t views, int last) {
    constexpr int kStep = 5;
    return views > 0 && views <= last && views % kStep == 0;
}

// The array is indexed by the enum's value, so its order must follow AdsType. A value past the end
// makes at() throw std::out_of_range.
std::string AdEventName(AdsType type, std::string_view what) {
    constexpr std::array kFormats{"BANNER", "INTERSTITIAL", "REWARD"};
    return fmt::format("ADS_{}_{}", kFormats.at(static_cast<std::size_t>(type)), what);
}

void ReportPurchase(const std::string& productId) {
    const Product& product = *Settings::Get().ProductById(productId);
    AttributionService::SendEvent(
        "af_purchase",
        {{"af_currency", product.currency}, {"af_revenue", product.price}, {"af_quantity", "1"}});
    AttributionService::SendEvent("x_purchase");
    Log::Warning("---AF IAP: {0} {1}", product.price, product.currency);
}

}  // namespace

void TrackingManager::SetLimitedEventList(LimitedEvents input) {
    *LimitedEventList = std::move(input);
}

void TrackingManager::TrackEvent(std::string_view eventName, EventParameters parameters) {
    // Only the presence of the name counts; the bool stored with it is not read. The limited list
    // is served before the id is appended, so its copy goes without "appsflyer_id".
    if (LimitedEventList->contains(eventName)) TrackLimitedEvent(eventName, parameters);
    if (!AppsflyerID.empty()) parameters.emplace_back("appsflyer_id", AppsflyerID);
    for (const auto& backEnd : Analytics) backEnd->TrackEvent(eventName, parameters);
}

void TrackingManager::TrackEvent(std::string_view eventName, std::string Key, std::string value) {
    TrackEvent(eventName, {{std::move(Key), std::move(value)}});
}

void TrackingManager::TrackLimitedEvent(std::string_view eventName, const EventParameters& parameters) {
    for (const auto& backEnd : LimitedAnalytics) backEnd->TrackEvent(eventName, parameters);
}

void TrackingManager::TrackAdsShow(AdsType adsType) {
    const bool rewarded = adsType == AdsType::RewardedVideo;
    TrackEvent(AdEventName(adsType, "SHOW"));
    // Banners have no counter. Their 0 fails the per-type milestone check below.
    const int ofThisType =
        adsType == AdsType::Banner ? 0 : Prefs::Increment(rewarded ? rewardAdView : interAdView);
    TrackLimitedEvent("af_ad_view", {{"af_adrev_ad_type", NameOf(adsType)}});

    // Both counters are read after the increment, so this view is included: 3 interstitials and 2
    // rewarded ads give 5, which sends "ad_view_5" and "ad_views_5". Adding in 64 bits keeps two
    // large ints from overflowing.
    const std::int64_t total = std::int64_t{Prefs::GetInt(interAdView)} + Prefs::GetInt(rewardAdView);
    if (IsViewMilestone(total, kLastViewMilestone)) {
        TrackEvent(fmt::format("ad_view_{}", total));
        TrackLimitedEvent(fmt::format("ad_views_{}", total));
    }
    if (IsViewMilestone(ofThisType, rewarded ? kLastRewardMilestone : kLastViewMilestone)) {
        const std::string milestone =
            fmt::format("{}{}", rewarded ? "ad_views_reward_" : "ad_views_inters_", ofThisType);
        TrackEvent(milestone);
        TrackLimitedEvent(milestone);
    }
}

void TrackingManager::TrackAdsClick(AdsType adsType) {
    // One counter serves all ad types. The fifth click adds "ad_clicks_5", the sixth adds nothing,
    // and after the thirtieth no milestone follows.
    const int clicks = Prefs::Increment(adClicks);
    if (std::ranges::count(kClickMilestones, clicks) > 0) TrackEvent(fmt::format("ad_clicks_{}", clicks));
    TrackEvent(AdEventName(adsType, "CLICK"));
    TrackLimitedEvent("af_ad_click", {{"af_adrev_ad_type", NameOf(adsType)}});
}

void TrackingManager::TrackAdsComplete(AdsType adsType, const std::string& reason) {
    TrackEvent(AdEventName(adsType, "COMPLETE"), "location", reason);
    TrackLimitedEvent("ad_complete", {{"ad_type", NameOf(adsType)}});
}

void TrackingManager::TrackIAPPurchase(const std::string& packageId, const std::string& receipt,
                                       bool /*validated*/, const std::string& location) {
    EventParameters parameters{{"packageId", packageId}};
    if (receipt.empty()) {
        Log::Info("Receipt not found");
    } else {
        Log::Info("Receipt: {}", MaskSecret(receipt));
        // Analytics end up in a plain file, which is no better a place for a receipt than the log.
        parameters.emplace_back("receipt", MaskSecret(receipt));
    }
    parameters.emplace_back("location", location);
    TrackEvent("IAP_SUCCESS", std::move(parameters));
}

const std::string& TrackingManager::AppflyerKey() const {
    return Settings::Get().attribution.key;
}

const std::string& TrackingManager::AppflyerAppId() const {
    return Settings::Get().attribution.appId;
}

void TrackingManager::OnCreate() {
    InitTracking();
    GetObject().Survive();
}

void TrackingManager::OnStart() {
    Store::Get().OrderConfirmed.Add(this, ReportPurchase);
}

void TrackingManager::InitTracking() {
    // Init has to come before UDID(), which returns an empty string until the flag is set, and the
    // id has to be read before the pointer is moved into the list. StartApp has started the
    // service itself by then, because it does so before loading a scene.
    auto attribution = std::make_unique<AppsFlyerAnalytics>();
    attribution->Init(std::array{AppflyerKey(), AppflyerAppId()});
    AppsflyerID = attribution->UDID();
    LimitedAnalytics.push_back(std::move(attribution));
    Analytics.emplace_back(std::make_unique<FirebaseAnalytics>())->Init({});
}

}  // namespace Kestrum::Analytics
