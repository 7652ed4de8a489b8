// The framework's time helpers: clock text within a day and Unix time both ways.
#include "framework/device/TimeUtils.h"

#include <gtest/gtest.h>

using namespace Marrowkit;

// Converts a count of seconds to clock text, and Unix seconds to a UTC date and back again.
TEST(TimeUtils, ClockTextDropsWholeDaysAndUnixTimeRoundTrips)
{
    EXPECT_EQ(TimeUtils::SecondsToTimeString(0), "00:00:00");
    EXPECT_EQ(TimeUtils::SecondsToTimeString(3725), "01:02:05");
    // One day and 59 seconds: the 86400 falls away and 59 remains.
    EXPECT_EQ(TimeUtils::SecondsToTimeString(86400 + 59), "00:00:59");
    auto moment = TimeUtils::FromEpochTime(1767614400);
    EXPECT_EQ(moment.Year(), 2026);
    EXPECT_EQ(moment.Month(), 1);
    EXPECT_EQ(moment.Day(), 5);
    EXPECT_EQ(moment.Hour(), 12);
    EXPECT_EQ(TimeUtils::ToEpochTime(moment), 1767614400);
    // The second before the epoch has to come out negative.
    EXPECT_EQ(TimeUtils::ToEpochTime(Engine::DateTime(1969, 12, 31, 23, 59, 59, Engine::DateTimeKind::Utc)), -1)
        << "truncated toward zero";
}
