// A signed length of time in 100 ns ticks: cooldowns, countdowns and the gap between two date-times.
// The components (`Days()`, `Hours()`, ...) are those of the span written as d.hh:mm:ss.fffffff, so
// they truncate toward zero and share the span's sign; the `Total*` values are the whole span in one
// unit. Spans made from floating-point amounts round to the nearest tick and throw std::overflow_error
// outside the representable range.
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace Engine
{
// Keeps the whole span in one signed 64-bit tick count. The integer constructors fold their parts
// into ticks, while the factories taking doubles share FromUnits for rounding and the range check.
// The component and total getters divide that count again on each call and store nothing. The
// arithmetic operators return new values and throw std::overflow_error when the result does not
// fit; the compound forms go through the plain ones.
class TimeSpan
{
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}
    // Four arguments start with days but three start with hours, so adding one changes the meaning
    // of the first: (1, 0, 0) is an hour, (1, 0, 0, 0) is a day.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds) : TimeSpan(days, hours, minutes, seconds, 0) {}
    // Each step scales the sum to the next smaller unit and adds that part; widening days first
    // makes the whole chain 64-bit. Parts may exceed their clock range: 90 minutes reads back as
    // Hours() 1 and Minutes() 30.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
        : _ticks(((((std::int64_t{days} * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds) *
                 TicksPerMillisecond)
    {
    }

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }
    static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond); }
    static TimeSpan FromSeconds(double value) { return FromUnits(value, TicksPerSecond); }
    static TimeSpan FromMinutes(double value) { return FromUnits(value, TicksPerMinute); }
    static TimeSpan FromHours(double value) { return FromUnits(value, TicksPerHour); }
    static TimeSpan FromDays(double value) { return FromUnits(value, TicksPerDay); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    // Even MaxValue is 10,675,199 whole days, so narrowing to int loses nothing.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // Quotient and remainder both keep the sign: minus 90 minutes gives -1 here and -30 from
    // Minutes().
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    // The cast forces floating-point division. Beyond 2^53 ticks, about 28.5 years, a double
    // cannot hold every tick count, so the result is approximate.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    // Throws for MinValue, whose positive counterpart does not fit.
    TimeSpan Duration() const { return _ticks < 0 ? -*this : *this; }

    // "[-][d.]hh:mm:ss[.fffffff]": "01:02:03", "-1.00:00:00.5000000".
    std::string ToString() const
    {
        std::string out;
        if (_ticks < 0)
            out += '-';
        // The magnitude of MinValue does not fit in int64.
        const std::uint64_t magnitude =
            _ticks < 0 ? 0 - static_cast<std::uint64_t>(_ticks) : static_cast<std::uint64_t>(_ticks);
        const std::uint64_t days = magnitude / TicksPerDay;
        std::uint64_t rest = magnitude % TicksPerDay;
        if (days != 0)
            out += std::to_string(days) + '.';
        // Writes exactly two digits, so the value must be below 100; the calls below pass at most
        // 59.
        auto two = [&out](std::uint64_t value) {
            out += static_cast<char>('0' + value / 10);
            out += static_cast<char>('0' + value % 10);
        };
        // The rest is under one day here, so the hours need no remainder by 24.
        two(rest / TicksPerHour);
        out += ':';
        two(rest / TicksPerMinute % 60);
        out += ':';
        two(rest / TicksPerSecond % 60);
        rest %= TicksPerSecond;
        if (rest != 0)
        {
            // The rest is below 10,000,000, so it has at most seven digits. The zeros in front
            // keep its place value: 500 ticks become .0000500.
            std::string fraction = std::to_string(rest);
            out += '.' + std::string(7 - fraction.size(), '0') + fraction;
        }
        return out;
    }

    TimeSpan operator-() const
    {
        if (_ticks == std::numeric_limits<std::int64_t>::min())
            throw std::overflow_error("TimeSpan out of range.");
        return TimeSpan(-_ticks);
    }
    TimeSpan operator+(TimeSpan other) const
    {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(_ticks, other._ticks, &sum))
            throw std::overflow_error("TimeSpan out of range.");
        return TimeSpan(sum);
    }
    // Subtracts directly instead of adding the negation, which would throw for MinValue: -1 tick
    // minus MinValue is exactly MaxValue.
    TimeSpan operator-(TimeSpan other) const
    {
        std::int64_t difference = 0;
        if (__builtin_sub_overflow(_ticks, other._ticks, &difference))
            throw std::overflow_error("TimeSpan out of range.");
        return TimeSpan(difference);
    }
    // When the sum throws, the assignment has not run and this span keeps its value.
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan FromUnits(double value, std::int64_t ticksPerUnit)
    {
        // Rounds here because the cast at the end truncates: 0.00016 ms is 1.6 ticks and becomes
        // 2.
        const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
        // 2^63 is the first double past the range; NaN fails both comparisons.
        if (!(ticks >= -9223372036854775808.0 && ticks < 9223372036854775808.0))
            throw std::overflow_error("TimeSpan out of range.");
        return TimeSpan(static_cast<std::int64_t>(ticks));
    }

    std::int64_t _ticks = 0;
};
}
