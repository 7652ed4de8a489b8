/*
 * Reads, writes and compares exact decimals held as sign, coefficient and scale. Parse builds the
 * coefficient digit by digit and counts the places after the point, and ToString undoes this from
 * the lowest digit up. Compare works on values, so differing scales can still be equal. A zero
 * made here carries no minus sign.
 */
#include "framework/services/iap/Decimal.h"

#include <algorithm>
#include <stdexcept>

namespace Marrowkit::IAP
{
Decimal::Decimal(std::int64_t coefficient, int scale) : _scale(scale), _negative(coefficient < 0)
{
    // Only the scale needs a check, since an int64 magnitude is at most 2^63 and so below 2^96.
    if (scale < 0 || scale > MaxScale)
        throw std::out_of_range("a decimal has 0 to 28 decimal places");
    // The magnitude of the most negative value does not fit an int64, but fits the coefficient.
    _coefficient = _negative ? Coefficient(-(coefficient + 1)) + 1 : Coefficient(coefficient);
}

std::optional<Decimal> Decimal::Parse(std::string_view text)
{
    Decimal value;
    std::size_t at = 0;
    if (at < text.size() && text[at] == '-')
    {
        value._negative = true;
        ++at;
    }
    bool digits = false, point = false;
    for (; at < text.size(); ++at)
    {
        char c = text[at];
        if (c == '.' && !point)
        {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        digits = true;
        value._coefficient = value._coefficient * 10 + static_cast<unsigned>(c - '0');
        // Checked after each digit: from below 2^96, one more digit stays under 2^100, so the
        // 128-bit product cannot wrap before this test.
        if (value._coefficient >= Limit)
            return std::nullopt;
        // Trailing zeros count as places too: "4.990" ends as 4990 with scale 3.
        if (point && ++value._scale > MaxScale)
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    // "-0.00" becomes plain zero, but keeps its scale of 2.
    if (value._coefficient == 0)
        value._negative = false;
    return value;
}

std::string Decimal::ToString() const
{
    std::string digits;
    for (auto rest = _coefficient; rest > 0; rest /= 10)
        digits += static_cast<char>('0' + static_cast<int>(rest % 10));
    // Pads so that one digit stands before the point: 5 at scale 3 goes from "5" to "5000", is
    // reversed to "0005" and reads "0.005". Zero, which yields no digits above, gets its "0" here.
    if (digits.size() <= static_cast<std::size_t>(_scale))
        digits.append(_scale + 1 - digits.size(), '0');
    std::reverse(digits.begin(), digits.end());
    if (_scale > 0)
        digits.insert(digits.size() - _scale, 1, '.');
    return (_negative ? "-" : "") + digits;
}

int Decimal::Compare(const Decimal& a, const Decimal& b)
{
    if (a._coefficient == 0 && b._coefficient == 0)
        return 0;
    if (a._negative != b._negative)
        return a._negative ? -1 : 1;
    // Brought to one scale, a coefficient could pass 128 bits: compare the whole parts first.
    auto pow10 = [](int n) {
        Coefficient p = 1;
        while (n-- > 0)
            p *= 10;
        return p;
    };
    // For 4.99 and 4.990 both whole parts are 4; the fractions 99 and 990 then meet at scale 3 as
    // 990.
    auto wholeA = a._coefficient / pow10(a._scale), wholeB = b._coefficient / pow10(b._scale);
    int order = 0;
    if (wholeA != wholeB)
        order = wholeA < wholeB ? -1 : 1;
    else
    {
        // Brought to the larger scale, each fraction stays below 10^28.
        auto fractionA = a._coefficient % pow10(a._scale), fractionB = b._coefficient % pow10(b._scale);
        int scale = std::max(a._scale, b._scale);
        fractionA *= pow10(scale - a._scale);
        fractionB *= pow10(scale - b._scale);
        if (fractionA != fractionB)
            order = fractionA < fractionB ? -1 : 1;
    }
    // The order so far is of magnitudes, so two negatives turn it round: 4 is below 5, but -4 is
    // above -5.
    return a._negative ? -order : order;
}
}
