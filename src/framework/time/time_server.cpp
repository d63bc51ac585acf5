/*
 * Keeps a clock as the offset between a service's time and the app's own running time. The request
 * routine downloads an answer, `Read` turns it into a date, and `Record` stores the offset or
 * moves on to the next service. `CurrentDateTime` adds the running time back, so it goes on
 * between requests. `OnCreate` has to fill the list before the routine starts, since an empty list
 * ends it at once.
 */
#include "framework/time/time_server.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/net/download.h"
#include "framework/utility/utility.h"
#include "services/settings.h"

namespace Kestrum {
namespace {

using Seconds = std::chrono::duration<double>;
using Unit = TimeServer::TimerServerFormat::TimeTypeFormat;

/// In game seconds.
constexpr double kRefreshWait = 300;
constexpr double kNextServiceWait = 5;
constexpr double kAllFailedWait = 30;
constexpr double kOfflineWait = 30;

}  // namespace

std::optional<DateTime> TimeServer::TimerServerFormat::Read(const std::string& answer) const {
    const auto json = nlohmann::ordered_json::parse(answer, nullptr, false);
    // Unreadable text parses to a discarded value instead of throwing. For that, and for anything
    // but an object, `contains` is false.
    if (!json.contains(TimeField)) return std::nullopt;
    const auto& value = json[TimeField];
    if (!value.is_number_integer() || (SecondTypeFormat == Unit::FileTime && value < 0)) return std::nullopt;

    const DateTime epoch(SecondTypeFormat == Unit::FileTime ? 1601 : 1970, 1, 1);
    const std::int64_t unitTicks = SecondTypeFormat == Unit::Second ? TimeSpan::period::den : 1;
    // Beyond every date of the calendar, yet short of overflowing the sum below.
    constexpr double kMostTicks = 4e18;
    // Tested in floating point, because the integer product could itself overflow. This also
    // refuses a number too large for a signed 64-bit integer before it is read as one.
    if (std::abs(value.get<double>()) * static_cast<double>(unitTicks) > kMostTicks) return std::nullopt;
    return DateTime::FromTicks(epoch.Ticks() + value.get<std::int64_t>() * unitTicks, DateTime::Kind::Utc);
}

DateTime TimeServer::CurrentDateTime() const {
    return mBeginDefaultTime + std::chrono::round<TimeSpan>(Seconds(mOffsetTime + Time::RealTotal()));
}

void TimeServer::OnCreate() {
    ManualSingletonMono::OnCreate();
    const auto& services = Settings::Get().time;
    const std::string zoneQuery = fmt::format("key={}&format=json&by=zone&zone={}", net::Escape(services.key),
                                              net::Escape(services.zone));
    mServerInfo = {
        {services.worldTime + "/api/ip", "unixtime", Unit::Second},
        {services.worldClock + "/api/json/utc/now", "currentFileTime", Unit::FileTime},
        {services.timeZoneDatabase + "/v2.1/get-time-zone?" + zoneQuery, "timestamp", Unit::Second},
    };
}

void TimeServer::OnFrame() {
    if (!mIsServerTime) return;
    const DateTime now = CurrentDateTime();
    Log::Info("{:04}-{:02}-{:02} {:%T}", now.Year(), now.Month(), now.Day(),
              std::chrono::floor<std::chrono::seconds>(now.TimeOfDay()));
}

Routine TimeServer::CRRequestServerTime() {
    while (mCurrentServerIndex < mServerInfo.size()) {
        // Offline, the index stays as it is, and the same service is tried after the wait.
        double wait = kOfflineWait;
        if (Utility::HasInternet()) {
            const TimerServerFormat service = mServerInfo[mCurrentServerIndex];
            const net::Download download(service.ServerURL);
            while (!download.IsDone()) co_await NextFrame();
            wait = Record(service.Read(download.GetAnswer().text));
        }
        co_await GameSeconds(wait);
    }
}

double TimeServer::Record(std::optional<DateTime> time) {
    mIsTimeUpdated = time.has_value();
    if (!time) {
        // With three services, a failure at index 0 moves on to 1 and waits 5 seconds, while one
        // at index 2 wraps to 0 and waits 30.
        mCurrentServerIndex = (mCurrentServerIndex + 1) % mServerInfo.size();
        return mCurrentServerIndex == 0 ? kAllFailedWait : kNextServiceWait;
    }
    _CurrentDateTime = *time;
    mIsServerTime = true;
    // An answer of 1000 seconds after 1970, taken at 40 seconds of running time, stores 960. At 50
    // seconds the clock then reads 1010.
    mOffsetTime = Seconds(*time - mBeginDefaultTime).count() - Time::RealTotal();
    return kRefreshWait;
}

}  // namespace Kestrum
