/*
 * Passes events on to two services. The Firebase back-end logs once its instance exists and marks
 * itself ready from the start-up callback, while the attribution back-end sends straight through
 * and is ready as soon as Init has run.
 */
#include "analytics/analytic.h"

#include "engine/core/log.h"
#include "framework/utility/utility.h"
#include "online/firebase_instance.h"
#include "services/reports/reports.h"

namespace Kestrum::Analytics {

using FirebaseService::FirebaseInstance;

void FirebaseAnalytics::Init(std::span<const std::string>) {
    // Read before the callback is handed over, since that may run on a worker thread and then
    // needs only this stored copy.
    mUDID = Utility::GetUDID();
    // The hub that owns this back-end lives until the workers have stopped.
    FirebaseInstance::ChecAndTryInit([this] {
        AnalyticsService::SetUserId(mUDID);
        AnalyticsService::SetCollecting(true);
        AnalyticsService::LogEvent("login");
        InitSuccess = true;
    });
}

void FirebaseAnalytics::TrackEvent(std::string_view eventName, const EventParameters& parameters) {
    if (FirebaseInstance::HasInstance()) AnalyticsService::LogEvent(eventName, parameters);
}

void AppsFlyerAnalytics::TrackEvent(std::string_view eventName, const EventParameters& parameters) {
    Log::Warning("--AF tracking: {}", eventName);
    AttributionService::SendEvent(eventName, parameters);
}

std::string AppsFlyerAnalytics::UDID() const {
    // Before Init the flag is false, so the service is not asked at all.
    return InitSuccess ? AttributionService::InstallId() : std::string();
}

void AppsFlyerAnalytics::OnFirebaseMessagingTokenReceived(std::string_view token) {
    AttributionService::SetUninstallToken(token);
}

}  // namespace Kestrum::Analytics
