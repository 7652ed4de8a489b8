#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Format.h"

using Engine::Format;
using Engine::FormatNumber;

namespace
{
struct NumberCase
{
    double Value;
    const char* Format;
    const char* Expected;
};

// Doubles through every number format; the comments name the rule that the row pins down.
const NumberCase DoubleCases[] = {
    {3.14159, "F2", "3.14"},
    {0.125, "F2", "0.12"}, // an exact tie goes to the even digit
    {0.375, "F2", "0.38"}, // ... both ways
    {1.005, "F2", "1.00"}, // exact value 1.00499999...
    {2.5, "F0", "2"},
    {9.999, "F2", "10.00"}, // carry into a new digit
    {-0.004, "F2", "0.00"}, // no sign on a shown zero
    {-1.5, "F1", "-1.5"},
    {1234.5, "F", "1234.50"}, // default of two decimals
    {0.125, "0.00", "0.13"},  // custom: half away from zero
    {1.005, "0.00", "1.01"},  // custom: 15 significant digits first
    {9.995, "0.00", "10.00"},
    {6.5, "00", "07"},
    {0.004, "0.00", "0.00"},
    {-0.004, "0.00", "0.00"},
    {-2.25, "0.0", "-2.3"},
    {123456.0, "00", "123456"}, // digits beyond the places come out in front
    {0.5, "#.00", ".50"},       // no forced integer digit
    {5.0, "0.##", "5"},         // no point without decimals
    {1.256, "0.##", "1.26"},
    {1234567.891, "#,##0.00", "1,234,567.89"},
    {1234567890.0, "0,,", "1235"}, // each comma before the point divides by 1000
    {1234.0, "0,.0", "1.2"},
    {1234.0, "0.0,", "1234.0"}, // after the point a comma does nothing
    {0.256, "0%", "26%"},
    {-3.5, "00.00;(00.00);zero", "(03.50)"},
    {0.001, "00.00;(00.00);zero", "zero"}, // rounds to zero: the zero section
    {0.0, "0;-0;nothing", "nothing"},
    {-0.001, "0.0;(0.0)", "0.0"}, // a negative rounding to zero takes the first section
    {5.0, "'#'0 \\#", "#5 #"},
    {1234.5, "N", "1,234.50"},
    {-1234567.4, "N0", "-1,234,567"},
    {999.5, "N0", "1,000"},
    {0.5, "N0", "0"},
    {1.5, "", "1.5"},
    {0.1 + 0.2, "", "0.30000000000000004"}, // shortest text that reads back
    {1e15, "", "1E+15"},
    {1e14, "", "100000000000000"},
    {1234567890123456.0, "", "1234567890123456"},
    {123456789012345680.0, "", "1.2345678901234568E+17"},
    {0.0001, "", "0.0001"},
    {0.00001, "", "1E-05"},
    {-0.0, "", "0"},
    {-60.0, "G", "-60"},
    {12345.678, "G3", "1.23E+04"},
    {12345.678, "g7", "12345.68"},
    {0.000012345, "g2", "1.2e-05"},
    {std::numeric_limits<double>::quiet_NaN(), "0.00", "NaN"},
    {std::numeric_limits<double>::infinity(), "F2", "Infinity"},
    {-std::numeric_limits<double>::infinity(), "", "-Infinity"},
};

TEST(Format, FormatsDoubles)
{
    for (const auto& row : DoubleCases)
        EXPECT_EQ(FormatNumber(row.Value, row.Format), row.Expected) << row.Value << " with \"" << row.Format << '"';
}

TEST(Format, FormatsFloatsWithTheirOwnPrecision)
{
    EXPECT_EQ(FormatNumber(0.1f, ""), "0.1");
    EXPECT_EQ(FormatNumber(1e7f, ""), "1E+07");
    EXPECT_EQ(FormatNumber(16777216.0f, ""), "16777216");
    // 2.675f is 2.67499995...: seven significant digits make it a tie for the custom format only.
    EXPECT_EQ(FormatNumber(2.675f, "0.00"), "2.68");
    EXPECT_EQ(FormatNumber(2.675f, "F2"), "2.67");
    EXPECT_EQ(FormatNumber(0.004f, "0.00"), "0.00");
    EXPECT_EQ(FormatNumber(1.75f, "0.00"), "1.75");
}

struct IntegerCase
{
    std::int64_t Value;
    const char* Format;
    const char* Expected;
};

const IntegerCase IntegerCases[] = {
    {5, "D2", "05"},
    {-5, "D2", "-05"},
    {123, "D2", "123"},
    {0, "D", "0"},
    {7, "00", "07"},
    {1234567, "N0", "1,234,567"},
    {-1234567, "N0", "-1,234,567"},
    {999, "N0", "999"},
    {1234, "N", "1,234.00"},
    {5, "F2", "5.00"},
    {0, "#", ""},
    {1234567, "#,##0", "1,234,567"},
    {5551234567, "(###) ###-####", "(555) 123-4567"},
    {12345, "G3", "1.23E+04"},
    {-42, "", "-42"},
    {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
    {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
};

TEST(Format, FormatsIntegers)
{
    for (const auto& row : IntegerCases)
        EXPECT_EQ(FormatNumber(row.Value, row.Format), row.Expected) << row.Value << " with \"" << row.Format << '"';
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::uint64_t>::max(), "N0"), "18,446,744,073,709,551,615");
    EXPECT_EQ(FormatNumber(std::uint8_t{200}, "D4"), "0200");
    EXPECT_EQ(FormatNumber(short{-7}, "00"), "-07");
}

TEST(Format, ReadsCompositePatterns)
{
    EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2}", 1, 2, 3), "01:02:03");
    EXPECT_EQ(Format("{0:00}:{1:00}", 75, 5), "75:05");
    EXPECT_EQ(Format("{0:F2}m", 12.3456f), "12.35m");
    EXPECT_EQ(Format("{1}-{0}-{1}", "a", std::string("b")), "b-a-b");
    EXPECT_EQ(Format("{0}{1:D2}:{2:D2}:{3:D2}", std::string_view("Resets In : "), 0, 5, 9), "Resets In : 00:05:09");
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format("{{0}} {{{0}}} a}}b", 5), "{0} {5} a}b");
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(Format("{0:D2}{1}", 'x', static_cast<const char*>(nullptr)), "x");
    EXPECT_EQ(Format("{0} {1} {2}", std::int8_t{-5}, std::uint16_t{65535}, 3000000000u), "-5 65535 3000000000");
    EXPECT_EQ(Format("{0} {1}", 0.5f, 2.0), "0.5 2");
}

TEST(Format, AlignsByCodePoints)
{
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(Format("[{0,7:F1}]", -3.14159), "[   -3.1]");
    EXPECT_EQ(Format("[{0 , -3 :D2}]", 7), "[07 ]");
    EXPECT_EQ(Format("[{0,4}]", "日本"), "[  日本]");
    EXPECT_EQ(Format("[{0,2}]", "long"), "[long]");
}

TEST(Format, RejectsMalformedPatterns)
{
    for (const char* pattern : {"{", "}", "{0", "{a}", "{0:D2", "{-1}", "{0,}", "{0,a}", "x{0}}", "{0{", "{ 0}",
                                "{0:{}", "{0 x}", "{9999999}"})
    {
        try
        {
            Format(pattern, 1);
            ADD_FAILURE() << "no error for \"" << pattern << '"';
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_STREQ(error.what(), "Input string was not in a correct format.") << pattern;
        }
    }
}

TEST(Format, RejectsMissingArgumentsAndWrongSpecifiers)
{
    EXPECT_THROW(Format("{1}", 1), std::invalid_argument);
    EXPECT_THROW(Format("{0}"), std::invalid_argument);
    EXPECT_THROW(Format("{0:D2}", 1.5), std::invalid_argument);
    EXPECT_THROW(Format("{0:Q}", 5), std::invalid_argument);
    EXPECT_THROW(FormatNumber(5, "F1000"), std::invalid_argument);
    // Strings and bools ignore the number format.
    EXPECT_EQ(Format("{0:D2}|{1:0.00}", "text", true), "text|True");
}
}
