#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "framework/singleton.h"

namespace Kestrum {

/// A clock that follows public time services, so that changing the device's clock does not move it. It asks
/// them only while its request routine runs, which this game never starts.
class TimeServer final : public ManualSingletonMono<TimeServer> {
public:
    /// A time service, and how to read its JSON answer.
    struct TimerServerFormat {
        /// Seconds or ticks since 1970, or ticks since 1601.
        enum class TimeTypeFormat { Second, Tick, FileTime };

        std::string ServerURL;
        std::string TimeField;
        TimeTypeFormat SecondTypeFormat;

        /// Empty unless the field holds a whole number that lies within the calendar.
        std::optional<DateTime> Read(const std::string& answer) const;
    };

    /// Whether a service has ever answered.
    bool IsServerTime() const { return mIsServerTime; }
    /// In UTC. Until a service has answered, it counts from 1970 at the app's start.
    DateTime CurrentDateTime() const;

private:
    friend class TimeServerTest;

    void OnCreate() override;
    void OnFrame() override;

    /// Asks again and again, moving on to the next service whenever one fails.
    Routine CRRequestServerTime();
    /// Takes in a request's outcome, and returns the game seconds to wait before the next.
    double Record(std::optional<DateTime> time);

    std::vector<TimerServerFormat> mServerInfo;
    std::size_t mCurrentServerIndex = 0;
    /// Whether the last request was answered.
    bool mIsTimeUpdated = false;
    bool mIsServerTime = false;
    /// The services' seconds since 1970, less the app's real seconds since its start.
    double mOffsetTime = 0;
    DateTime mBeginDefaultTime = DateTime::FromUnixTime({});
    /// The time of the last answer.
    DateTime _CurrentDateTime;
};

}  // namespace Kestrum
