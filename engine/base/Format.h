// The composite formatter behind every label that shows a number: countdowns ("{0:D2}:{1:D2}"), prices,
// distances ("{0:F2}m"), cooldowns ("0.00"). Patterns and number formats read the way game designers write
// them in the data tables, so one table row works unchanged whatever the code around it.
//
// A pattern is text with format items `{index[,alignment][:format]}`; "{{" and "}}" are literal braces.
// The alignment pads with spaces to that many code points: positive on the left, negative on the right.
// Arguments: integers of any width, float, double, strings (std::string, std::string_view, const char*,
// a null pointer being empty), char (one character) and bool ("True"/"False"). Strings and bools ignore
// the format part.
//
// Number formats, always in the invariant style ('.' decimal point, ',' group separator, '-' sign):
// - "" (or "G"): integers in full; floating point as the shortest text that reads back to the same value,
//   switching to "1E+15" / "1E-05" form above 15 digits (7 for float) or below 0.0001. "Gn" keeps n
//   significant digits. NaN and infinities read "NaN", "Infinity", "-Infinity".
// - "Dn": integers only, at least n digits ("-05").
// - "Fn" / "Nn": n decimals (2 when n is absent); N adds group separators ("1,234.50"). The value is
//   rounded correctly from its exact binary value, a tie going to the even digit.
// - Anything else is a custom format built of '0' (a digit, or a padding zero), '#' (a digit if there is
//   one), '.' (the decimal point), ',' (group separators when between digit places; each one just before
//   the point divides by 1000), '%' (times 100), quoted text and \-escaped characters, and up to three
//   sections "positive;negative;zero". A float or double is first taken to 15 significant digits (7 for
//   float) and then rounded half away from zero: 0.125 with "0.00" gives "0.13", as does 1.005 (whose
//   15 digits are 1.00500000000000), while "F2" gives "0.12" and "1.00".
// - A result that is all zeros never carries a minus sign ("0.00", not "-0.00").
//
// A malformed pattern throws std::invalid_argument with "Input string was not in a correct format.";
// an index past the arguments and a format that does not apply (D on a float, an unknown letter) throw
// std::invalid_argument too, each with its own message.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine
{
// One argument of Format. Text is held by reference: an argument lives only for the call.
class FormatArg
{
public:
    enum class Type
    {
        Signed,
        Unsigned,
        Float,
        Double,
        Text,
        Char,
        Bool,
    };

    // bool and char have their own overloads, which win over this template.
    template <std::integral T>
    FormatArg(T value) : _type(std::is_signed_v<T> ? Type::Signed : Type::Unsigned)
    {
        if constexpr (std::is_signed_v<T>)
            _signed = value;
        else
            _unsigned = value;
    }
    FormatArg(bool value) : _type(Type::Bool), _bool(value) {}
    FormatArg(char value) : _type(Type::Char), _char(value) {}
    FormatArg(float value) : _type(Type::Float), _float(value) {}
    FormatArg(double value) : _type(Type::Double), _double(value) {}
    FormatArg(long double value) : _type(Type::Double), _double(static_cast<double>(value)) {}
    FormatArg(const char* value) : _type(Type::Text), _text(value ? std::string_view(value) : std::string_view()) {}
    FormatArg(std::string_view value) : _type(Type::Text), _text(value) {}
    FormatArg(const std::string& value) : _type(Type::Text), _text(value) {}

    Type GetType() const { return _type; }
    std::int64_t Signed() const { return _signed; }
    std::uint64_t Unsigned() const { return _unsigned; }
    float Float() const { return _float; }
    double Double() const { return _double; }
    bool Bool() const { return _bool; }
    // Also the one character of a Char argument.
    std::string_view Text() const { return _type == Type::Char ? std::string_view(&_char, 1) : _text; }

private:
    Type _type;
    union {
        std::int64_t _signed;
        std::uint64_t _unsigned;
        float _float;
        double _double;
        bool _bool;
        char _char;
    };
    std::string_view _text;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

// One number with one number format, as a format item would show it: FormatNumber(2.5f, "0.00") is "2.50".
std::string FormatNumber(std::int64_t value, std::string_view format);
std::string FormatNumber(std::uint64_t value, std::string_view format);
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);

template <std::integral T>
std::string FormatNumber(T value, std::string_view format)
{
    static_assert(!std::is_same_v<T, bool> && !std::is_same_v<T, char>, "bool and char are not numbers here");
    if constexpr (std::is_signed_v<T>)
        return FormatNumber(static_cast<std::int64_t>(value), format);
    else
        return FormatNumber(static_cast<std::uint64_t>(value), format);
}
}
