/*
 * Keeps a time stamp under each key as the decimal text of a packed DateTime, and answers
 * questions about the time since. The queries read it through Stamp, so a missing and an
 * unreadable stamp take the same path.
 */
#include "game/data/time_from_event_helper.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/storage/prefs.h"

namespace TimeFromEventHelper {
namespace {

using namespace std::chrono_literals;

// The number has to fill the whole text: "12x" stops at the x and gives nothing, as does an empty
// text.
std::optional<DateTime> Stamp(std::string_view key) {
    const std::string text = Prefs::GetText(key);
    const char* end = text.data() + text.size();
    std::int64_t packed = 0;
    const auto [last, error] = std::from_chars(text.data(), end, packed);
    return error == std::errc() && last == end ? DateTime::FromPacked(packed) : std::nullopt;
}

}  // namespace

DateTime Now() {
    return DateTime::UtcNow();
}

void OnEventExecute(std::string_view key) {
    Prefs::SetText(key, std::to_string(Now().Packed()));
}

bool HasStamp(std::string_view key) {
    return Stamp(key).has_value();
}

DateTime GetDateTimeExecuteEvent(std::string_view key) {
    return Stamp(key).value_or(DateTime());
}

DateTime TimeExecuteEvent(std::string_view key) {
    return GetDateTimeExecuteEvent(key);
}

TimeSpan TimeFromEvent(std::string_view key) {
    const auto stamp = Stamp(key);
    return stamp ? Now() - *stamp : TimeSpan::zero();
}

TimeSpan TimeToNewDay(std::string_view key) {
    const auto stamp = Stamp(key);
    if (!stamp) return TimeSpan::zero();
    const DateTime lastSecond = stamp->Date() + (24h - 1s);
    // The offset moves the end of the day from the device's clock to UTC: two hours ahead of UTC,
    // 23:59:59 becomes 21:59:59. Once that moment is over, the result is negative.
    const TimeSpan zoneOffset = lastSecond.ToLocal() - lastSecond;
    return lastSecond - zoneOffset - Now();
}

bool MeetConditionToExecuteNextEvent(std::string_view key, int waitingHours) {
    const TimeSpan passed = TimeFromEvent(key);
    // Only full hours count: after 1 h 59 min a wait of 2 is not over. Rounding down also makes
    // half an hour before the stamp -1, not 0.
    return passed == TimeSpan::zero() ||
           std::chrono::floor<std::chrono::hours>(passed).count() >= waitingHours;
}

bool MeetConditionToExecuteNextEvent(std::string_view key, const std::function<void()>& onSkip) {
    const auto stamp = Stamp(key);
    if (!stamp) return true;
    const DateTime today = Now().Date();
    // Also false when the clock has been set back to before the stamp's day.
    if (today <= stamp->Date()) return false;
    // New Year's Day follows any New Year's Eve, of whatever year.
    const DateTime next = stamp->Date() + 24h;
    const auto isNewYear = [](DateTime day) { return day.Month() == 1 && day.Day() == 1; };
    if (onSkip && today != next && !(isNewYear(next) && isNewYear(today))) onSkip();
    return true;
}

}  // namespace TimeFromEventHelper
