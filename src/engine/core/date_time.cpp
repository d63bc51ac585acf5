/*
 * Stores a date as ticks since the start of year 1 together with a kind, and works out the
 * calendar parts from the ticks on request. The constructor clamps its parts and operator+ its
 * sum, so a value stays between the first tick of year 1 and the last of year 9999. FromTicks and
 * FromPacked instead return nothing for ticks outside that range.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "engine/core/host.h"

namespace chrono = std::chrono;

namespace {

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(kFirstYear) / 1 / 1;
constexpr std::int64_t kLastTick =
    TimeSpan(chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kFirstDay).count() - 1;
constexpr int kKindShift = 62;
constexpr std::array<std::string_view, 12> kMonthNames{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};

}  // namespace

DateTime::DateTime(int year, int month, int day, Kind kind) : _kind(kind) {
    year = std::clamp(year, kFirstYear, kLastYear);
    month = std::clamp(month, 1, 12);
    // Comes last, as the length of the month depends on the clamped year and month: 31 February
    // 2023 becomes the 28th.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    _ticks = TimeSpan(chrono::sys_days(chrono::year(year) / month / day) - kFirstDay).count();
}

DateTime DateTime::UtcNow() {
    return Host::Current().UtcNow();
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks, Kind kind) {
    if (ticks < 0 || ticks > kLastTick) return std::nullopt;
    return DateTime(kFirstYear, 1, 1, kind) + TimeSpan(ticks);
}

std::optional<DateTime> DateTime::FromPacked(std::int64_t packed) {
    // The unsigned shift keeps a set top bit from spreading, and a kind beyond Local is read as
    // Local.
    const auto kind =
        std::min(static_cast<Kind>(static_cast<std::uint64_t>(packed) >> kKindShift), Kind::Local);
    return FromTicks(packed & ((std::int64_t{1} << kKindShift) - 1), kind);
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) {
    return DateTime(1970, 1, 1, Kind::Utc) + sinceEpoch;
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

std::int64_t DateTime::Packed() const {
    return _ticks | static_cast<std::int64_t>(_kind) << kKindShift;
}

TimeSpan DateTime::UnixTime() const {
    return *this - FromUnixTime({});
}

int DateTime::Year() const {
    return int{chrono::year_month_day(CalendarDay()).year()};
}
int DateTime::Month() const {
    return static_cast<int>(unsigned{chrono::year_month_day(CalendarDay()).month()});
}
int DateTime::Day() const {
    return static_cast<int>(unsigned{chrono::year_month_day(CalendarDay()).day()});
}
chrono::weekday DateTime::Weekday() const {
    return CalendarDay();
}
std::string_view DateTime::MonthName() const {
    return kMonthNames[Month() - 1];
}

DateTime DateTime::Date() const {
    return *this - TimeSpan(_ticks) % chrono::days(1);
}

DateTime DateTime::ToLocal() const {
    // Rounds down, so that a time before 1970 with a fraction falls in the right second. Only the
    // offset comes from the system, so the fraction survives in the result.
    const std::time_t seconds = chrono::floor<chrono::seconds>(UnixTime()).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    DateTime result = *this + chrono::seconds(local.tm_gmtoff);
    result._kind = Kind::Local;
    return result;
}

DateTime DateTime::AddMonths(int months) const {
    // Months are counted from year 0, in 64 bits against overflow. 31 January 2023 plus 1 gives
    // 2023 * 12 + 0 + 1 = 24277, so year 2023, month 2, and the constructor cuts the day to 28.
    const auto index = static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{Year() * 12 + Month() - 1} + months, kFirstYear * 12, kLastYear * 12 + 11));
    return DateTime(index / 12, index % 12 + 1, Day(), _kind) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime result = *this;
    // Limits the span before adding it, so the sum cannot overflow.
    result._ticks += std::clamp(span.count(), -_ticks, kLastTick - _ticks);
    return result;
}

chrono::sys_days DateTime::CalendarDay() const {
    return kFirstDay + chrono::floor<chrono::days>(TimeSpan(_ticks));
}
