/*
 * Converts between a count of 100 ns ticks and calendar fields, shifts times, moves them between
 * UTC and local time, and packs, parses and prints them. Dates go through a day number:
 * DaysFromCivil builds one from year, month and day, and CivilFromDays takes it apart again for
 * the getters, AddMonths and ToString. Steps of a fixed length end in AddTicks, which throws when
 * the result leaves the range, while the UTC and local conversions clamp to the range instead.
 * Offsets come from the installed wall clock at the moment of the call, so local results depend on
 * it.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/base/WallClock.h"

namespace Engine
{
namespace
{
constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
// The two kind flags sit above the ticks in the packed form. MaxTicks is about 3.16e18 and bit 62
// is worth about 4.61e18, so valid ticks never touch either flag. The local flag is unsigned
// because bit 63 does not fit a positive signed value.
constexpr std::int64_t KindUtcFlag = std::int64_t{1} << 62;
constexpr std::uint64_t KindLocalFlag = std::uint64_t{1} << 63;
constexpr std::int64_t TicksMask = KindUtcFlag - 1;

// Each length includes the leap days of its cycle: 400 * 365 + 97, 100 * 365 + 24 and 4 * 365 + 1.
// The 24 holds for a century whose last year is not a leap year.
constexpr int DaysPer400Years = 146'097;
constexpr int DaysPer100Years = 36'524;
constexpr int DaysPer4Years = 1'461;

// Entry m - 1 is the number of days before month m. The thirteenth entry is the length of the
// year, so that entry m minus entry m - 1 also works for December and the month search in
// CivilFromDays always stops.
constexpr std::array<int, 13> DaysBeforeMonth{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DaysBeforeMonthLeap{0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

[[noreturn]] void ThrowUnrepresentable()
{
    throw std::out_of_range("DateTime arithmetic left the range 0001-01-01 to 9999-12-31.");
}

bool LeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Days from 0001-01-01 to the given date; the date must be valid.
std::int64_t DaysFromCivil(int year, int month, int day)
{
    // Counts the leap days of the completed years only; a leap day in the given year comes from
    // the table. For 1970-01-01, y is 1969 and the sum is 718,685 + 492 - 19 + 4 = 719,162.
    const std::int64_t y = year - 1;
    const auto& before = LeapYear(year) ? DaysBeforeMonthLeap : DaysBeforeMonth;
    return y * 365 + y / 4 - y / 100 + y / 400 + before[month - 1] + day - 1;
}

// The fields of one date, all counted from 1. CivilFromDays computes them together, so a caller
// that needs several should keep the struct instead of calling the getters one after another.
struct Civil
{
    int Year;
    int Month;
    int Day;
    int DayOfYear;
};

// The inverse of DaysFromCivil, for days from 0 up to 9999-12-31. It peels off whole cycles from
// the longest to the shortest. Day 146,096 gives 4 centuries, cut to 3, which leaves 36,524; then
// 24 four-year cycles leave 1,460, and 4 years, cut to 3, leave 365. The year is 300 + 96 + 3 + 1
// = 400 and the day of the year 366, that is 0400-12-31.
Civil CivilFromDays(std::int64_t days)
{
    int n = static_cast<int>(days);
    const int cycles400 = n / DaysPer400Years;
    n %= DaysPer400Years;
    // The last day of a 400-year cycle would otherwise count as a fifth century (and likewise below).
    const int centuries = std::min(n / DaysPer100Years, 3);
    n -= centuries * DaysPer100Years;
    const int cycles4 = n / DaysPer4Years;
    n %= DaysPer4Years;
    const int years = std::min(n / 365, 3);
    n -= years * 365;
    Civil civil{};
    civil.Year = cycles400 * 400 + centuries * 100 + cycles4 * 4 + years + 1;
    civil.DayOfYear = n + 1;
    const auto& before = LeapYear(civil.Year) ? DaysBeforeMonthLeap : DaysBeforeMonth;
    int month = 1;
    while (n >= before[month])
        ++month;
    civil.Month = month;
    civil.Day = n - before[month - 1] + 1;
    return civil;
}

std::int64_t CheckedTicks(std::int64_t ticks)
{
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        ThrowUnrepresentable();
    return ticks;
}

// The lenient counterpart of CheckedTicks, for instants from the clock and for offset shifts: a
// time a few hours past either end becomes the end itself instead of an exception.
std::int64_t ClampTicks(std::int64_t ticks)
{
    return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks);
}

// Signed overflow is undefined, so the sum has to be tested while it is formed; a range check
// afterwards would come too late.
std::int64_t AddChecked(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        ThrowUnrepresentable();
    return sum;
}

std::int64_t TicksFromUnits(double value, std::int64_t ticksPerUnit)
{
    const double integral = std::trunc(value);
    const double limit = static_cast<double>(DateTime::MaxTicks / ticksPerUnit) + 1;
    // Written as a negated comparison so that NaN fails it too. The limit keeps the cast and the
    // product below within 64 bits; it is one unit generous, and the exact range check is left to
    // AddTicks.
    if (!(std::fabs(integral) <= limit))
        ThrowUnrepresentable();
    return static_cast<std::int64_t>(integral) * ticksPerUnit +
           static_cast<std::int64_t>((value - integral) * static_cast<double>(ticksPerUnit));
}

// The offset that a local time has, found from the UTC side: the offset at (local - offset at local).
std::int64_t OffsetOfLocal(std::int64_t localTicks)
{
    // The clock expects UTC ticks, so the first query, made with local ticks, is off by the offset
    // and may land on the wrong side of a change; the second query corrects that. Near the minimum
    // the corrected ticks can be negative, so the clock must cope with that.
    const IWallClock& clock = WallClock();
    const std::int64_t guess = clock.LocalOffsetTicks(localTicks);
    return clock.LocalOffsetTicks(localTicks - guess);
}

// A tiny cursor over the text being parsed.
struct Reader
{
    std::string_view Text;
    std::size_t Position = 0;

    bool AtEnd() const { return Position >= Text.size(); }
    // Returns a NUL at the end, so Accept and Digits simply fail there without a bounds check of
    // their own.
    char Peek() const { return AtEnd() ? '\0' : Text[Position]; }
    bool Accept(char c)
    {
        if (Peek() != c)
            return false;
        ++Position;
        return true;
    }
    // Reads exactly `count` digits. On failure the position and the value are left part way, so a
    // caller must give up on the text and not try another form from there.
    bool Digits(int count, int& value)
    {
        value = 0;
        for (int i = 0; i < count; ++i)
        {
            const char c = Peek();
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
            ++Position;
        }
        return true;
    }
    void SkipSpaces()
    {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++Position;
    }
};

// Pads with zeros but never cuts a longer number. The value must not be negative, as the minus
// sign would count as a digit.
void AppendDigits(std::string& out, std::int64_t value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        out.append(width - digits.size(), '0');
    out += digits;
}

void AppendOffset(std::string& out, std::int64_t offsetTicks)
{
    // The sign is written separately from the magnitude, so that an offset of minus 30 minutes,
    // whose hour part is 0, still gives "-00:30".
    out += offsetTicks < 0 ? '-' : '+';
    const std::int64_t minutes = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
    AppendDigits(out, minutes / 60, 2);
    out += ':';
    AppendDigits(out, minutes % 60, 2);
}
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind)
{
    if (ticks < 0 || ticks > MaxTicks)
        throw std::out_of_range("DateTime ticks out of range: " + std::to_string(ticks));
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind)
{
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind)
{
    // The month is tested before DaysInMonth is called, which relies on the short circuit: that
    // method throws its own message for a bad month or year.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        throw std::out_of_range("No such date: " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                                std::to_string(day));
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("No such time of day.");
    // Widening the hour first makes the whole product 64-bit; noon is 43,200 seconds or
    // 432,000,000,000 ticks, far more than an int holds.
    const std::int64_t timeOfDay = ((std::int64_t{hour} * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond +
                                   std::int64_t{millisecond} * TimeSpan::TicksPerMillisecond;
    _ticks = DaysFromCivil(year, month, day) * TicksPerDay + timeOfDay;
}

DateTime DateTime::UtcNow()
{
    return DateTime(ClampTicks(WallClock().UtcTicks()), DateTimeKind::Utc);
}

DateTime DateTime::Now()
{
    return UtcNow().ToLocalTime();
}

// Midnight of the local day, not of the UTC day, with kind Local.
DateTime DateTime::Today()
{
    return Now().Date();
}

bool DateTime::IsLeapYear(int year)
{
    if (year < 1 || year > 9999)
        throw std::out_of_range("Year outside 1 to 9999: " + std::to_string(year));
    return LeapYear(year);
}

int DateTime::DaysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        throw std::out_of_range("Month outside 1 to 12: " + std::to_string(month));
    // IsLeapYear also rejects a year outside 1 to 9999. February 2024 is 60 - 31 = 29 days.
    const auto& before = IsLeapYear(year) ? DaysBeforeMonthLeap : DaysBeforeMonth;
    return before[month] - before[month - 1];
}

DateTime DateTime::Date() const
{
    return DateTime(_ticks - _ticks % TicksPerDay, _kind);
}

int DateTime::Year() const
{
    return CivilFromDays(_ticks / TicksPerDay).Year;
}

int DateTime::Month() const
{
    return CivilFromDays(_ticks / TicksPerDay).Month;
}

int DateTime::Day() const
{
    return CivilFromDays(_ticks / TicksPerDay).Day;
}

int DateTime::DayOfYear() const
{
    return CivilFromDays(_ticks / TicksPerDay).DayOfYear;
}

Engine::DayOfWeek DateTime::DayOfWeek() const
{
    // 0001-01-01 was a Monday.
    return static_cast<Engine::DayOfWeek>((_ticks / TicksPerDay + 1) % 7);
}

// Keeps the kind and moves the tick count only, so adding hours to a local time ignores any offset
// change in between. The sum is tested for overflow first, then for the range.
DateTime DateTime::AddTicks(std::int64_t ticks) const
{
    return DateTime(CheckedTicks(AddChecked(_ticks, ticks)), _kind);
}

DateTime DateTime::AddMilliseconds(double value) const
{
    return AddTicks(TicksFromUnits(value, TimeSpan::TicksPerMillisecond));
}

DateTime DateTime::AddSeconds(double value) const
{
    return AddTicks(TicksFromUnits(value, TimeSpan::TicksPerSecond));
}

DateTime DateTime::AddMinutes(double value) const
{
    return AddTicks(TicksFromUnits(value, TimeSpan::TicksPerMinute));
}

DateTime DateTime::AddHours(double value) const
{
    return AddTicks(TicksFromUnits(value, TimeSpan::TicksPerHour));
}

DateTime DateTime::AddDays(double value) const
{
    return AddTicks(TicksFromUnits(value, TicksPerDay));
}

DateTime DateTime::AddMonths(int months) const
{
    // More than 10,000 years leaves the range from any start, and the bound keeps the int
    // arithmetic below from overflowing.
    if (months < -120'000 || months > 120'000)
        ThrowUnrepresentable();
    const Civil civil = CivilFromDays(_ticks / TicksPerDay);
    // Counts months from year 0 with January as 0, so carrying in both directions is plain
    // division. January 2026 minus one month is 24,311, which gives year 2025 and remainder 11,
    // December. A negative total would give a wrong month, but its year is below 1 and throws
    // before the month is used.
    const int total = civil.Year * 12 + (civil.Month - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    if (year < 1 || year > 9999)
        ThrowUnrepresentable();
    const int day = std::min(civil.Day, DaysInMonth(year, month));
    return DateTime(DaysFromCivil(year, month, day) * TicksPerDay + _ticks % TicksPerDay, _kind);
}

DateTime DateTime::AddYears(int years) const
{
    // Checked before the multiplication by 12, which could overflow. Going through AddMonths also
    // turns 02-29 into 02-28 when the target year is not a leap year.
    if (years < -10'000 || years > 10'000)
        ThrowUnrepresentable();
    return AddMonths(years * 12);
}

DateTime DateTime::Subtract(TimeSpan span) const
{
    // The most negative span has no positive counterpart in 64 bits, so it cannot be negated.
    if (span.Ticks() == std::numeric_limits<std::int64_t>::min())
        ThrowUnrepresentable();
    return AddTicks(-span.Ticks());
}

DateTime DateTime::ToUniversalTime() const
{
    if (_kind == DateTimeKind::Utc)
        return *this;
    return DateTime(ClampTicks(_ticks - OffsetOfLocal(_ticks)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    if (_kind == DateTimeKind::Local)
        return *this;
    // The ticks are already UTC here, so one clock query is enough and OffsetOfLocal would give a
    // wrong answer near a change.
    return DateTime(ClampTicks(_ticks + WallClock().LocalOffsetTicks(_ticks)), DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary() const
{
    switch (_kind)
    {
    case DateTimeKind::Utc:
        return _ticks | KindUtcFlag;
    case DateTimeKind::Local: {
        // A UTC instant just before the minimum wraps to the top of the 62-bit field.
        std::int64_t utc = _ticks - OffsetOfLocal(_ticks);
        // Local midnight of 0001-01-01 at +09:00 is -324,000,000,000 in UTC. Adding the value of
        // bit 62 keeps it below that bit, so both flag bits stay clear for the kind.
        if (utc < 0)
            utc += KindUtcFlag;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | KindLocalFlag);
    }
    case DateTimeKind::Unspecified:
        break;
    }
    return _ticks;
}

DateTime DateTime::FromBinary(std::int64_t data)
{
    std::int64_t ticks = data & TicksMask;
    if (static_cast<std::uint64_t>(data) & KindLocalFlag)
    {
        // Real instants end far below the last day of the 62-bit field, so a value up there must
        // be a wrapped negative one and is shifted back. Offsets have to stay under a day for this
        // to hold.
        if (ticks > KindUtcFlag - TicksPerDay)
            ticks -= KindUtcFlag;
        // A local value is clamped into the range, unlike the other kinds, which throw below.
        return DateTime(ClampTicks(ticks + WallClock().LocalOffsetTicks(ticks)), DateTimeKind::Local);
    }
    if (ticks > MaxTicks)
        throw std::invalid_argument("Packed DateTime out of range: " + std::to_string(data));
    return DateTime(ticks, (data & KindUtcFlag) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

// Writes `result` only on success; on failure the caller's value is untouched.
bool DateTime::TryParse(std::string_view text, DateTime& result)
{
    Reader in{text};
    in.SkipSpaces();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!in.Digits(4, year) || !in.Accept('-') || !in.Digits(2, month) || !in.Accept('-') || !in.Digits(2, day))
        return false;
    // Four digits can still spell year 0000, which has to be refused here because DaysInMonth
    // would throw.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    std::int64_t fraction = 0;
    bool hasTime = false;
    // A space starts a time only when a digit follows it; otherwise it is trailing white space,
    // left to SkipSpaces below.
    if (in.Peek() == 'T' || (in.Peek() == ' ' && in.Position + 1 < text.size() && text[in.Position + 1] >= '0' &&
                             text[in.Position + 1] <= '9'))
    {
        ++in.Position;
        hasTime = true;
        if (!in.Digits(2, hour) || !in.Accept(':') || !in.Digits(2, minute))
            return false;
        if (in.Accept(':'))
        {
            if (!in.Digits(2, second))
                return false;
            if (in.Accept('.') || in.Accept(','))
            {
                int digits = 0;
                while (in.Peek() >= '0' && in.Peek() <= '9')
                {
                    if (digits++ < 7)
                        fraction = fraction * 10 + (in.Peek() - '0');
                    ++in.Position;
                }
                if (digits == 0)
                    return false;
                // Scales a short fraction up to ticks: ".25" reads as 25 with 2 digits, and five
                // more steps make it 2,500,000, a quarter of a second.
                for (; digits < 7; ++digits)
                    fraction *= 10;
            }
        }
        if (hour > 23 || minute > 59 || second > 59)
            return false;
    }
    std::int64_t ticks = DaysFromCivil(year, month, day) * TicksPerDay +
                         ((std::int64_t{hour} * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond + fraction;
    DateTimeKind kind = DateTimeKind::Unspecified;
    bool hasOffset = false;
    std::int64_t offset = 0;
    // A zone is accepted only after a time; behind a bare date the letter or sign stays unread and
    // fails the end check.
    if (hasTime && (in.Accept('Z') || in.Accept('z')))
        kind = DateTimeKind::Utc;
    else if (hasTime && (in.Peek() == '+' || in.Peek() == '-'))
    {
        const bool negative = in.Peek() == '-';
        ++in.Position;
        int offsetHours = 0, offsetMinutes = 0;
        if (!in.Digits(2, offsetHours))
            return false;
        const bool colon = in.Accept(':');
        // Minutes are required after a colon and optional without one, so "+09", "+0930" and
        // "+09:30" pass while "+09:" fails.
        if ((colon || (in.Peek() >= '0' && in.Peek() <= '9')) && !in.Digits(2, offsetMinutes))
            return false;
        if (offsetHours > 14 || offsetMinutes > 59)
            return false;
        offset = (std::int64_t{offsetHours} * 60 + offsetMinutes) * TimeSpan::TicksPerMinute;
        if (negative)
            offset = -offset;
        hasOffset = true;
    }
    in.SkipSpaces();
    if (!in.AtEnd())
        return false;
    if (hasOffset)
    {
        // Local text minus its offset is the instant: 12:00 at +09:00 is 03:00 UTC. The range is
        // tested here because the constructor would throw, and TryParse has to return false.
        const std::int64_t utc = ticks - offset;
        if (utc < 0 || utc > MaxTicks)
            return false;
        result = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
        return true;
    }
    result = DateTime(ticks, kind);
    return true;
}

DateTime DateTime::Parse(std::string_view text)
{
    DateTime result;
    if (!TryParse(text, result))
        throw std::invalid_argument("Not a date and time: '" + std::string(text) + "'");
    return result;
}

std::string DateTime::ToString() const
{
    return ToString("");
}

std::string DateTime::ToString(std::string_view format) const
{
    const bool roundTrip = format == "o" || format == "O";
    if (!format.empty() && !roundTrip && format != "s")
        throw std::invalid_argument("Unknown DateTime format: '" + std::string(format) + "'");
    const Civil civil = CivilFromDays(_ticks / TicksPerDay);
    std::string out;
    // The longest form, the round trip with an offset, has 19 + 8 + 6 = 33 characters.
    out.reserve(33);
    AppendDigits(out, civil.Year, 4);
    out += '-';
    AppendDigits(out, civil.Month, 2);
    out += '-';
    AppendDigits(out, civil.Day, 2);
    out += format.empty() ? ' ' : 'T';
    AppendDigits(out, Hour(), 2);
    out += ':';
    AppendDigits(out, Minute(), 2);
    out += ':';
    AppendDigits(out, Second(), 2);
    if (roundTrip)
    {
        out += '.';
        AppendDigits(out, _ticks % TimeSpan::TicksPerSecond, 7);
        if (_kind == DateTimeKind::Utc)
            out += 'Z';
        else if (_kind == DateTimeKind::Local)
            AppendOffset(out, OffsetOfLocal(_ticks));
    }
    return out;
}
}
