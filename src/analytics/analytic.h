#pragma once

#include <atomic>
#include <span>
#include <string>
#include <string_view>

#include "services/reports/journal.h"

namespace Kestrum::Analytics {

/// One place that events can be sent to.
class IAnalytic {
public:
    virtual ~IAnalytic() = default;

    /// May be set on a worker thread.
    std::atomic<bool> InitSuccess = false;

    virtual void Init(std::span<const std::string> args) = 0;
    virtual void TrackEvent(std::string_view eventName, const EventParameters& parameters = {}) = 0;
};

/// The backend's analytics. Events are dropped until the start-up gate has opened.
class FirebaseAnalytics final : public IAnalytic {
public:
    void Init(std::span<const std::string> args) override;
    void TrackEvent(std::string_view eventName, const EventParameters& parameters = {}) override;

private:
    std::string mUDID;
};

/// The attribution service, which the app starts by itself.
class AppsFlyerAnalytics final : public IAnalytic {
public:
    void Init(std::span<const std::string>) override { InitSuccess = true; }
    void TrackEvent(std::string_view eventName, const EventParameters& parameters = {}) override;

    /// The service's id of this install; empty while there is none.
    std::string UDID() const;
    void OnFirebaseMessagingTokenReceived(std::string_view token);
};

}  // namespace Kestrum::Analytics
