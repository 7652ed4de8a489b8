// Faces, fallback and kerning of the game's fonts.

#include "text_fonts.h"

#include "engine/text/Font.h"
#include "engine/text/FontAsset.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{

TEST(TextFont, LoadFailureNamesTheFile)
{
    auto notAFont = std::filesystem::temp_directory_path() / "korvane_not_a_font.ttf";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // font loader opens the file.
    std::ofstream(notAFont) << "These are not the glyphs you are looking for.";
    struct Case
    {
        std::string path;
        int face;
    };
    // The cases are a file that does not exist, one that is no font, and real fonts asked for a
    // face beyond the end or below zero.
    const Case cases[] = {
        {"/nonexistent/Missing-Bold.ttf", 0},
        {notAFont.string(), 0},
        {TextTest::CjkPath, 99},
        {TextTest::LatinPath, -1},
    };
    for (const Case& c : cases)
    {
        // A plain EXPECT_THROW could not look at the message. The failure line is reached only if
        // the constructor returned.
        try
        {
            Font font(c.path, c.face);
            ADD_FAILURE() << c.path << " face " << c.face << " loaded";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << error.what();
        }
    }
    std::filesystem::remove(notAFont);
}

TEST(TextFont, CollectionFacesAreTheRegions)
{
    // The family names prove that the face numbers in TextTest pick the regions they are meant to.
    EXPECT_EQ(TextTest::Latin()->FamilyName(), "Roboto Condensed");
    EXPECT_EQ(TextTest::Cjk(TextTest::Japanese)->FamilyName(), "Noto Sans CJK JP");
    EXPECT_EQ(TextTest::Cjk(TextTest::SimplifiedChinese)->FamilyName(), "Noto Sans CJK SC");
    EXPECT_EQ(TextTest::Cjk(TextTest::TraditionalChinese)->FamilyName(), "Noto Sans CJK TC");
    // 骨 is drawn differently in each region, so each face maps it to a glyph of its own.
    std::uint32_t japanese = TextTest::Cjk(TextTest::Japanese)->GlyphIndex(U'骨');
    std::uint32_t simplified = TextTest::Cjk(TextTest::SimplifiedChinese)->GlyphIndex(U'骨');
    std::uint32_t traditional = TextTest::Cjk(TextTest::TraditionalChinese)->GlyphIndex(U'骨');
    EXPECT_NE(japanese, 0u);
    EXPECT_NE(japanese, simplified);
    EXPECT_NE(simplified, traditional);
}

TEST(TextFont, MetricsAreInEms)
{
    const Font& latin = *TextTest::Latin();
    // Ems are fractions of the font size, so an ascender of 0.9 would stand 36 units high at size
    // 40.
    EXPECT_GT(latin.Ascender(), 0.7f);
    EXPECT_LT(latin.Ascender(), 1.2f);
    // y points up from the baseline, so the descender is negative and the line height below
    // subtracts it.
    EXPECT_LT(latin.Descender(), 0);
    EXPECT_GE(latin.LineHeight(), latin.Ascender() - latin.Descender() - 1e-4f);
    EXPECT_GT(latin.Advance(latin.GlyphIndex('M')), latin.Advance(latin.GlyphIndex('i')));
    // Ideographs are one em wide.
    const Font& cjk = *TextTest::Cjk(TextTest::Japanese);
    EXPECT_FLOAT_EQ(cjk.Advance(cjk.GlyphIndex(U'海')), 1);
}

TEST(TextFont, KerningComesFromThePositioningTable)
{
    const Font& latin = *TextTest::Latin();
    // Kerning is looked up by glyph index, not character, and is also in ems: -0.05 moves the
    // right glyph 2 units closer at size 40.
    auto kerning = [&](char32_t left, char32_t right) {
        return latin.Kerning(latin.GlyphIndex(left), latin.GlyphIndex(right));
    };
    EXPECT_LT(kerning('A', 'V'), -0.01f);
    EXPECT_LT(kerning('T', 'o'), -0.05f);
    EXPECT_FLOAT_EQ(kerning('H', 'H'), 0);
}

TEST(TextFont, AssetFallsBackInOrderAndReportsMissing)
{
    FontAsset asset = TextTest::GameFont();
    FontAsset::Glyph latin = asset.Find('A');
    // Comparing pointers works because TextTest hands out the same loaded font on each call.
    EXPECT_EQ(latin.font, TextTest::Latin().get());
    EXPECT_FALSE(latin.missing);
    FontAsset::Glyph ideograph = asset.Find(U'海');
    EXPECT_EQ(ideograph.font, TextTest::Cjk(TextTest::Japanese).get());
    EXPECT_NE(ideograph.index, 0u);
    FontAsset::Glyph emoji = asset.Find(U'\U0001F6A2');
    EXPECT_TRUE(emoji.missing);
    // A character found in no face still gets something to draw: glyph 0, the missing-glyph box,
    // of the primary face.
    EXPECT_EQ(emoji.font, &asset.Primary());
    EXPECT_EQ(emoji.index, 0u);

    // An empty list would leave no primary face, so it is refused at construction, as is a null
    // entry.
    EXPECT_THROW(FontAsset({}), std::invalid_argument);
    EXPECT_THROW(FontAsset({TextTest::Latin(), nullptr}), std::invalid_argument);
}

}
