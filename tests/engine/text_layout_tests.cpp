// Laying out labels: wrapping, alignment, shrink to fit, colour markup and missing glyphs.

#include "text_fonts.h"

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

using namespace Engine;

namespace
{

// Each code point becomes one to four bytes, with the leading byte marking the length and six bits
// in each byte after it. For example U+6D77 gives E6 B5 B7. Valid code points are assumed; nothing
// is checked.
std::string Utf8(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text)
    {
        if (c < 0x80)
            out += char(c);
        else if (c < 0x800)
            out += {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
        else if (c < 0x10000)
            out += {char(0xE0 | c >> 12), char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
        else
            out += {char(0xF0 | c >> 18), char(0x80 | (c >> 12 & 0x3F)), char(0x80 | (c >> 6 & 0x3F)),
                    char(0x80 | (c & 0x3F))};
    }
    return out;
}

// A glyph of a layout, recognised by its place in the atlas.
struct Placed
{
    char32_t c;
    // The pen and baseline are the glyph's origin in box units, with y up, and not the corner of
    // its quad.
    float pen;
    float baseline;
    // Points into the layout's own quads, so the layout has to outlive it.
    const GlyphQuad* quad;
};

class TextLayoutTest : public ::testing::Test
{
protected:
    FontAsset font = TextTest::GameFont();
    // The fixture's layouts and its Glyphs helper share this atlas. That is what lets a quad be
    // recognised by its texture corner, and it holds only while the atlas has not started over.
    GlyphAtlas atlas;

    TextLayout Lay(std::u32string_view text, glm::vec2 box, TextSettings settings = {})
    {
        return LayOutText(Utf8(text), font, atlas, box, settings);
    }

    // Width of a single unwrapped line.
    float Width(std::u32string_view text, float size = 36)
    {
        TextSettings settings;
        settings.fontSize = size;
        settings.wordWrap = false;
        return Lay(text, {10000, 10000}, settings).size.x;
    }

    // Every visible glyph of `layout`, made from `text`, with its pen position and baseline.
    std::vector<Placed> Glyphs(const TextLayout& layout, std::u32string_view text)
    {
        // Glyphs do not overlap in the atlas, so the lower uv corner identifies one. Exact float
        // keys are enough because both sides take the corner from the same entry.
        std::map<std::pair<float, float>, std::pair<char32_t, GlyphAtlas::Entry>> byUv;
        for (char32_t c : text)
        {
            FontAsset::Glyph glyph = font.Find(c);
            GlyphAtlas::Entry entry = atlas.Glyph(*glyph.font, glyph.index);
            // Spaces have no pixels and no quad, so they never appear in the result.
            if (!entry.Blank())
                byUv[{entry.uvMin.x, entry.uvMin.y}] = {c, entry};
        }
        std::vector<Placed> placed;
        for (const GlyphQuad& quad : layout.quads)
        {
            auto found = byUv.find({quad.uvMin.x, quad.uvMin.y});
            if (found == byUv.end())
            {
                ADD_FAILURE() << "a quad of no glyph of the text";
                continue;
            }
            // This undoes the placing of the quad: its corner is the pen position plus the entry's
            // corner in ems times the font size. With a corner at 0.05 and size 40, the quad
            // starts 2 units right of the pen.
            const auto& [c, entry] = found->second;
            placed.push_back(
                {c, quad.min.x - entry.min.x * layout.fontSize, quad.min.y - entry.min.y * layout.fontSize, &quad});
        }
        return placed;
    }

    // The visible characters of each line, top line first.
    std::vector<std::u32string> Lines(const TextLayout& layout, std::u32string_view text)
    {
        std::vector<Placed> placed = Glyphs(layout, text);
        // Baselines are rounded to tenths so that float noise cannot split a line: 41.96 and 41.98
        // both give 420. The greatest comes first because y points up and the top line is the
        // highest.
        std::map<long, std::vector<Placed>, std::greater<>> rows;
        for (const Placed& p : placed)
            rows[std::lround(p.baseline * 10)].push_back(p);
        std::vector<std::u32string> lines;
        for (auto& [baseline, row] : rows)
        {
            // Quads need not come in reading order, so each line is sorted by pen position.
            std::sort(row.begin(), row.end(), [](const Placed& a, const Placed& b) { return a.pen < b.pen; });
            std::u32string line;
            for (const Placed& p : row)
                line += p.c;
            lines.push_back(line);
        }
        return lines;
    }
};

// The brackets make the breaks visible in a failure, as in [Backto][port], and UTF-8 keeps the
// text readable.
std::string Show(const std::vector<std::u32string>& lines)
{
    std::string shown;
    for (const auto& line : lines)
        shown += "[" + Utf8(line) + "]";
    return shown;
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenCjkCharacters)
{
    struct Case
    {
        std::u32string text;
        // The box is as wide as this text laid out on one line, plus a little.
        std::u32string fitting;
        // Spaces are left out here, since the lines are read back from visible glyphs.
        std::vector<std::u32string> lines;
        // Whether a word had to be broken inside, which the layout reports as overflow.
        bool split;
    };
    // Spaces at a break vanish however many there are and do not count against the width. Runs of
    // digits stay whole beside CJK characters: with room for only the first digit of 10, both move
    // to the next line. A newline breaks even where there is room left.
    const Case cases[] = {
        {U"Back to port", U"Back to port", {U"Backtoport"}, false},
        {U"Back to port", U"Back to", {U"Backto", U"port"}, false},
        {U"Torpedo ready", U"Torpedo r", {U"Torpedo", U"ready"}, false},
        {U"Fire   at will", U"Fire", {U"Fire", U"at", U"will"}, false},
        {U"Line one\nLine two", U"Line one two", {U"Lineone", U"Linetwo"}, false},
        {U"Período de Evento", U"Período de", {U"Períodode", U"Evento"}, false},
        // Closing punctuation pulls the character before it onto the next line.
        {U"一二三四五。六", U"一二三四五", {U"一二三四", U"五。六"}, false},
        {U"一二三四五！六", U"一二三四五", {U"一二三四", U"五！六"}, false},
        // An opening bracket stays with what follows.
        {U"一二三四「五」", U"一二三四五", {U"一二三四", U"「五」"}, false},
        {U"ステージ10をクリア", U"ステージ1", {U"ステージ", U"10をクリ", U"ア"}, false},
        {U"你排名第11!", U"你排名第1", {U"你排名第", U"11!"}, false},
        // Words longer than the box are split between letters, which does not fit.
        {U"Unsinkable", U"Unsink", {U"Unsink", U"able"}, true},
    };
    for (const Case& c : cases)
    {
        // The half unit keeps rounding from wrapping text that just fits. The height of 1000 is
        // ample, so overflow can only come from the width.
        TextLayout layout = Lay(c.text, {Width(c.fitting) + 0.5f, 1000});
        EXPECT_EQ(Show(Lines(layout, c.text)), Show(c.lines)) << Utf8(c.text);
        EXPECT_EQ(layout.lineCount, int(c.lines.size())) << Utf8(c.text);
        EXPECT_EQ(layout.overflow, c.split) << Utf8(c.text);
    }
}

TEST_F(TextLayoutTest, NoWrapKeepsOneLineAndOverflows)
{
    TextSettings settings;
    settings.wordWrap = false;
    TextLayout layout = Lay(U"Back to port", {Width(U"Back to") + 1, 1000}, settings);
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_TRUE(layout.overflow);
    // The reported width is that of the whole line, not cut down to the box.
    EXPECT_NEAR(layout.size.x, Width(U"Back to port"), 1e-3f);
}

TEST_F(TextLayoutTest, AlignsInTheBox)
{
    const glm::vec2 box{500, 300};
    const float size = 40;
    const Font& primary = font.Primary();
    for (TextAlign align : {TextAlign::Left, TextAlign::Centre, TextAlign::Right})
        for (TextVerticalAlign vertical :
             {TextVerticalAlign::Top, TextVerticalAlign::Middle, TextVerticalAlign::Bottom})
        {
            TextSettings settings;
            settings.fontSize = size;
            settings.align = align;
            settings.verticalAlign = vertical;
            const std::u32string text = U"Fire\nat will";
            TextLayout layout = Lay(text, box, settings);
            std::vector<Placed> glyphs = Glyphs(layout, text);
            // The spaces have no quads, so glyphs 0 to 3 are the first line and 4 to 9 the second.
            ASSERT_EQ(glyphs.size(), 10u);
            SCOPED_TRACE(testing::Message() << int(align) << " " << int(vertical));

            // Each line's pen run, from its first pen position to the end of its last advance.
            for (auto [first, last] : {std::pair{0, 3}, std::pair{4, 9}})
            {
                float start = glyphs[first].pen;
                const FontAsset::Glyph end = font.Find(glyphs[last].c);
                // The line ends where the pen stops after the last advance, not at the edge of the
                // ink, so the space around a glyph counts towards alignment.
                float finish = glyphs[last].pen + end.font->Advance(end.index) * size;
                float expectedStart = align == TextAlign::Left    ? 0
                                      : align == TextAlign::Right ? box.x - (finish - start)
                                                                  : (box.x - (finish - start)) / 2;
                EXPECT_NEAR(start, expectedStart, 1e-3f);
            }
            // The block reaches from the ascender of the first line to the descender of the last.
            // The descender is negative, so adding it goes below the baseline.
            float blockTop = glyphs[0].baseline + primary.Ascender() * size;
            float blockBottom = glyphs[9].baseline + primary.Descender() * size;
            EXPECT_NEAR(blockTop - blockBottom, layout.size.y, 1e-3f);
            EXPECT_NEAR(glyphs[0].baseline - glyphs[4].baseline, primary.LineHeight() * size, 1e-3f);
            // The box's origin is its bottom edge: a block at the top ends at 300, one at the
            // bottom starts at 0, and one in the middle leaves equal margins.
            if (vertical == TextVerticalAlign::Top)
                EXPECT_NEAR(blockTop, box.y, 1e-3f);
            else if (vertical == TextVerticalAlign::Bottom)
                EXPECT_NEAR(blockBottom, 0, 1e-3f);
            else
                EXPECT_NEAR(box.y - blockTop, blockBottom, 1e-3f);
        }
}

TEST_F(TextLayoutTest, LineSpacingScalesTheStep)
{
    TextSettings settings;
    settings.fontSize = 40;
    settings.lineSpacing = 1.5f;
    const std::u32string text = U"A\nB";
    TextLayout layout = Lay(text, {500, 500}, settings);
    std::vector<Placed> glyphs = Glyphs(layout, text);
    ASSERT_EQ(glyphs.size(), 2u);
    // The factor multiplies the primary face's whole line height, not just the gap between the
    // lines.
    EXPECT_NEAR(glyphs[0].baseline - glyphs[1].baseline, font.Primary().LineHeight() * 40 * 1.5f, 1e-3f);
}

TEST_F(TextLayoutTest, KerningPullsPairsTogether)
{
    const std::u32string text = U"AV";
    TextSettings settings;
    settings.fontSize = 100;
    TextLayout layout = Lay(text, {1000, 200}, settings);
    std::vector<Placed> glyphs = Glyphs(layout, text);
    ASSERT_EQ(glyphs.size(), 2u);
    const Font& latin = font.Primary();
    std::uint32_t a = latin.GlyphIndex('A'), v = latin.GlyphIndex('V');
    // The second pen position is the first advance plus the pair's kerning, both in ems and scaled
    // by the size of 100.
    EXPECT_NEAR(glyphs[1].pen - glyphs[0].pen, (latin.Advance(a) + latin.Kerning(a, v)) * 100, 1e-3f);
    // The pair has to be more than 1 unit narrower than its letters apart, which is 0.01 em at
    // this size.
    EXPECT_LT(layout.size.x, Width(U"A", 100) + Width(U"V", 100) - 1);
}

TEST_F(TextLayoutTest, ShrinksToFitBetweenTheSizes)
{
    TextSettings settings;
    settings.autoSize = true;
    settings.minFontSize = 30;
    settings.maxFontSize = 72;

    TextLayout roomy = Lay(U"Play", {600, 200}, settings);
    // With room to spare the label takes the maximum size and does not grow beyond it to fill the
    // box.
    EXPECT_FLOAT_EQ(roomy.fontSize, 72);
    EXPECT_FALSE(roomy.overflow);

    // Two lines at most in a box that 72 does not fill with them.
    const glm::vec2 box{420, 110};
    const std::u32string text = U"Daily missions refresh every day";
    TextLayout shrunk = Lay(text, box, settings);
    EXPECT_GT(shrunk.fontSize, 30);
    EXPECT_LT(shrunk.fontSize, 72);
    EXPECT_FALSE(shrunk.overflow);
    EXPECT_LE(shrunk.size.x, box.x + 1e-3f);
    EXPECT_LE(shrunk.size.y, box.y + 1e-3f);
    // It is the largest size that fits: a little larger does not.
    TextSettings larger;
    larger.fontSize = shrunk.fontSize + 0.5f;
    // Laid out at a fixed size half a unit larger, the same text must overflow, so the search has
    // to come within 0.5 of the true limit.
    EXPECT_TRUE(Lay(text, box, larger).overflow);
    for (const Placed& glyph : Glyphs(shrunk, text))
        EXPECT_GE(glyph.pen, -1e-3f);

    // This text does not fit even at 30. The size stops at the minimum and overflow is reported,
    // rather than the text shrinking further.
    TextLayout squeezed = Lay(U"Upgrade your torpedoes to sink the battleship", {200, 60}, settings);
    EXPECT_FLOAT_EQ(squeezed.fontSize, 30);
    EXPECT_TRUE(squeezed.overflow);

    TextSettings fixed;
    fixed.fontSize = 36;
    // Only the height differs between these two boxes, so this shows that a line too tall for its
    // box counts as overflow too.
    EXPECT_TRUE(Lay(U"Play", {200, 20}, fixed).overflow);
    EXPECT_FALSE(Lay(U"Play", {200, 60}, fixed).overflow);
}

TEST_F(TextLayoutTest, EmptyTextHasNoLines)
{
    // No text means no line at all: the size is zero and not the height of one empty line.
    TextLayout layout = Lay(U"", {300, 100});
    EXPECT_TRUE(layout.quads.empty());
    EXPECT_EQ(layout.lineCount, 0);
    EXPECT_EQ(layout.size, glm::vec2(0));
    EXPECT_FALSE(layout.overflow);
}

TEST_F(TextLayoutTest, MissingGlyphOverflowsAndShows)
{
    TextLayout layout = Lay(U"Hi \U0001F6A2 \U0001F6A2!", {800, 200});
    EXPECT_TRUE(layout.overflow);
    // The character occurs twice in the text but is listed once.
    EXPECT_EQ(layout.missingGlyphs, std::vector<char32_t>{U'\U0001F6A2'});
    // H, i, two empty boxes and the bang.
    EXPECT_EQ(layout.quads.size(), 5u);
    // The ideograph is absent from the Latin face but found in the fallback, so nothing is missing
    // and there is no overflow.
    EXPECT_FALSE(Lay(U"Hi 海!", {800, 200}).overflow);
}

TEST_F(TextLayoutTest, LayoutFollowsTheAtlasGeneration)
{
    // Room for only a few glyphs: a label with many different ones cannot be held, and says so.
    GlyphAtlas small({.width = 200, .height = 200});
    TextSettings settings;
    TextLayout full = LayOutText("ABCDEFGHIJKLMNOPQRSTUVWXYZ", font, small, {2000, 100}, settings);
    // The box is wide enough for the alphabet, so the overflow comes from the atlas and not from
    // the layout's width.
    EXPECT_TRUE(full.overflow);
    EXPECT_EQ(full.atlasGeneration, small.Generation());

    // A short label made after that may have to start the atlas over, and then points into the new one.
    TextLayout label = LayOutText("OK", font, small, {2000, 100}, settings);
    EXPECT_FALSE(label.overflow);
    // The generation recorded in a layout tells its user whether the quads still point at the
    // right pixels: once the atlas has moved on to another, they do not.
    EXPECT_EQ(label.atlasGeneration, small.Generation());
    ASSERT_EQ(label.quads.size(), 2u);
    for (int i = 0; i < 2; ++i)
    {
        FontAsset::Glyph glyph = font.Find("OK"[i]);
        // This has to come before the call to Glyph, which would add a glyph that was not there
        // and so hide its absence.
        ASSERT_TRUE(small.Contains(*glyph.font, glyph.index));
        EXPECT_EQ(small.Glyph(*glyph.font, glyph.index).uvMin, label.quads[i].uvMin);
    }
}

TEST(TextRichText, ColourTags)
{
    const glm::vec4 white{1}, faded{1, 1, 1, 0.5f};
    const glm::vec4 red{1, 0, 0, 1}, green{0, 1, 0, 1};
    // Each pair of hex digits is one channel divided by 255, so B7, which is 183, gives about
    // 0.72.
    const glm::vec4 pale{0xB7 / 255.0f, 0xE4 / 255.0f, 0xF3 / 255.0f, 1};
    const glm::vec4 cyan{0x30 / 255.0f, 0xFD / 255.0f, 1, 1};
    struct Case
    {
        std::string text;
        glm::vec4 base;
        std::u32string shown;
        // One colour for each shown character, in the same order. Tags that are understood take no
        // place in either.
        std::vector<glm::vec4> colours;
    };
    // An unclosed tag colours everything up to the end, closing one returns to the colour outside
    // it, and a stray closing tag is dropped. A tag without alpha on the faded base still comes
    // out at 0.5. Anything not recognised, such as five hex digits or an unknown name, stays in
    // the text as written, and a byte that is not UTF-8 becomes one replacement character.
    const Case cases[] = {
        {"a<color=#B7E4F3>b</color>c", white, U"abc", {white, pale, white}},
        {"<color=red>3</color>/5", white, U"3/5", {red, white, white}},
        {"<COLOR=Red>x", white, U"x", {red}},
        {"x<#30fdff>0:0", white, U"x0:0", {white, cyan, cyan, cyan}},
        {"<color=#ff000080>a", white, U"a", {{1, 0, 0, 128 / 255.0f}}},
        {"<color=#00ff00>a", faded, U"a", {{0, 1, 0, 0.5f}}},
        {"<color=#ff0000><color=#00ff00>a</color>b</color>c", white, U"abc", {green, red, white}},
        {"a</color>b", white, U"ab", {white, white}},
        {"<b>a</b>", white, U"<b>a</b>", std::vector<glm::vec4>(8, white)},
        {"<color=#12345>a", white, U"<color=#12345>a", std::vector<glm::vec4>(15, white)},
        {"<color=teal>a", white, U"<color=teal>a", std::vector<glm::vec4>(13, white)},
        {"1 < 2 > 0", white, U"1 < 2 > 0", std::vector<glm::vec4>(9, white)},
        {"<#30fdff", white, U"<#30fdff", std::vector<glm::vec4>(8, white)},
        {"\xE6\xB5\xB7\xFF!", white, U"海\uFFFD!", {white, white, white}},
    };
    for (const Case& c : cases)
    {
        std::vector<StyledChar> chars = ParseRichText(c.text, c.base);
        std::u32string shown;
        for (const StyledChar& styled : chars)
            shown += styled.codePoint;
        EXPECT_EQ(Utf8(shown), Utf8(c.shown)) << c.text;
        // The loop below indexes both lists together, so a difference in length has to end the
        // test here.
        ASSERT_EQ(chars.size(), c.colours.size()) << c.text;
        for (std::size_t i = 0; i < chars.size(); ++i)
            for (int channel = 0; channel < 4; ++channel)
                EXPECT_NEAR(chars[i].colour[channel], c.colours[i][channel], 1e-4f) << c.text << " at " << i;
    }
}

TEST_F(TextLayoutTest, QuadsCarryTheTagColours)
{
    TextLayout layout = Lay(U"Kills <color=red>3</color>/5", {800, 100});
    // Five letters, the coloured digit and the two characters after it make 8. Neither the space
    // nor the tags have quads, so the digit is number 5.
    ASSERT_EQ(layout.quads.size(), 8u);
    EXPECT_EQ(layout.quads[4].colour, glm::vec4(1));
    EXPECT_EQ(layout.quads[5].colour, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(layout.quads[6].colour, glm::vec4(1));
}

}
