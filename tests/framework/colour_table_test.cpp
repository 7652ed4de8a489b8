// The colour table, colour arithmetic and the blends, checked against the keyword values and
// against what each blend mode must give at its ends.
#include "framework/core/ColorExtension.h"
#include "framework/core/ColorHelper.h"

#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace ColorHelper = Marrowkit::ColorHelper;
using Engine::Color;
using Marrowkit::ColorExtension::ToHtmlStringRGB;

namespace
{
Color Bytes(int red, int green, int blue)
{
    return {red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f};
}

// The tolerance of 1e-5 absorbs float rounding yet stays far below one byte step, which is 1/255
// or about 0.0039, so a colour that is off by a single step still fails.
void ExpectColor(const Color& actual, const Color& expected, const char* what)
{
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_NEAR(actual[channel], expected[channel], 1e-5f) << what << ", channel " << channel;
}
}

TEST(ColourTable, IndicesNameTheKeywordColoursAndAnythingElseIsWhite)
{
    struct Case
    {
        int index;
        Color expected;
        const char* name;
    };
    // The rows include both ends of the table, 0 and 139, so an entry added or dropped in between
    // shifts the last one and is noticed. Green is the half-bright keyword, 128, and the full 255
    // belongs to Lime; the two are easily confused.
    const Case cases[] = {
        {0, Bytes(240, 248, 255), "AliceBlue"},
        {7, Bytes(0, 0, 0), "Black"},
        {50, Bytes(128, 128, 128), "Gray"},
        {51, Bytes(0, 128, 0), "Green"},
        {66, Bytes(250, 250, 210), "LightGoldenodYellow"},
        {76, Bytes(0, 255, 0), "Lime"},
        {113, Bytes(255, 0, 0), "Red"},
        {136, Bytes(255, 255, 255), "White"},
        {139, Bytes(154, 205, 50), "YellowGreen"},
    };
    for (const Case& c : cases)
        ExpectColor(ColorHelper::GetColorAt(c.index), c.expected, c.name);
    ExpectColor(ColorHelper::Olivedrab, Bytes(107, 142, 35), "Olivedrab");
    ExpectColor(ColorHelper::Lavenderblush, Bytes(255, 240, 245), "Lavenderblush");

    Color color;
    // -1 and 140 are the nearest indices outside the table. The Try form reports the failure and
    // still writes its output, so a caller that ignores the result gets white.
    for (int outside : {-1, 140, 1000})
    {
        EXPECT_EQ(ColorHelper::GetColorAt(outside), ColorHelper::White) << outside;
        EXPECT_FALSE(ColorHelper::TryGetColorAt(outside, color));
        EXPECT_EQ(color, ColorHelper::White);
    }
    // color is white from the failed lookups, so this success also shows that the output is
    // overwritten.
    EXPECT_TRUE(ColorHelper::TryGetColorAt(139, color));
    EXPECT_EQ(color, ColorHelper::YellowGreen);

    // Every entry is a colour of its own, apart from the two pairs that the keywords share.
    std::set<std::tuple<float, float, float>> distinct;
    // The set merges equal colours: 140 entries less one for each of the two shared pairs leave
    // 138. A mistyped entry that repeats another colour would lower the count further.
    for (int i = 0; i < ColorHelper::ColorCount; ++i)
    {
        auto c = ColorHelper::GetColorAt(i);
        EXPECT_EQ(c.a, 1.0f);
        distinct.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(distinct.size(), 138u) << "Aqua is Cyan and Fuchsia is Magenta";
}

TEST(ColourTable, RandomColoursComeFromTheTableOrFromTheGivenRange)
{
    Engine::SeedRandom(7);
    std::set<std::tuple<float, float, float>> table;
    for (int i = 0; i < ColorHelper::ColorCount; ++i)
    {
        auto c = ColorHelper::GetColorAt(i);
        table.insert({c.r, c.g, c.b});
    }
    for (int i = 0; i < 200; ++i)
    {
        // The set compares floats exactly, which holds only because a picked colour is returned as
        // it stands in the table, with no arithmetic on it.
        auto c = ColorHelper::RandomColor();
        EXPECT_TRUE(table.contains({c.r, c.g, c.b}));
    }
    Color low{0.1f, 0.2f, 0.3f, 0.4f};
    Color high{0.2f, 0.4f, 0.6f, 0.8f};
    for (int i = 0; i < 200; ++i)
    {
        // Black lies outside the range in every channel: its 0 for red, green and blue is below
        // low, and its alpha of 1 is above high's 0.8. A channel taken over from it instead of
        // being drawn would fail the bounds.
        auto c = ColorHelper::GetRandomColor(ColorHelper::Black, low, high);
        for (int channel = 0; channel < 4; ++channel)
        {
            EXPECT_GE(c[channel], low[channel]);
            EXPECT_LE(c[channel], high[channel]);
        }
    }
    Engine::ResetRandom();
}

TEST(ColourTable, BrightnessStepsAreNotClamped)
{
    // One step is 0.0625. White goes to 1.0625 and a channel at 0 goes to -0.0625 in the darker
    // case, while alpha keeps its value in both directions.
    ExpectColor(ColorHelper::GetLighterColor(ColorHelper::White), {1.0625f, 1.0625f, 1.0625f, 1}, "lighter white");
    ExpectColor(ColorHelper::GetDarkerColor({0, 0.5f, 1, 0.5f}), {-0.0625f, 0.4375f, 0.9375f, 0.5f}, "darker");
    ExpectColor(ColorHelper::GetColorWithBrightnessOffset({0.5f, 0.5f, 0.5f, 0.25f}, 0.25f),
                {0.75f, 0.75f, 0.75f, 0.25f}, "offset keeps alpha");
}

TEST(ColourTable, EachBlendModeReachesItsColourAndNoLerpKeepsTheSource)
{
    using Mode = ColorHelper::ColoringMode;
    // Worked by channel, Multiply gives 0.8 × 0.25, 0.4 × 0.5 and 0.2 × 1, each 0.2, and Add gives
    // 1.05, 0.9 and 1.2. The two alphas of 0.5 become 0.25 when multiplied and 1 when added. Tint
    // scales the target's colour to a value of 0.8: 0.25, 0.5, 1 turn into 0.2, 0.4, 0.8.
    Color source{0.8f, 0.4f, 0.2f, 0.5f};
    Color target{0.25f, 0.5f, 1.0f, 0.5f};
    struct Case
    {
        Mode mode;
        Color expected;
        const char* name;
    };
    // Tint: the target's hue and saturation (blue-ish, 0.75) at the source's value times the
    // target's (0.8 × 1), alphas multiplied.
    const Case cases[] = {
        {Mode::Tint, {0.2f, 0.4f, 0.8f, 0.25f}, "tint"},
        {Mode::Multiply, {0.2f, 0.2f, 0.2f, 0.25f}, "multiply"},
        {Mode::Replace, target, "replace"},
        {Mode::ReplaceKeepAlpha, {0.25f, 0.5f, 1.0f, 0.5f}, "replace keeping alpha"},
        {Mode::Add, {1.05f, 0.9f, 1.2f, 1.0f}, "add, unclamped"},
        {static_cast<Mode>(9), {1, 1, 1, 1}, "unknown mode"},
    };
    for (const Case& c : cases)
    {
        // Without a fifth argument the blend is complete. The calls below pass the amount: 0 and
        // anything under it give back the source, 0.5 the average of source and result, and 7 is
        // held to 1, so the amount is clamped even though the colours are not.
        ExpectColor(ColorHelper::Colorize(source, target, c.mode), c.expected, c.name);
        ExpectColor(ColorHelper::Colorize(source, target, c.mode, 0), source, c.name);
        ExpectColor(ColorHelper::Colorize(source, target, c.mode, -3), source, c.name);
        ExpectColor(ColorHelper::Colorize(source, target, c.mode, 0.5f), (source + c.expected) * 0.5f, c.name);
        ExpectColor(ColorHelper::Colorize(source, target, c.mode, 7), c.expected, c.name);
    }
    // A tint brighter than white keeps its value above 1.
    auto bright = ColorHelper::Colorize({2, 2, 2, 1}, ColorHelper::Red, Mode::Tint);
    // The source's value of 2 times red's 1 gives 2, and red's full saturation leaves green and
    // blue at 0.
    ExpectColor(bright, {2, 0, 0, 1}, "bright tint");
}

TEST(ColourTable, HueSaturationAndValueGoBothWaysRoundTheWheel)
{
    // The table includes black, white and the greys, so the round trip also covers colours whose
    // channels are all equal, where the hue is undefined, and black, where a saturation divided by
    // the largest channel would divide by zero.
    for (int i = 0; i < ColorHelper::ColorCount; ++i)
    {
        auto c = ColorHelper::GetColorAt(i);
        auto hsv = ColorHelper::RGBToHSV(c);
        ExpectColor(ColorHelper::HSVToRGB(hsv.x, hsv.y, hsv.z), c, "round trip");
    }
    // Hue is a fraction of a full turn, so 1 has to land on the same place as 0 and not fall into
    // a sector past the last one.
    ExpectColor(ColorHelper::HSVToRGB(1.0f, 1, 1), ColorHelper::Red, "a hue of one is red again");
}

TEST(ColourTable, HtmlStringsAreSixHexDigitsWithoutAlpha)
{
    EXPECT_EQ(ToHtmlStringRGB(ColorHelper::Red), "FF0000");
    EXPECT_EQ(ToHtmlStringRGB(ColorHelper::AliceBlue), "F0F8FF");
    // 0.5 × 255 is 127.5 and rounds up to 128, hex 80. -1 is held to 00 and 3 to FF, so unclamped
    // colours still give two digits per channel, and the alpha of 0 leaves no trace.
    EXPECT_EQ(ToHtmlStringRGB({0.5f, -1, 3, 0}), "8000FF");
    EXPECT_EQ(Marrowkit::ColorExtension::WithAlpha(ColorHelper::Navy, 0.25f), (Color{0, 0, 128 / 255.0f, 0.25f}));
}
