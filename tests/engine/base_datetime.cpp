/*
 * Checks dates, time spans and their text and binary forms against ticks, parts and strings worked
 * out by hand. Two scoped helpers decide what local time means: FakeClock installs itself as the
 * wall clock, while TimeZone sets the TZ variable that the system clock follows. Both undo their
 * change in the destructor, so a test creates one before its first conversion and keeps it alive
 * until the last. Equality of two dates looks at ticks alone, so a test that cares about the kind
 * compares Kind() separately.
 */
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/base/WallClock.h"

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::DayOfWeek;
using Engine::TimeSpan;

namespace
{
constexpr std::int64_t TicksPerHour = TimeSpan::TicksPerHour;

// A clock that stands still in a zone with a fixed offset.
class FakeClock final : public Engine::IWallClock
{
public:
    // Keeps only the ticks of utcNow; its kind plays no part. One FakeClock may live at a time,
    // because the destructor installs null and not the clock that was there before.
    FakeClock(DateTime utcNow, std::int64_t offsetTicks) : Now(utcNow.Ticks()), Offset(offsetTicks)
    {
        Engine::SetWallClock(this);
    }
    // The installed pointer refers to a local of the test, so it has to be withdrawn before that
    // object goes away.
    ~FakeClock() override { Engine::SetWallClock(nullptr); }

    std::int64_t UtcTicks() const override { return Now; }
    // The argument is ignored: every instant gets the same offset, so there is no daylight saving
    // under this clock.
    std::int64_t LocalOffsetTicks(std::int64_t) const override { return Offset; }

    // Public and mutable, so that a test can move the time or the zone while the clock stays
    // installed.
    std::int64_t Now;
    std::int64_t Offset;
};

// Runs the system clock in a POSIX time-zone rule, which needs no zone database.
class TimeZone
{
public:
    // In a POSIX rule the number counts hours west of Greenwich, so "EST5" means UTC-5 and "CET-1"
    // means UTC+1.
    explicit TimeZone(const char* rule)
    {
        // The old value is copied into a string, since the memory getenv points to may change once
        // setenv runs.
        if (const char* old = std::getenv("TZ"))
            _previous = old;
        setenv("TZ", rule, 1);
        // Makes the C library read TZ again; setting the variable alone need not affect later
        // conversions.
        tzset();
    }
    ~TimeZone()
    {
        if (_previous)
            setenv("TZ", _previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all, which the destructor must restore by unsetting it; a TZ
    // set to an empty string is a different state.
    std::optional<std::string> _previous;
};

TEST(DateTime, BreaksTicksIntoCalendarParts)
{
    const DateTime leapDay(2024, 2, 29, 13, 45, 30, 250);
    EXPECT_EQ(leapDay.Year(), 2024);
    EXPECT_EQ(leapDay.Month(), 2);
    EXPECT_EQ(leapDay.Day(), 29);
    EXPECT_EQ(leapDay.Hour(), 13);
    EXPECT_EQ(leapDay.Minute(), 45);
    EXPECT_EQ(leapDay.Second(), 30);
    EXPECT_EQ(leapDay.Millisecond(), 250);
    // 31 days of January plus 29 of February.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(leapDay.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(leapDay.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));

    // Fixed points of the tick scale.
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    // A millisecond is 10,000 ticks, so the last whole millisecond starts 9,999 ticks before the
    // last tick.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9'999);
    EXPECT_EQ(DateTime(2026, 1, 5).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime::UnixEpoch().Kind(), DateTimeKind::Utc);
    // Century years are leap years only when 400 divides them: 1900 fails, 2000 passes.
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
}

TEST(DateTime, EveryDayRoundTripsThroughItsParts)
{
    int weekday = static_cast<int>(DayOfWeek::Monday);
    // Runs through all 3,652,059 days from 0001-01-01 to 9999-12-31. The checks inside are
    // ASSERTs, so the first bad day ends the test instead of flooding the log.
    for (std::int64_t day = 0; day <= DateTime::MaxTicks / TimeSpan::TicksPerDay; ++day)
    {
        const DateTime date(day * TimeSpan::TicksPerDay);
        ASSERT_EQ(DateTime(date.Year(), date.Month(), date.Day()), date) << "day " << day;
        ASSERT_EQ(static_cast<int>(date.DayOfWeek()), weekday) << "day " << day;
        // Counts weekdays independently of the date code, relying on the enum numbering the days 0
        // to 6 in calendar order.
        weekday = (weekday + 1) % 7;
    }
}

TEST(DateTime, RejectsDatesThatDoNotExist)
{
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    // 1e300 days does not fit a 64-bit tick count, so the range has to be checked before the
    // floating value is converted to an integer.
    EXPECT_THROW(DateTime::MinValue().AddDays(1e300), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
}

TEST(DateTime, AddsAcrossMonthsAndLeapYears)
{
    const struct
    {
        // AddMonths moves the month and then cuts the day to the length of the month it lands in.
        // May 31 2024 plus 49 months is four years and one month on, June 2028, which has 30 days,
        // so the result is June 30. Going back 13 months from January 2024 crosses two year ends
        // and gives December 2022.
        DateTime Start;
        int Months;
        DateTime Expected;
    } months[] = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 12, 15, 8, 30, 0), 1, DateTime(2025, 1, 15, 8, 30, 0)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 5, 31), 12 * 4 + 1, DateTime(2028, 6, 30)},
    };
    for (const auto& row : months)
        EXPECT_EQ(row.Start.AddMonths(row.Months), row.Expected) << row.Start.ToString() << " + " << row.Months;

    // Years follow the same rule as months: February 29 becomes 28 in a common year and stays 29
    // in a leap year.
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(1900, 2, 28).AddDays(1), DateTime(1900, 3, 1));
    EXPECT_EQ(DateTime(2000, 2, 28).AddDays(1), DateTime(2000, 2, 29));
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 0, 0).AddHours(2), DateTime(2024, 1, 1, 1, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1.5), DateTime(2024, 1, 2, 12, 0, 0));
    // A second is 10,000,000 ticks, so fractions survive: half a second back is 5,000,000 ticks.
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(-0.5).Ticks(), DateTime(2024, 1, 1).Ticks() - 5'000'000);
    EXPECT_EQ(DateTime(2024, 1, 1).AddMinutes(90), DateTime(2024, 1, 1, 1, 30, 0));
    EXPECT_EQ(DateTime(2024, 1, 1).AddMilliseconds(1.5).Ticks() - DateTime(2024, 1, 1).Ticks(), 15'000);
    EXPECT_EQ(DateTime(2024, 3, 1) + TimeSpan(1, 0, 0), DateTime(2024, 3, 1, 1, 0, 0));
    // Arithmetic carries the kind along with the ticks.
    EXPECT_EQ(DateTime(2024, 3, 1, DateTimeKind::Utc).AddDays(3).Kind(), DateTimeKind::Utc);

    EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).TotalDays(), 29);
    EXPECT_EQ((DateTime(2023, 3, 1) - DateTime(2023, 2, 1)).TotalDays(), 28);
    EXPECT_EQ((DateTime(2025, 1, 1) - DateTime(2024, 1, 1)).TotalDays(), 366);
    // The difference is minus 1 day, 3 hours, 4 minutes and 5 seconds. Each component bears the
    // sign, so the parts truncate toward zero instead of borrowing from the next larger unit.
    const TimeSpan gap = DateTime(2024, 1, 1) - DateTime(2024, 1, 2, 3, 4, 5);
    EXPECT_EQ(gap.Days(), -1);
    EXPECT_EQ(gap.Hours(), -3);
    EXPECT_EQ(gap.Seconds(), -5);
}

TEST(DateTime, ComparesInstantsWhateverTheKind)
{
    const DateTime utc(2026, 1, 5, 12, 0, 0, DateTimeKind::Utc);
    // Both hold 12:00 on the same day and compare equal with no zone conversion, although one is
    // UTC and the other local.
    EXPECT_EQ(utc, DateTime(2026, 1, 5, 12, 0, 0, DateTimeKind::Local));
    EXPECT_LT(utc, utc.AddTicks(1));
    EXPECT_GT(utc, DateTime::MinValue());
}

TEST(TimeSpan, SplitsIntoComponentsAndTotals)
{
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    // One day and 2 hours make 26, then come 3 minutes and 4.005 seconds as fractions of an hour.
    EXPECT_DOUBLE_EQ(span.TotalHours(), 26 + 3 / 60.0 + 4.005 / 3600);
    // The fraction has seven digits because a tick is a ten-millionth of a second: 5 ms is 50,000
    // ticks, written 0050000.
    EXPECT_EQ(span.ToString(), "1.02:03:04.0050000");
    EXPECT_EQ(TimeSpan(26, 0, 0).Hours(), 2);
    EXPECT_EQ(TimeSpan(26, 0, 0).TotalHours(), 26);

    const TimeSpan back = TimeSpan::FromSeconds(-90.5);
    EXPECT_EQ(back.Minutes(), -1);
    EXPECT_EQ(back.Seconds(), -30);
    EXPECT_EQ(back.Milliseconds(), -500);
    EXPECT_EQ(back.TotalSeconds(), -90.5);
    EXPECT_EQ(back.Duration(), TimeSpan::FromSeconds(90.5));
    EXPECT_EQ(back.ToString(), "-00:01:30.5000000");
    EXPECT_EQ(TimeSpan(0, 0, 0).ToString(), "00:00:00");

    // Floating amounts land on the nearest tick, not one below.
    EXPECT_EQ(TimeSpan::FromSeconds(0.7).Ticks(), 7'000'000);
    // 0.00007 ms is 0.7 of a tick, which rounds up to 1; truncation would give 0.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00007).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 1, 30));
    EXPECT_EQ(TimeSpan::FromHours(-2).TotalMinutes(), -120);
    EXPECT_EQ(TimeSpan::FromDays(0.5), TimeSpan(12, 0, 0));
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
    // The negative side of the range reaches one tick further than the positive, so the lowest
    // value has no counterpart and negating it must throw.
    EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
}

TEST(DateTime, ConvertsThroughTheInstalledClock)
{
    FakeClock clock(DateTime(2026, 1, 5, 12, 0, 0, DateTimeKind::Utc), 9 * TicksPerHour);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 5, 12, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 5, 21, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 1, 5));

    // 20:00 UTC is 05:00 the next day at UTC+9, so Today() has to take the date from local time,
    // not from UTC.
    clock.Now = DateTime(2026, 1, 5, 20, 0, 0).Ticks();
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 1, 6));

    const DateTime local(2026, 1, 5, 9, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), DateTime(2026, 1, 5, 0, 0, 0));
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.ToLocalTime(), local);
    // Unspecified reads as local going to UTC and as UTC going to local.
    const DateTime unspecified(2026, 1, 5, 9, 0, 0);
    // 09:00 taken as local is 00:00 UTC; the next check takes the same 09:00 as UTC and gets 18:00
    // local.
    EXPECT_EQ(unspecified.ToUniversalTime(), DateTime(2026, 1, 5, 0, 0, 0));
    EXPECT_EQ(unspecified.ToLocalTime(), DateTime(2026, 1, 5, 18, 0, 0));
    // Conversions stop at the ends of the range.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
}

TEST(DateTime, FollowsTheSystemTimeZone)
{
    {
        // No FakeClock may be installed in this test, as the conversions must reach the system
        // clock. Under this rule local time is UTC-5 in winter and UTC-4 from the second Sunday of
        // March to the first Sunday of November.
        TimeZone zone("EST5EDT,M3.2.0,M11.1.0");
        const DateTime winter(2026, 1, 5, 12, 0, 0, DateTimeKind::Utc);
        EXPECT_EQ(winter.ToLocalTime(), DateTime(2026, 1, 5, 7, 0, 0));
        EXPECT_EQ(DateTime(2026, 7, 1, 12, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2026, 7, 1, 8, 0, 0));
        EXPECT_EQ(DateTime(2026, 7, 1, 8, 0, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2026, 7, 1, 12, 0, 0));
        EXPECT_EQ(DateTime(2026, 7, 1, 8, 0, 0, DateTimeKind::Local).ToString("o"),
                  "2026-07-01T08:00:00.0000000-04:00");
    }
    {
        // Central Europe moves its clocks at 01:00 UTC on the last Sunday of March.
        TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
        // Half an hour before the change the offset is one hour, giving 01:30; half an hour after
        // it, two hours, giving 03:30. Local times from 02:00 up to 03:00 do not occur that day.
        EXPECT_EQ(DateTime(2026, 3, 29, 0, 30, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2026, 3, 29, 1, 30, 0));
        EXPECT_EQ(DateTime(2026, 3, 29, 1, 30, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2026, 3, 29, 3, 30, 0));
        EXPECT_EQ(DateTime(2026, 3, 29, 3, 30, 0, DateTimeKind::Local).ToUniversalTime(),
                  DateTime(2026, 3, 29, 1, 30, 0));
        const DateTime local(2026, 6, 1, 10, 0, 0, DateTimeKind::Local);
        // Must run while this zone is in force, since a local value is packed as an instant and
        // turned back into local time on reading.
        const DateTime back = DateTime::FromBinary(local.ToBinary());
        EXPECT_EQ(back, local);
        EXPECT_EQ(back.Kind(), DateTimeKind::Local);
        EXPECT_EQ(DateTime::Parse(local.ToString("o")), local);
    }
    // The system clock itself tells the real time.
    const auto seconds = (DateTime::UtcNow() - DateTime::UnixEpoch()).TotalSeconds();
    // The two clocks are read one after the other and std::time counts whole seconds, hence the
    // tolerance.
    EXPECT_NEAR(seconds, static_cast<double>(std::time(nullptr)), 5.0);
}

TEST(DateTime, PacksIntoBinary)
{
    FakeClock clock(DateTime(2026, 1, 5), -5 * TicksPerHour);
    const DateTime utc(2026, 1, 5, 12, 0, 0, DateTimeKind::Utc);
    // Bit 62 marks UTC; the ticks sit below it. An unspecified date leaves the upper bits clear
    // and so packs to its plain ticks, while a local one sets the sign bit and comes out negative.
    EXPECT_EQ(utc.ToBinary(), utc.Ticks() | (std::int64_t{1} << 62));
    EXPECT_EQ(DateTime(2026, 1, 5).ToBinary(), DateTime(2026, 1, 5).Ticks());
    EXPECT_LT(DateTime(2026, 1, 5, DateTimeKind::Local).ToBinary(), 0);

    for (const DateTime& value : {utc, DateTime(2026, 1, 5, 7, 0, 0, DateTimeKind::Local), DateTime(123456789),
                                  DateTime::MaxValue(), DateTime(1, 1, 1, 1, 0, 0, DateTimeKind::Local)})
    {
        const DateTime back = DateTime::FromBinary(value.ToBinary());
        EXPECT_EQ(back.Ticks(), value.Ticks()) << value.ToString("o");
        EXPECT_EQ(back.Kind(), value.Kind()) << value.ToString("o");
    }
    // A local time whose instant lies before year 1 wraps inside the packed field and comes back.
    clock.Offset = 9 * TicksPerHour;
    const DateTime early(1, 1, 1, 1, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromBinary(early.ToBinary()).Ticks(), early.Ticks());
    // A local time moves with the zone that reads it.
    clock.Offset = -5 * TicksPerHour;
    // 07:00 at UTC-5 is packed as 12:00 UTC; read back at UTC+1 it becomes 13:00.
    const std::int64_t packed = DateTime(2026, 1, 5, 7, 0, 0, DateTimeKind::Local).ToBinary();
    clock.Offset = 1 * TicksPerHour;
    EXPECT_EQ(DateTime::FromBinary(packed), DateTime(2026, 1, 5, 13, 0, 0));
    // One tick past the maximum still fits below bit 62, so it reads as an unspecified date and
    // must be refused by the range check.
    EXPECT_THROW(DateTime::FromBinary(DateTime::MaxTicks + 1), std::invalid_argument);
}

TEST(DateTime, ParsesIsoText)
{
    FakeClock clock(DateTime(2026, 1, 5), 9 * TicksPerHour);
    // Offsets are worked out against the clock's UTC+9: 12:00+02:00 is 10:00 UTC and so 19:00
    // local, and 12:00-0530 is 17:30 UTC and so 02:30 the next day. Fraction digits past the
    // seventh are dropped, not rounded: .123456789 gives 1,234,567 ticks.
    const struct
    {
        const char* Text;
        DateTime Expected;
        DateTimeKind Kind;
    } cases[] = {
        {"2026-01-05T12:00:00Z", DateTime(2026, 1, 5, 12, 0, 0), DateTimeKind::Utc},
        {"2026-01-05T12:00:00", DateTime(2026, 1, 5, 12, 0, 0), DateTimeKind::Unspecified},
        {"2026-01-05 12:00:00", DateTime(2026, 1, 5, 12, 0, 0), DateTimeKind::Unspecified},
        {"2026-01-05", DateTime(2026, 1, 5), DateTimeKind::Unspecified},
        {"2026-01-05T12:00Z", DateTime(2026, 1, 5, 12, 0, 0), DateTimeKind::Utc},
        {"  2026-01-05T12:00:00z \n", DateTime(2026, 1, 5, 12, 0, 0), DateTimeKind::Utc},
        {"2026-01-05T12:00:00.5Z", DateTime(2026, 1, 5, 12, 0, 0, 500), DateTimeKind::Utc},
        {"2026-01-05T12:00:00.123456789Z", DateTime(2026, 1, 5, 12, 0, 0).AddTicks(1'234'567), DateTimeKind::Utc},
        // An offset gives the instant in local time (here UTC+9).
        {"2026-01-05T12:00:00+02:00", DateTime(2026, 1, 5, 19, 0, 0), DateTimeKind::Local},
        {"2026-01-05T12:00:00-0530", DateTime(2026, 1, 6, 2, 30, 0), DateTimeKind::Local},
        {"2024-02-29T23:59:59+00", DateTime(2024, 3, 1, 8, 59, 59), DateTimeKind::Local},
        {"0001-01-01 00:00:00", DateTime::MinValue(), DateTimeKind::Unspecified},
    };
    for (const auto& row : cases)
    {
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParse(row.Text, parsed)) << row.Text;
        EXPECT_EQ(parsed.Ticks(), row.Expected.Ticks()) << row.Text;
        EXPECT_EQ(parsed.Kind(), row.Kind) << row.Text;
    }

    // Among the refused texts are an hour without minutes, a zone on a bare date and an offset of
    // 15 hours. The last one is well formed, but its instant lies an hour before the first tick.
    for (const char* text : {"", "2026-1-5", "2026-02-30", "2026-01-05T24:00:00", "2026-01-05T12:60", "2026-01-05T12",
                             "2026-01-05T12:00:00X", "2026-01-05T12:00:00+15:00", "2026-01-05Z", "0000-01-01",
                             "2026-01-05T12:00:00.", "abc", "2026-01-05 12:00:00 extra", "0001-01-01T00:00:00+01:00"})
    {
        // Starts at 5 ticks, a value no parse here would produce, to show that a failed TryParse
        // leaves its output untouched.
        DateTime parsed(5);
        EXPECT_FALSE(DateTime::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed.Ticks(), 5) << text;
        EXPECT_THROW(DateTime::Parse(text), std::invalid_argument) << text;
    }
}

TEST(DateTime, WritesTextThatParsesBack)
{
    // The whole sum is negated, giving UTC-5:30, so that the minutes of a negative offset are
    // tested as well.
    FakeClock clock(DateTime(2026, 1, 5), -(5 * TicksPerHour + 30 * TimeSpan::TicksPerMinute));
    // The single extra tick appears only in the seventh decimal of the "o" form; the other formats
    // cut it off.
    const DateTime utc = DateTime(2026, 1, 5, 12, 0, 0, DateTimeKind::Utc).AddTicks(1);
    EXPECT_EQ(utc.ToString(), "2026-01-05 12:00:00");
    EXPECT_EQ(utc.ToString("o"), "2026-01-05T12:00:00.0000001Z");
    EXPECT_EQ(utc.ToString("s"), "2026-01-05T12:00:00");
    EXPECT_EQ(DateTime(2026, 1, 5, 6, 30, 0, DateTimeKind::Local).ToString("O"), "2026-01-05T06:30:00.0000000-05:30");
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00");
    EXPECT_THROW(utc.ToString("yyyy"), std::invalid_argument);

    for (const DateTime& value : {utc, DateTime(2026, 1, 5, 6, 30, 0, DateTimeKind::Local).AddTicks(99),
                                  DateTime(2024, 2, 29, 23, 59, 59, 999), DateTime::MaxValue(), DateTime::MinValue()})
    {
        // A local value is written with its offset and converted back through the clock, so it
        // returns to the same ticks only because the offset does not change in between.
        const DateTime back = DateTime::Parse(value.ToString("o"));
        EXPECT_EQ(back.Ticks(), value.Ticks()) << value.ToString("o");
        EXPECT_EQ(back.Kind(), value.Kind()) << value.ToString("o");
        // The plain text keeps whole seconds and drops the kind.
        EXPECT_EQ(DateTime::Parse(value.ToString()).Ticks(), value.Ticks() - value.Ticks() % TimeSpan::TicksPerSecond);
    }
}
}
