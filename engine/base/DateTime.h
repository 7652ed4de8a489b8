// A calendar date and time: 100 ns ticks since 0001-01-01 00:00 in the proleptic Gregorian calendar, up
// to the end of 9999-12-31, plus a kind that says whether the ticks are UTC, local time or unspecified.
// The kind only matters to conversions and text: comparison and subtraction look at the ticks alone.
// Local time is whatever the installed wall clock (WallClock.h) says the offset is.
//
// Text:
// - `ToString()` is the invariant "yyyy-MM-dd HH:mm:ss" (whole seconds, no kind), e.g.
//   "2026-01-05 12:00:00". `Parse` reads it back as Unspecified.
// - `ToString("o")` is the round-trip form "yyyy-MM-ddTHH:mm:ss.fffffff" followed by "Z" for UTC, the
//   offset ("+09:00") for local time and nothing for unspecified; `Parse` gives back the same ticks and
//   kind (for local time, in the same time zone). `ToString("s")` is "yyyy-MM-ddTHH:mm:ss".
// - `Parse` reads ISO 8601: a date "yyyy-MM-dd", optionally followed by 'T' or a space and "HH:mm",
//   ":ss" and a fraction of up to 7 digits (more are cut), then optionally "Z" (gives Utc) or an offset
//   "+hh:mm", "+hhmm" or "+hh" (the instant is converted to local time and gives Local). Surrounding
//   white space is allowed.
// Values that fall outside the range throw std::out_of_range; text that does not parse throws
// std::invalid_argument from `Parse` and returns false from `TryParse`.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/TimeSpan.h"

namespace Engine
{
enum class DateTimeKind
{
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

enum class DayOfWeek
{
    Sunday = 0,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
};

class DateTime
{
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    // The minimum value, 0001-01-01 00:00:00, Unspecified.
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    // 1970-01-01 00:00:00 UTC.
    static DateTime UnixEpoch() { return DateTime(1970, 1, 1, DateTimeKind::Utc); }

    // Read from the installed wall clock.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Engine::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(std::int64_t ticks) const;
    // Fractions are kept to the tick (truncated toward zero).
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the length of the new month: 01-31 plus one month is 02-28 (or 29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    TimeSpan Subtract(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime Subtract(TimeSpan span) const;

    // Unspecified is taken as local time here, and as UTC by ToLocalTime(). Near a daylight-saving
    // change, a local time that does not exist or exists twice converts with one of the two offsets.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // A 64-bit packed form: the ticks with the kind in the top two bits; a local time is stored as its
    // UTC instant and comes back in the zone where it is read.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t data);

    static DateTime Parse(std::string_view text);
    static bool TryParse(std::string_view text, DateTime& result);

    std::string ToString() const;
    // "" (as ToString()), "o" or "O" (round trip), "s" (sortable); anything else throws
    // std::invalid_argument.
    std::string ToString(std::string_view format) const;

    friend DateTime operator+(DateTime time, TimeSpan span) { return time.Add(span); }
    friend DateTime operator-(DateTime time, TimeSpan span) { return time.Subtract(span); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

    friend constexpr bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};
}
