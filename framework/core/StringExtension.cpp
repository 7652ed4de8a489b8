/*
 * Compares, splits, capitalises and parses UTF-8 text without consulting the device's locale. ICU
 * supplies the case rules and the regular expressions, while the engine's decoder steps through
 * code points. The public functions build on the private helpers here: IsMatchWith hands its
 * case-blind search to Contains, both capitalising paths end in UpperFirst, and TryParseToFloat
 * lets WellFormed judge the text's shape before any conversion.
 */
#include "framework/core/StringExtension.h"

#include "engine/base/Text.h"

#include <unicode/locid.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Marrowkit::StringExtension
{
namespace
{
// The game's five languages lower-case like the root locale, so the device's language need not be
// consulted.
std::string Lower(std::string_view text)
{
    auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    unicode.toLower(icu::Locale::getRoot());
    std::string lowered;
    unicode.toUTF8String(lowered);
    return lowered;
}

// Steps through both texts by code point, so two cases of a letter may differ in byte length. The
// mapping is one to one, so "ß" does not equal "SS".
bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size())
    {
        auto left = Engine::Text::DecodeUtf8(a, i);
        auto right = Engine::Text::DecodeUtf8(b, j);
        if (left != right && u_toupper(static_cast<UChar32>(left)) != u_toupper(static_cast<UChar32>(right)))
            return false;
    }
    // Both texts must be used up: "abc" against "abcd" leaves the loop with one letter over and is
    // unequal.
    return i == a.size() && j == b.size();
}

// The pattern is an ICU regular expression, and "$1" in the replacement stands for its first
// group. A pattern that does not compile throws logic_error, a failure while replacing
// runtime_error.
std::string ReplaceAll(const std::string& text, const char* pattern, const char* replacement)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::RegexMatcher matcher(icu::UnicodeString::fromUTF8(pattern), 0, status);
    if (U_FAILURE(status))
        throw std::logic_error(std::string("a bad pattern: ") + pattern);
    // The matcher refers to this string rather than copying it, so it must stay a named variable
    // that outlives replaceAll.
    auto input = icu::UnicodeString::fromUTF8(text);
    matcher.reset(input);
    auto replaced = matcher.replaceAll(icu::UnicodeString::fromUTF8(replacement), status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("a replacement failed: ") + u_errorName(status));
    std::string out;
    replaced.toUTF8String(out);
    return out;
}

// The first code point upper-cased, the rest as it is.
std::string UpperFirst(std::string_view text)
{
    std::size_t next = 0;
    auto first = Engine::Text::DecodeUtf8(text, next);
    std::string out;
    Engine::Text::AppendUtf8(out, static_cast<char32_t>(u_toupper(static_cast<UChar32>(first))));
    out.append(text.substr(next));
    return out;
}

bool IsWhite(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits with at most one point, at least one digit, then an optional exponent with digits.
bool WellFormed(std::string_view body)
{
    std::size_t at = 0;
    int digits = 0;
    while (at < body.size() && IsDigit(body[at]))
        ++at, ++digits;
    // "5." and ".5" both pass, while a lone "." has no digit and is refused below.
    if (at < body.size() && body[at] == '.')
        for (++at; at < body.size() && IsDigit(body[at]); ++at)
            ++digits;
    if (digits == 0)
        return false;
    if (at < body.size() && (body[at] == 'e' || body[at] == 'E'))
    {
        ++at;
        if (at < body.size() && (body[at] == '+' || body[at] == '-'))
            ++at;
        int exponentDigits = 0;
        while (at < body.size() && IsDigit(body[at]))
            ++at, ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    // Anything left over refuses the text: "1,5" stops at the comma.
    return at == body.size();
}
}

bool IsMatchWith(std::string_view text, std::string_view comparedString, EStringMatchType matchType)
{
    switch (matchType)
    {
    case EStringMatchType::Exactly_IgnoreCase:
        return EqualIgnoringCase(text, comparedString);
    case EStringMatchType::Contains:
        return text.find(comparedString) != std::string_view::npos;
    case EStringMatchType::Contains_IgnoreCase:
        return Contains(text, comparedString, true);
    default:
        return text == comparedString;
    }
}

// An empty comparedString is found in any text, with or without ignoreCase.
bool Contains(std::string_view text, std::string_view comparedString, bool ignoreCase)
{
    if (!ignoreCase)
        return text.find(comparedString) != std::string_view::npos;
    return Lower(text).find(Lower(comparedString)) != std::string::npos;
}

std::string SplitCamelCase(std::string_view camelCaseString)
{
    if (camelCaseString.empty())
        return std::string(camelCaseString);
    // The first pass parts a run of capitals from the word after it: in "HTMLParser" it matches
    // "LPa" and writes "L Pa".
    auto words = ReplaceAll(std::string(camelCaseString), "(\\P{Ll})(\\P{Ll}\\p{Ll})", "$1 $2");
    // The second pass parts a lower-case letter from whatever follows that is not one, digits
    // included: "level2" becomes "level 2".
    words = ReplaceAll(words, "(\\p{Ll})(\\P{Ll})", "$1 $2");
    return UpperFirst(words);
}

std::string CapitalizeFirstChar(std::string_view input)
{
    if (input.empty())
        return std::string();
    std::size_t next = 0;
    auto first = Engine::Text::DecodeUtf8(input, next);
    // Text that already starts with a capital is returned as it came; "boss HP" goes on to become
    // "Boss HP".
    if (u_isupper(static_cast<UChar32>(first)))
        return std::string(input);
    return UpperFirst(input);
}

float TryParseToFloat(std::string_view text)
{
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    // from_chars accepts no leading plus, so the sign is taken off by hand. Just one is removed:
    // "+-5" still starts with a minus, fails WellFormed and reads 0.
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
    {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (text == "Infinity")
        return negative ? -infinity : infinity;
    if (text == "NaN")
        return std::numeric_limits<float>::quiet_NaN();
    // from_chars alone would accept "inf" and would stop quietly at the first bad character, so
    // the shape is checked first.
    if (!WellFormed(text))
        return 0;
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars does not store a value when out of range, so a second parse as double tells which
    // end was passed: "1e39" gives infinity and "1e-60" gives 0. "1e400" exceeds double too, and
    // there the exponent's sign decides.
    if (error == std::errc::result_out_of_range)
    {
        // Too large reads as infinity and too small as zero, as a number that cannot be held would.
        double wide = 0;
        bool tooLarge = false;
        if (std::from_chars(text.data(), text.data() + text.size(), wide).ec == std::errc())
            tooLarge = std::fabs(wide) >= 1;
        else
            tooLarge = text.find("e-") == std::string_view::npos && text.find("E-") == std::string_view::npos;
        value = tooLarge ? infinity : 0.0f;
    }
    else if (error != std::errc() || end != text.data() + text.size())
        return 0;
    return negative ? -value : value;
}
}
