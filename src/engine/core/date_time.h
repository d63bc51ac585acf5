#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

/// A length of time in ticks of 100 ns. Any std::chrono duration down to microseconds converts to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A moment from year 1 to year 9999, as ticks since 0001-01-01 00:00, with a note of the clock that it was
/// read from. Comparison looks at the ticks alone. Arithmetic stops at the calendar's ends.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    /// The calendar's first moment.
    DateTime() = default;
    /// Midnight of a date. Numbers outside the calendar or the month are clamped.
    DateTime(int year, int month, int day, Kind kind = Kind::Unspecified);

    /// The host's calendar: now in UTC, now on the device's clock, and the device's date.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocal(); }
    static DateTime Today() { return Now().Date(); }

    /// Empty when the value lies outside the calendar.
    static std::optional<DateTime> FromTicks(std::int64_t ticks, Kind kind = Kind::Unspecified);
    static std::optional<DateTime> FromPacked(std::int64_t packed);
    static DateTime FromUnixTime(TimeSpan sinceEpoch);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return _ticks; }
    Kind GetKind() const { return _kind; }
    /// The ticks with the kind in the top two bits: the form in which stamps are stored.
    std::int64_t Packed() const;
    TimeSpan UnixTime() const;

    int Year() const;
    int Month() const;
    int Day() const;
    std::chrono::weekday Weekday() const;
    /// In English, whatever the device's language.
    std::string_view MonthName() const;
    /// Midnight of the same day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }

    /// The same moment on the device's clock. Takes this one to be UTC.
    DateTime ToLocal() const;
    /// Keeps the time of day, and the day as far as the new month has it.
    DateTime AddMonths(int months) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    bool operator==(DateTime other) const { return _ticks == other._ticks; }
    auto operator<=>(DateTime other) const { return _ticks <=> other._ticks; }

private:
    std::chrono::sys_days CalendarDay() const;

    std::int64_t _ticks = 0;
    Kind _kind = Kind::Unspecified;
};
