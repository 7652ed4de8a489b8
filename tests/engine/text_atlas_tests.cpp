// The glyph atlas and the distance fields in it.

#include "text_fonts.h"

#include "engine/text/DistanceField.h"
#include "engine/text/GlyphAtlas.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{

std::uint32_t Glyph(char32_t c)
{
    return TextTest::Latin()->GlyphIndex(c);
}

bool Overlap(const GlyphAtlas::Entry& a, const GlyphAtlas::Entry& b)
{
    return a.uvMin.x < b.uvMax.x && b.uvMin.x < a.uvMax.x && a.uvMin.y < b.uvMax.y && b.uvMin.y < a.uvMax.y;
}

TEST(TextAtlas, EachGlyphIsMadeOnce)
{
    GlyphAtlas atlas;
    const Font& font = *TextTest::Latin();
    std::uint64_t start = atlas.Version();

    GlyphAtlas::Entry first = atlas.Glyph(font, Glyph('K'));
    EXPECT_EQ(atlas.GlyphCount(), 1u);
    EXPECT_GT(atlas.Version(), start);
    std::uint64_t afterFirst = atlas.Version();

    GlyphAtlas::Entry again = atlas.Glyph(font, Glyph('K'));
    EXPECT_EQ(atlas.GlyphCount(), 1u);
    EXPECT_EQ(atlas.Version(), afterFirst);
    EXPECT_EQ(again.uvMin, first.uvMin);
    EXPECT_EQ(again.uvMax, first.uvMax);

    GlyphAtlas::Entry other = atlas.Glyph(font, Glyph('k'));
    EXPECT_EQ(atlas.GlyphCount(), 2u);
    EXPECT_GT(atlas.Version(), afterFirst);
    EXPECT_FALSE(Overlap(first, other));

    // The same character from another face is another glyph.
    atlas.Glyph(*TextTest::Cjk(TextTest::Japanese), TextTest::Cjk(TextTest::Japanese)->GlyphIndex('K'));
    EXPECT_EQ(atlas.GlyphCount(), 3u);

    // A space takes no pixels, so nothing needs uploading.
    std::uint64_t beforeSpace = atlas.Version();
    EXPECT_TRUE(atlas.Glyph(font, Glyph(' ')).Blank());
    EXPECT_EQ(atlas.Version(), beforeSpace);
}

// The quad must place the field so that its outline lands where the glyph's coverage has its edge.
TEST(TextAtlas, FieldEdgeMatchesTheOutline)
{
    GlyphAtlas atlas;
    const Font& font = *TextTest::Latin();
    GlyphAtlas::Entry entry = atlas.Glyph(font, Glyph('I'));
    int perEm = atlas.PixelsPerEm();
    Font::Coverage coverage = font.Rasterise(Glyph('I'), perEm);

    // The middle row of the stem, in both: scan the field row for its 0.5 crossings.
    int row = coverage.height / 2;
    float y = float(coverage.top - row) - 0.5f; // pixel centre, y up from the baseline
    int texelY = int(std::floor(entry.uvMin.y * float(atlas.Height()) + (y - entry.min.y * float(perEm))));
    int texelX0 = int(std::lround(entry.uvMin.x * float(atlas.Width())));
    int texelX1 = int(std::lround(entry.uvMax.x * float(atlas.Width())));
    auto value = [&](int x) { return float(atlas.Pixels()[std::size_t(texelY) * atlas.Width() + x]) / 255; };
    std::vector<float> crossings;
    for (int x = texelX0; x + 1 < texelX1; ++x)
        if ((value(x) - 0.5f) * (value(x + 1) - 0.5f) < 0)
        {
            float t = (0.5f - value(x)) / (value(x + 1) - value(x));
            // Back to pixels from the pen position.
            crossings.push_back(float(x - texelX0) + 0.5f + t + entry.min.x * float(perEm));
        }
    ASSERT_EQ(crossings.size(), 2u);

    float inkLeft = 0, inkRight = 0;
    for (int x = 0; x < coverage.width; ++x)
    {
        float c = float(coverage.pixels[std::size_t(row) * coverage.width + x]) / 255;
        inkLeft += x * 2 < coverage.width ? 1 - c : 0;
        inkRight += x * 2 < coverage.width ? 0 : c;
    }
    // Coverage sums give the stem's edges to a fraction of a pixel.
    EXPECT_NEAR(crossings[0], float(coverage.left) + inkLeft, 0.25f);
    EXPECT_NEAR(crossings[1], float(coverage.left + (coverage.width + 1) / 2) + inkRight, 0.25f);
}

TEST(TextAtlas, DistanceFieldOfADisc)
{
    // A disc of radius 20 field pixels drawn three times finer, as the atlas does; every field pixel within the spread
    // must read its true distance from the circle.
    const int size = 64, oversample = 3, fine = size * oversample;
    const float radius = 20, spread = 8, centre = size / 2.0f;
    std::vector<std::uint8_t> coverage(std::size_t(fine) * fine);
    for (int y = 0; y < fine; ++y)
        for (int x = 0; x < fine; ++x)
        {
            float dx = (float(x) + 0.5f) / oversample - centre, dy = (float(y) + 0.5f) / oversample - centre;
            coverage[std::size_t(y) * fine + x] = std::sqrt(dx * dx + dy * dy) < radius ? 255 : 0;
        }
    std::vector<std::uint8_t> field = MakeDistanceField(coverage, fine, fine, oversample, spread);
    ASSERT_EQ(field.size(), std::size_t(size) * size);
    float worst = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            float dx = float(x) + 0.5f - centre, dy = float(y) + 0.5f - centre;
            float truth = radius - std::sqrt(dx * dx + dy * dy);
            float read = FieldDistance(float(field[std::size_t(y) * size + x]) / 255, spread);
            if (std::abs(truth) < spread - 1)
                worst = std::max(worst, std::abs(read - truth));
            else
                EXPECT_EQ(read > 0, truth > 0);
        }
    EXPECT_LT(worst, 0.2f);

    EXPECT_THROW(MakeDistanceField(coverage, fine - 1, fine, oversample, spread), std::invalid_argument);
}

TEST(TextAtlas, StartsOverWhenFull)
{
    GlyphAtlas atlas({.width = 160, .height = 160});
    const Font& font = *TextTest::Latin();
    std::vector<GlyphAtlas::Entry> placed;
    std::uint64_t generation = atlas.Generation();
    char32_t first = 'A', c = first;
    for (; atlas.Generation() == generation; ++c)
    {
        ASSERT_LT(c, U'Z') << "the alphabet should not fit 160 by 160 pixels";
        std::uint64_t version = atlas.Version();
        GlyphAtlas::Entry entry = atlas.Glyph(font, Glyph(c));
        EXPECT_GT(atlas.Version(), version);
        if (atlas.Generation() != generation)
            break;
        for (const GlyphAtlas::Entry& earlier : placed)
            EXPECT_FALSE(Overlap(entry, earlier));
        EXPECT_GE(entry.uvMin.x, 0);
        EXPECT_LE(entry.uvMax.x, 1);
        EXPECT_LE(entry.uvMax.y, 1);
        placed.push_back(entry);
    }
    EXPECT_GT(placed.size(), 3u);
    // Only the glyph that did not fit is in the fresh atlas.
    EXPECT_EQ(atlas.GlyphCount(), 1u);
    EXPECT_TRUE(atlas.Contains(font, Glyph(c)));
    EXPECT_FALSE(atlas.Contains(font, Glyph(first)));

    GlyphAtlas tiny({.width = 32, .height = 32});
    EXPECT_THROW(tiny.Glyph(font, Glyph('W')), std::runtime_error);
}

}
