/*
 * Turns numbers into text by standard or custom format strings, and fills patterns such as
 * "{0,-8:F2}" with arguments. Integers and floating-point values take separate paths, but beyond
 * the simplest integer cases both become a Decimal, a digit string with a decimal scale, which is
 * then rounded and rendered without further floating-point work. ParseStandard decides the route:
 * a letter with an optional precision goes to the fixed or general renderer, and everything else
 * to FormatCustom. FormatList sits on top and sends each argument through FormatNumber or copies
 * its text. The decimal point and the group comma are fixed, whatever the locale.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/base/Text.h"

namespace Engine
{
namespace
{
constexpr const char* BadPattern = "Input string was not in a correct format.";

[[noreturn]] void ThrowBadSpecifier(std::string_view format)
{
    throw std::invalid_argument("Number format '" + std::string(format) + "' is unknown or does not apply here.");
}

// A decimal number as a digit string: value = 0.D1D2D3... × 10^Scale. The digits have no leading or
// trailing zeros, and no digits at all is zero.
struct Decimal
{
    bool Negative = false;
    std::string Digits;
    int Scale = 0;

    bool IsZero() const { return Digits.empty(); }
    int Length() const { return static_cast<int>(Digits.size()); }
};

// Restores the form that the other helpers rely on. Dropping a leading zero lowers Scale, dropping
// a trailing one changes nothing: "0012" with Scale 1, read from 0.012, becomes "12" with Scale
// -1. Zero loses its digits but keeps the Negative flag, so the sign must be tested together with
// IsZero.
void Trim(Decimal& number)
{
    const std::size_t first = number.Digits.find_first_not_of('0');
    if (first == std::string::npos)
    {
        number.Digits.clear();
        number.Scale = 0;
        return;
    }
    number.Digits.erase(0, first);
    number.Scale -= static_cast<int>(first);
    number.Digits.erase(number.Digits.find_last_not_of('0') + 1);
}

Decimal FromInteger(bool negative, std::uint64_t magnitude)
{
    Decimal number{negative, std::to_string(magnitude), 0};
    // The point starts behind the last digit, so Scale equals the digit count before trimming:
    // 1500 becomes "15" with Scale 4.
    number.Scale = number.Length();
    Trim(number);
    return number;
}

// Reads what std::to_chars wrote: "-12.5", "1.25e+02", "0.0012".
Decimal FromChars(std::string_view text)
{
    Decimal number;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
    {
        number.Negative = true;
        ++i;
    }
    int pointAt = -1;
    for (; i < text.size() && text[i] != 'e'; ++i)
    {
        if (text[i] == '.')
            pointAt = number.Length();
        else
            number.Digits += text[i];
    }
    // Scale is the number of digits before the point, then shifted by the exponent: "1.25e+02"
    // gives "125" with Scale 1 + 2 = 3, that is 125.
    number.Scale = pointAt < 0 ? number.Length() : pointAt;
    if (i < text.size())
    {
        ++i;
        const bool negativeExponent = text[i] == '-';
        // The sign is skipped by hand because std::from_chars does not accept a plus.
        if (text[i] == '-' || text[i] == '+')
            ++i;
        int exponent = 0;
        std::from_chars(text.data() + i, text.data() + text.size(), exponent);
        number.Scale += negativeExponent ? -exponent : exponent;
    }
    Trim(number);
    return number;
}

// Rounds to `digits` significant digits, at least 1. Scientific notation always has one digit
// before the point, hence the precision of digits - 1.
template <typename F>
Decimal Significant(F value, int digits)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    return FromChars({buffer, result.ptr});
}

// Without a precision, std::to_chars writes the fewest digits that read back as the same value of
// type F. The type matters: 0.1f gives "1", while the same value widened to double would need many
// more digits.
template <typename F>
Decimal Shortest(F value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return FromChars({buffer, result.ptr});
}

// Correctly rounded from the exact binary value; the largest double has 309 integer digits.
Decimal Fixed(double value, int decimals)
{
    // Room for the worst case: a sign, 309 digits, the point and 99 decimals make 410 characters,
    // since ParseStandard admits at most two precision digits.
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return FromChars({buffer, result.ptr});
}

// Keeps `fractionDigits` digits after the point, a dropped 5 or more rounding the magnitude up.
void RoundHalfAway(Decimal& number, int fractionDigits)
{
    // The number of leading digits that survive. `fractionDigits` may be negative to round inside
    // the integer part: 1234 with -2 keeps 4 - 2 = 2 digits and becomes 1200.
    const int keep = number.Scale + fractionDigits;
    if (keep >= number.Length())
        return;
    // The first digit lies at least one place beyond the first dropped one, so the value is under
    // a tenth of the last kept place and cannot round up.
    if (keep < 0)
    {
        number.Digits.clear();
        number.Scale = 0;
        return;
    }
    const bool up = number.Digits[keep] >= '5';
    number.Digits.resize(keep);
    if (up)
    {
        // Carries through trailing nines. For 9.99 to one decimal, "99" turns into "00", a 1 goes
        // in front and Scale grows to 2, which makes 10. The same branch handles keep == 0, where
        // 0.5 to no decimals becomes 1.
        int i = keep - 1;
        while (i >= 0 && number.Digits[i] == '9')
            number.Digits[i--] = '0';
        if (i < 0)
        {
            number.Digits.insert(number.Digits.begin(), '1');
            ++number.Scale;
        }
        else
            ++number.Digits[i];
    }
    Trim(number);
}

// The digits before the point, without leading zeros ("" below 1).
std::string IntegerPart(const Decimal& number)
{
    if (number.Scale <= 0)
        return {};
    // The digits may end before the point because trailing zeros are not stored; "15" with Scale 4
    // is filled up to "1500".
    std::string digits = number.Digits.substr(0, std::min(number.Scale, number.Length()));
    digits.append(number.Scale - digits.size(), '0');
    return digits;
}

std::string FractionPart(const Decimal& number, int count)
{
    std::string digits;
    for (int k = 0; k < count; ++k)
    {
        // A negative index is a zero between the point and the first digit, and an index past the
        // end is a trimmed zero: 0.012 with Scale -1 and count 3 gives "012".
        const int index = number.Scale + k;
        digits += index >= 0 && index < number.Length() ? number.Digits[index] : '0';
    }
    return digits;
}

void AppendGrouped(std::string& out, std::string_view digits)
{
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        // A comma goes before a digit when the digits still to come, itself included, are a
        // multiple of three; the test on i prevents one at the very start.
        if (i != 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
}

// Fixed point with `decimals` decimals; the number must already be rounded to them.
std::string RenderFixed(const Decimal& number, int decimals, bool grouped)
{
    std::string out;
    // A negative value that has been rounded to nothing prints without a sign: -0.001 with two
    // decimals is "0.00".
    if (number.Negative && !number.IsZero())
        out += '-';
    std::string integer = IntegerPart(number);
    if (integer.empty())
        integer = "0";
    if (grouped)
        AppendGrouped(out, integer);
    else
        out += integer;
    if (decimals > 0)
        out += '.' + FractionPart(number, decimals);
    return out;
}

// Plain digits while the number has at most `maxDigits` integer digits and is at least 0.0001,
// d.dddE+xx otherwise.
std::string RenderGeneral(const Decimal& number, int maxDigits, char exponentLetter)
{
    if (number.IsZero())
        return "0";
    std::string out = number.Negative ? "-" : "";
    const int scale = number.Scale;
    // Scale is one more than the scientific exponent, so 0.0001 has Scale -3 and stays plain,
    // while 0.00001 has Scale -4 and prints as "1E-05".
    if (scale > maxDigits || scale < -3)
    {
        out += number.Digits[0];
        if (number.Length() > 1)
            out += '.' + number.Digits.substr(1);
        const int exponent = scale - 1;
        out += exponentLetter;
        out += exponent < 0 ? '-' : '+';
        const std::string digits = std::to_string(std::abs(exponent));
        // The exponent has at least two digits, and a third is written when needed.
        if (digits.size() < 2)
            out += '0';
        out += digits;
    }
    else if (scale <= 0)
        out += "0." + std::string(-scale, '0') + number.Digits;
    else
    {
        out += IntegerPart(number);
        if (number.Length() > scale)
            out += '.' + number.Digits.substr(scale);
    }
    return out;
}

struct Standard
{
    char Letter;   // upper case
    char Original; // as written, for the exponent letter's case
    int Precision; // -1 when absent
};

// A letter followed by nothing but digits is a standard format; anything else is custom.
std::optional<Standard> ParseStandard(std::string_view format)
{
    // An empty format is the general one without a precision.
    if (format.empty())
        return Standard{'G', 'G', -1};
    const char letter = format[0];
    // A format that does not begin with a letter, such as "0.00" or "#,##0", is custom. A lone
    // unknown letter still counts as standard and is refused later by the callers' switch.
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')))
        return std::nullopt;
    int precision = -1;
    if (format.size() > 1)
    {
        if (!std::all_of(format.begin() + 1, format.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        // More than two precision digits is an error and not a custom format: "F2" is fine, "F100"
        // throws, and "F2x" has already been returned as custom.
        if (format.size() > 3)
            ThrowBadSpecifier(format);
        precision = 0;
        for (char c : format.substr(1))
            precision = precision * 10 + (c - '0');
    }
    const char upper = letter >= 'a' ? static_cast<char>(letter - 'a' + 'A') : letter;
    return Standard{upper, letter, precision};
}

// Where the digit places of one section of a custom format lie, counted in places ('0' and '#').
struct CustomLayout
{
    int IntegerPlaces = 0;
    int FractionPlaces = 0;
    int MinIntegerDigits = 0;
    int MinFractionDigits = 0;
    bool Grouped = false;
    int ScaleAdjust = 0; // powers of ten: +2 per '%', -3 per scaling ','
};

// Calls `literal(text)` for quoted and escaped text, `other(c)` for every other character.
template <typename Literal, typename Other>
void WalkCustom(std::string_view section, Literal&& literal, Other&& other)
{
    for (std::size_t i = 0; i < section.size(); ++i)
    {
        const char c = section[i];
        if (c == '\'' || c == '"')
        {
            const std::size_t close = section.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? section.size() : close;
            literal(section.substr(i + 1, end - i - 1));
            i = end;
        }
        else if (c == '\\')
        {
            if (i + 1 < section.size())
                literal(section.substr(++i, 1));
        }
        else
            other(c);
    }
}

// Scans the whole section before anything is written, because the first place can only be filled
// once the total number of places, the scaling and the grouping are known.
CustomLayout Analyse(std::string_view section)
{
    int places = 0;
    int pointAt = -1;
    int firstZero = INT_MAX;
    int lastZero = -1;
    int commaAt = -1;
    int commaCount = 0;
    CustomLayout layout;
    WalkCustom(
        section, [](std::string_view) {},
        [&](char c) {
            switch (c)
            {
            case '0':
                firstZero = std::min(firstZero, places);
                lastZero = places;
                ++places;
                break;
            case '#':
                ++places;
                break;
            case '.':
                if (pointAt < 0)
                    pointAt = places;
                break;
            case ',':
                // A run of commas right after the integer places scales; a comma between places groups.
                if (places > 0 && pointAt < 0)
                {
                    // No place has come since the last comma, so this one belongs to the same run.
                    if (commaAt == places)
                    {
                        ++commaCount;
                        break;
                    }
                    // Places followed the earlier comma, so that one separated groups; the new run
                    // may still turn out to be scaling.
                    if (commaAt >= 0)
                        layout.Grouped = true;
                    commaAt = places;
                    commaCount = 1;
                }
                break;
            case '%':
                layout.ScaleAdjust += 2;
                break;
            default:
                break;
            }
        });
    if (pointAt < 0)
        pointAt = places;
    if (commaAt >= 0)
    {
        // A run that touches the point, or the end of the places when there is no point, divides
        // by a thousand per comma: "0,,.0" shows 1,500,000 as "1.5".
        if (commaAt == pointAt)
            layout.ScaleAdjust -= 3 * commaCount;
        else
            layout.Grouped = true;
    }
    layout.IntegerPlaces = pointAt;
    layout.FractionPlaces = places - pointAt;
    // Every place from the first '0' to the point shows a digit, even a '#' between them, so "0##"
    // has a minimum of 3. In the fraction the places up to the last '0' are the ones always shown.
    layout.MinIntegerDigits = firstZero < pointAt ? pointAt - firstZero : 0;
    layout.MinFractionDigits = lastZero >= pointAt ? lastZero - pointAt + 1 : 0;
    return layout;
}

// Formats with one section; `roundedToZero` tells whether nothing but zeros is left to show.
std::string RenderCustom(Decimal number, std::string_view section, bool withSign, bool& roundedToZero)
{
    const CustomLayout layout = Analyse(section);
    // Scaling has to come before rounding, so that 0.1234 in "0.0%" is rounded as 12.34. Zero is
    // left alone because its Scale must stay 0; a shifted zero would print as "00%".
    if (!number.IsZero())
        number.Scale += layout.ScaleAdjust;
    RoundHalfAway(number, layout.FractionPlaces);
    roundedToZero = number.IsZero();

    std::string integer = IntegerPart(number);
    if (static_cast<int>(integer.size()) < layout.MinIntegerDigits)
        integer.insert(0, layout.MinIntegerDigits - integer.size(), '0');
    std::string fraction = FractionPart(number, layout.FractionPlaces);
    // Drops the zeros that stand under '#' places only: 1.5 in "0.0##" has the fraction "500" and
    // keeps "5".
    while (static_cast<int>(fraction.size()) > layout.MinFractionDigits && fraction.back() == '0')
        fraction.pop_back();

    std::string out;
    // The automatic minus goes in front of the whole section, before any literal text in it.
    if (withSign && !roundedToZero)
        out += '-';
    // Digits beyond the integer places all come out at the first of them.
    const int extra = static_cast<int>(integer.size()) - layout.IntegerPlaces;
    // The next unwritten digit of `integer`; literals in the section can fall between the digits
    // that it hands out.
    std::size_t next = 0;
    auto emitInteger = [&](std::size_t count) {
        for (; count > 0; --count)
        {
            out += integer[next++];
            // Grouping depends on the digits still to be written, not on where the comma stood in
            // the format.
            const std::size_t left = integer.size() - next;
            if (layout.Grouped && left > 0 && left % 3 == 0)
                out += ',';
        }
    };
    int place = 0;
    bool pointSeen = false;
    WalkCustom(
        section, [&](std::string_view text) { out += text; },
        [&](char c) {
            switch (c)
            {
            case '0':
            case '#':
                if (place < layout.IntegerPlaces)
                {
                    // With 12345 in "#-##" there are 2 extra digits, so the first place writes
                    // "123" and the result is "123-45".
                    if (place == 0 && extra > 0)
                        emitInteger(extra);
                    // With fewer digits than places `extra` is negative and the leading places
                    // write nothing: 5 in "###" has extra -2, so only the third place prints.
                    if (place + extra >= 0)
                        emitInteger(1);
                }
                else if (const auto index = static_cast<std::size_t>(place - layout.IntegerPlaces);
                         index < fraction.size())
                    out += fraction[index];
                ++place;
                break;
            case '.':
                if (!pointSeen)
                {
                    pointSeen = true;
                    // A section such as ".00" has no place for the integer digits, so they are
                    // written just before the point: 12.5 gives "12.50".
                    if (layout.IntegerPlaces == 0)
                        emitInteger(integer.size());
                    // No point is written when every fraction digit was dropped, so 3 in "0.##" is
                    // "3".
                    if (!fraction.empty())
                        out += '.';
                }
                break;
            // Commas have done their work in Analyse and are never copied. The '%' is different:
            // it scales there and is also printed, by the default case.
            case ',':
                break;
            default:
                out += c;
                break;
            }
        });
    return out;
}

// Cuts at semicolons outside quotes and escapes, by the same rules as WalkCustom, into one to
// three sections. The views point into `format`, which must outlive them.
std::vector<std::string_view> SplitSections(std::string_view format)
{
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size() && sections.size() < 2; ++i)
    {
        const char c = format[i];
        if (c == '\'' || c == '"')
        {
            const std::size_t close = format.find(c, i + 1);
            i = close == std::string_view::npos ? format.size() : close;
        }
        else if (c == '\\')
            ++i;
        else if (c == ';')
        {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    // A third ';' and what follows it belong to the zero section.
    sections.push_back(format.substr(std::min(start, format.size())));
    return sections;
}

// The sections are for positive, negative and zero values. With "0.0;(0.0);zero", 5.25 gives
// "5.3", -2 gives "(2.0)" and 0 gives "zero". An empty negative section falls back to the first
// one with a minus, whereas an empty zero section counts and shows nothing.
std::string FormatCustom(const Decimal& number, std::string_view format)
{
    const auto sections = SplitSections(format);
    const bool hasZeroSection = sections.size() >= 3;
    const bool negative = number.Negative && !number.IsZero();
    std::size_t chosen = 0;
    if (number.IsZero() && hasZeroSection)
        chosen = 2;
    else if (negative && sections.size() >= 2 && !sections[1].empty())
        chosen = 1;
    bool roundedToZero = false;
    // The first section gets an automatic minus; the negative section has to write its own sign,
    // as "(0.0)" does with brackets.
    std::string out = RenderCustom(number, sections[chosen], chosen == 0 && negative, roundedToZero);
    // A value that only rounds to zero is shown as zero.
    if (roundedToZero && chosen != 2 && hasZeroSection)
        out = RenderCustom(number, sections[2], false, roundedToZero);
    else if (roundedToZero && chosen == 1)
        out = RenderCustom(number, sections[0], false, roundedToZero);
    return out;
}

std::string FormatInteger(bool negative, std::uint64_t magnitude, std::string_view format)
{
    const auto standard = ParseStandard(format);
    if (!standard)
        return FormatCustom(FromInteger(negative, magnitude), format);
    switch (standard->Letter)
    {
    case 'G': {
        // Without a precision, or with 0, all digits are written and no scientific form is used,
        // however long the number is.
        if (standard->Precision <= 0)
            return (negative ? "-" : "") + std::to_string(magnitude);
        Decimal number = FromInteger(negative, magnitude);
        // Subtracting Scale turns significant digits into fraction digits, often negative: 1234 in
        // "G2" rounds to 1200 and, with more integer digits than allowed, prints as "1.2E+03".
        RoundHalfAway(number, standard->Precision - number.Scale);
        return RenderGeneral(number, standard->Precision, standard->Original == 'g' ? 'e' : 'E');
    }
    case 'D': {
        std::string digits = std::to_string(magnitude);
        // The precision counts digits without the sign, so -5 in "D3" is "-005".
        if (static_cast<int>(digits.size()) < standard->Precision)
            digits.insert(0, standard->Precision - digits.size(), '0');
        return negative ? '-' + digits : digits;
    }
    case 'F':
    case 'N':
        return RenderFixed(FromInteger(negative, magnitude), standard->Precision < 0 ? 2 : standard->Precision,
                           standard->Letter == 'N');
    default:
        ThrowBadSpecifier(format);
    }
}

template <typename F>
std::string FormatFloating(F value, std::string_view format)
{
    // Values that are not finite are answered before the format is looked at, so even an unknown
    // format does not throw for them.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Custom formats and the plain/scientific switch look at this many significant digits.
    constexpr int precision = std::is_same_v<F, float> ? 7 : 15;
    const auto standard = ParseStandard(format);
    // Custom formats round a value that was already cut to these significant digits: 2.675 in
    // "0.00" gives "2.68", although the double lies slightly below and "F2" gives "2.67".
    if (!standard)
        return FormatCustom(Significant(value, precision), format);
    switch (standard->Letter)
    {
    case 'G': {
        const char exponentLetter = standard->Original == 'g' ? 'e' : 'E';
        if (standard->Precision <= 0)
        {
            const Decimal number = Shortest(value);
            // Taking the larger limit keeps a number plain when its own digits reach the point:
            // 1234567890123456 has 16 digits and is written out, while 1e15 has a single digit,
            // exceeds the limit of 15 and prints as "1E+15".
            return RenderGeneral(number, std::max(number.Length(), precision), exponentLetter);
        }
        return RenderGeneral(Significant(value, standard->Precision), standard->Precision, exponentLetter);
    }
    case 'F':
    case 'N': {
        const int decimals = standard->Precision < 0 ? 2 : standard->Precision;
        return RenderFixed(Fixed(static_cast<double>(value), decimals), decimals, standard->Letter == 'N');
    }
    default:
        ThrowBadSpecifier(format);
    }
}

// Float and double are kept apart so that each is printed with its own precision. The format is
// ignored for Boolean, text and character arguments, even an unknown one.
std::string FormatArgument(const FormatArg& arg, std::string_view format)
{
    switch (arg.GetType())
    {
    case FormatArg::Type::Signed:
        return FormatNumber(arg.Signed(), format);
    case FormatArg::Type::Unsigned:
        return FormatNumber(arg.Unsigned(), format);
    case FormatArg::Type::Float:
        return FormatNumber(arg.Float(), format);
    case FormatArg::Type::Double:
        return FormatNumber(arg.Double(), format);
    case FormatArg::Type::Bool:
        return arg.Bool() ? "True" : "False";
    case FormatArg::Type::Text:
    case FormatArg::Type::Char:
        break;
    }
    return std::string(arg.Text());
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Index and width have the same generous limit, so that a typo cannot ask for a gigabyte of spaces.
constexpr std::size_t NumberLimit = 1'000'000;

// Needs at least one digit and moves `i` past the number. The limit is tested after every digit,
// so a long run of digits throws before the value can overflow; 999,999 is the largest accepted.
std::size_t ReadNumber(std::string_view pattern, std::size_t& i)
{
    if (i >= pattern.size() || !IsDigit(pattern[i]))
        throw std::invalid_argument(BadPattern);
    std::size_t value = 0;
    while (i < pattern.size() && IsDigit(pattern[i]))
    {
        value = value * 10 + static_cast<std::size_t>(pattern[i++] - '0');
        if (value >= NumberLimit)
            throw std::invalid_argument(BadPattern);
    }
    return value;
}

void SkipSpaces(std::string_view pattern, std::size_t& i)
{
    while (i < pattern.size() && pattern[i] == ' ')
        ++i;
}
}

std::string FormatNumber(std::int64_t value, std::string_view format)
{
    // Negating in unsigned arithmetic also works for the smallest value, whose magnitude of
    // 9,223,372,036,854,775,808 does not fit the signed type.
    const auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return FormatInteger(value < 0, magnitude, format);
}

std::string FormatNumber(std::uint64_t value, std::string_view format)
{
    return FormatInteger(false, value, format);
}

std::string FormatNumber(double value, std::string_view format)
{
    return FormatFloating(value, format);
}

std::string FormatNumber(float value, std::string_view format)
{
    return FormatFloating(value, format);
}

// Copies plain text and replaces items of the form {index,width:format}, where width and format
// are optional. An argument may be used several times or not at all; extra ones are not reported.
// Any mistake in the pattern throws, so no partial text is returned.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args)
{
    std::string out;
    out.reserve(pattern.size() + 8 * args.size());
    std::size_t i = 0;
    while (i < pattern.size())
    {
        const char c = pattern[i];
        if (c != '{' && c != '}')
        {
            const std::size_t next = std::min(pattern.find_first_of("{}", i), pattern.size());
            out.append(pattern.substr(i, next - i));
            i = next;
            continue;
        }
        // A doubled brace stands for one literal brace and must be recognised before an item is
        // opened: "{{0}}" comes out as "{0}".
        if (i + 1 < pattern.size() && pattern[i + 1] == c)
        {
            out += c;
            i += 2;
            continue;
        }
        // An opening brace starts an item below, but a single closing brace outside an item has
        // nothing to close.
        if (c == '}')
            throw std::invalid_argument(BadPattern);

        ++i;
        const std::size_t index = ReadNumber(pattern, i);
        SkipSpaces(pattern, i);
        std::size_t width = 0;
        bool leftAligned = false;
        if (i < pattern.size() && pattern[i] == ',')
        {
            ++i;
            SkipSpaces(pattern, i);
            // A minus before the width means left alignment: 42 in "{0,-5}" is followed by three
            // spaces.
            if (i < pattern.size() && pattern[i] == '-')
            {
                leftAligned = true;
                ++i;
            }
            width = ReadNumber(pattern, i);
            SkipSpaces(pattern, i);
        }
        std::string_view format;
        if (i < pattern.size() && pattern[i] == ':')
        {
            const std::size_t start = ++i;
            // The format runs to the first closing brace, quoted or not, so it cannot contain one;
            // an opening brace inside it is an error.
            while (i < pattern.size() && pattern[i] != '}')
                if (pattern[i++] == '{')
                    throw std::invalid_argument(BadPattern);
            format = pattern.substr(start, i - start);
        }
        if (i >= pattern.size() || pattern[i] != '}')
            throw std::invalid_argument(BadPattern);
        ++i;
        if (index >= args.size())
            throw std::invalid_argument("Format item " + std::to_string(index) + " has no argument (" +
                                        std::to_string(args.size()) + " given).");

        const std::string text = FormatArgument(args[index], format);
        // The width counts code points, not bytes, so that a name with accented letters in UTF-8
        // still lines up. Text longer than the width is left whole, with no padding.
        const std::size_t length = width > 0 ? Text::CodePointLength(text) : 0;
        const std::size_t padding = width > length ? width - length : 0;
        if (!leftAligned)
            out.append(padding, ' ');
        out += text;
        if (leftAligned)
            out.append(padding, ' ');
    }
    return out;
}
}
