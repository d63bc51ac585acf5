/*
 * Pins down the numbers that stored dates consist of, the limits of date arithmetic and the change
 * to local time.
 */
#include "engine/core/date_time.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(DateTime, TicksAndPackedFormAreThoseThatSavesHold) {
    const DateTime moment = DateTime(2000, 1, 1, DateTime::Kind::Utc) + 1s;
    // A tick is 100 nanoseconds, so the added second is the 10,000,000 near the end.
    EXPECT_EQ(moment.Ticks(), 630822816010000000);
    // The ticks plus 2 to the power of 62, the bit that marks UTC.
    EXPECT_EQ(moment.Packed(), 5242508834437387904);
    EXPECT_EQ(DateTime::FromPacked(moment.Packed()), moment);
    EXPECT_EQ(DateTime::FromPacked(moment.Packed())->GetKind(), DateTime::Kind::Utc);
    EXPECT_EQ(moment.Weekday(), std::chrono::Saturday);

    EXPECT_FALSE(DateTime::FromTicks(-1));
    EXPECT_FALSE(DateTime::FromPacked(INT64_MAX));
}

TEST(DateTime, ArithmeticKeepsToTheCalendar) {
    EXPECT_EQ((DateTime(2024, 1, 31) + 5h).AddMonths(1), DateTime(2024, 2, 29) + 5h);
    EXPECT_EQ(DateTime(2025, 1, 15).AddMonths(-1), DateTime(2024, 12, 15));
    // Results beyond either end of the calendar stop there instead of wrapping round.
    EXPECT_EQ(DateTime() - 24h, DateTime());
    EXPECT_EQ((DateTime(9999, 12, 31) + TimeSpan::max()).Year(), 9999);
    EXPECT_EQ(DateTime(-5, 99, 99), DateTime(1, 12, 31));
}

TEST(DateTime, LocalTimeFollowsTheZone) {
    const DateTime utc = DateTime(2025, 1, 1, DateTime::Kind::Utc) + 2h;
    for (const auto& [zone, local] :
         {std::pair{"WEST8", DateTime(2024, 12, 31) + 18h}, {"EAST-13", DateTime(2025, 1, 1) + 15h}}) {
        // POSIX zones count westward, so WEST8 is UTC-8 and 02:00 becomes 18:00 the day before.
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_EQ(utc.ToLocal(), local) << zone;
    }
    unsetenv("TZ");
    tzset();
}
