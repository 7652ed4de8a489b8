// An exact decimal number for money: a sign, a whole coefficient below 2^96 and a scale of 0 to
// 28 decimal places, 128 bits in all. A store's price such as 4.99 is held exactly, as a binary
// float could not, and reads back as it was written, trailing zeros included ("4.990").
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Marrowkit::IAP
{
class Decimal
{
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    // coefficient × 10^-scale; throws std::out_of_range past the limits.
    Decimal(std::int64_t coefficient, int scale = 0);

    // Plain decimal text: an optional '-', digits, optionally a '.' and more digits. Nothing
    // else, so a price text from outside never turns into a different number.
    static std::optional<Decimal> Parse(std::string_view text);

    std::string ToString() const;
    int Scale() const { return _scale; }

    // By value: 4.99 equals 4.990.
    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }

private:
    using Coefficient = unsigned __int128;
    static int Compare(const Decimal& a, const Decimal& b);
    static constexpr Coefficient Limit = Coefficient(1) << 96;

    Coefficient _coefficient = 0;
    int _scale = 0;
    bool _negative = false;
};
}
