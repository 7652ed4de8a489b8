// Purchase records: the price text of a product, and the exact decimal that a purchase carries.
#include "framework/services/iap/Decimal.h"
#include "framework/services/iap/IAPProductSO.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using Marrowkit::IAP::Decimal;
using Marrowkit::IAP::IAPProductSO;

// Covers both sources of the shown price: a stored text wins, and an empty one hands the choice
// back to defaultPrice. That number is read when asked, so a later change to 10 shows as 10$, with
// no decimals.
TEST(PurchaseRecords, ThePriceTextIsTheStoresWhenKnownElseTheDefaultPriceWithADollarSign)
{
    IAPProductSO product;
    product.defaultPrice = 4.99f;
    std::vector<std::string> told;
    product.OnPriceStringChanged.Subscribe([&](const std::string& text) { told.push_back(text); });
    EXPECT_EQ(product.PriceString(), "4.99$");

    product.SetPriceString("5,49 €");
    product.SetPriceString("5,49 €");
    EXPECT_EQ(product.PriceString(), "5,49 €");
    product.SetPriceString("");
    EXPECT_EQ(product.PriceString(), "4.99$");
    EXPECT_EQ(told, (std::vector<std::string>{"5,49 €", "5,49 €", ""})) << "every set is told";

    product.defaultPrice = 10;
    EXPECT_EQ(product.PriceString(), "10$");
}

TEST(PurchaseRecords, ADecimalReadsBackAsItWasWrittenAndRefusesAnythingButPlainDecimalText)
{
    struct Case
    {
        const char* text;
        const char* read;
    };
    // Parsing keeps the number of places, so 4.990 stays 4.990, while a zero loses its minus sign.
    // The last two inputs are the limits: 28 decimal places and 2^96 - 1. The refused list below
    // holds one step past each, 29 places and that integer plus one.
    for (auto [text, read] :
         {Case{"4.99", "4.99"}, Case{"4.990", "4.990"}, Case{"-0.5", "-0.5"}, Case{"0", "0"}, Case{"-0.00", "0.00"},
          Case{".5", "0.5"}, Case{"7.", "7"}, Case{"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
          Case{"79228162514264337593543950335", "79228162514264337593543950335"}})
    {
        auto value = Decimal::Parse(text);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(value->ToString(), read);
    }
    for (const char* text : {"", "-", ".", "1e3", "1,5", " 1", "1 ", "+1", "1.2.3", "0x10", "4.99$",
                             "0.00000000000000000000000000001", "79228162514264337593543950336"})
        EXPECT_FALSE(Decimal::Parse(text).has_value()) << text;

    EXPECT_EQ(Decimal(499, 2).ToString(), "4.99");
    EXPECT_EQ(Decimal(-5, 3).ToString(), "-0.005");
    // The magnitude 9223372036854775808 is one more than an int64_t can hold, so negating the
    // value in that type would overflow.
    EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_THROW(Decimal(1, 29), std::out_of_range);
}

TEST(PurchaseRecords, DecimalsCompareByValueWhateverTheirScale)
{
    auto d = [](const char* text) { return *Decimal::Parse(text); };
    EXPECT_EQ(d("4.99"), d("4.990"));
    EXPECT_EQ(d("0"), d("-0.000"));
    EXPECT_LT(d("4.99"), d("5"));
    EXPECT_LT(d("-1"), d("0.5"));
    EXPECT_LT(d("-2.5"), d("-2.25"));
    EXPECT_LT(d("0.1000000000000000000000000001"), d("0.1000000000000000000000000002"));
    // Both sides hold the same digits, at scales 0 and 1. Bringing them to one scale would
    // multiply the larger by ten, past 96 bits, and the order must still come out right.
    EXPECT_GT(d("79228162514264337593543950335"), d("7922816251426433759354395033.5"));
}
