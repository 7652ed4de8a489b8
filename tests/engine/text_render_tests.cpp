// Draws text the way the shader will and looks at the pixels: the sample sheet of all five languages
// is written to text_sample.png in the test's working folder for a person to look at.

#include "text_fonts.h"
#include "text_raster.h"

#include "engine/text/TextLayout.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{

const glm::vec4 Navy{0.07f, 0.13f, 0.30f, 1};

TEST(TextRender, SampleSheetInEveryLanguage)
{
    struct Row
    {
        const char* text;
        int cjkFace;
        float size;
    };
    const Row rows[] = {
        {"VICTORY! Stage 12", TextTest::Japanese, 96},
        {"Resets In : <#30fdff>23:59:59", TextTest::Japanese, 44},
        {"You Finished <#30fdff>11th", TextTest::Japanese, 44},
        {"開催期間 : <#30fdff>06:15:42", TextTest::Japanese, 44},
        {"11位で終了しました！ステージをクリア", TextTest::Japanese, 44},
        {"Período de Evento : <#30fdff>06:15:42", TextTest::Japanese, 44},
        {"Terminaste em 3.º lugar! Ação, coração", TextTest::Japanese, 44},
        {"举办时间 : <#30fdff>06:15:42", TextTest::SimplifiedChinese, 44},
        {"你排名第11!  <color=red>3</color>/8 击沉", TextTest::SimplifiedChinese, 44},
        {"舉辦時間 : <#30fdff>06:15:42", TextTest::TraditionalChinese, 44},
        {"你排名第11! 魚雷發射", TextTest::TraditionalChinese, 44},
        {"Hull 850<color=#B7E4F3>/1000</color>  Kills 2/5", TextTest::Japanese, 30},
        {"200", TextTest::Japanese, 200},
    };

    const int width = 1080;
    GlyphAtlas atlas;
    std::vector<std::pair<TextLayout, float>> layouts;
    float height = 40;
    for (const Row& row : rows)
    {
        TextSettings settings;
        settings.fontSize = row.size;
        settings.align = TextAlign::Centre;
        settings.wordWrap = false;
        FontAsset font = TextTest::GameFont(row.cjkFace);
        TextLayout layout = LayOutText(row.text, font, atlas, {width - 80, row.size * 1.3f}, settings);
        EXPECT_FALSE(layout.overflow) << row.text;
        EXPECT_TRUE(layout.missingGlyphs.empty()) << row.text;
        layouts.emplace_back(std::move(layout), row.size * 1.3f);
        height += row.size * 1.3f + 8;
    }
    height += 32;

    TextTest::Image image(width, int(height), Navy);
    float top = height - 40;
    for (auto& [layout, rowHeight] : layouts)
    {
        top -= rowHeight;
        EXPECT_EQ(layout.atlasGeneration, atlas.Generation());
        TextTest::DrawText(image, layout, atlas, {40, top}, 1);
        top -= 8;
    }
    TextTest::WritePng(image, "text_sample.png");
}

// A tall stroke at a large size: white in the middle, the outline colour just outside its edge, the
// panel beyond the shadow; the same holds when the glyph is drawn five times smaller than its field.
TEST(TextRender, OutlineSurroundsTheFill)
{
    FontAsset font = TextTest::GameFont();
    GlyphAtlas atlas;
    TextTest::TextLook look;
    for (float size : {200.0f, 40.0f})
    {
        TextSettings settings;
        settings.fontSize = size;
        TextLayout layout = LayOutText("I", font, atlas, {size, size * 1.5f}, settings);
        ASSERT_EQ(layout.quads.size(), 1u);
        TextTest::Image image(int(size * 2), int(size * 1.5f), Navy);
        TextTest::DrawText(image, layout, atlas, {size, 0}, 1, look);

        // Walk left along a row through the stem's middle until the white ends.
        int row = image.height - 1 - int((layout.quads[0].min.y + layout.quads[0].max.y) / 2);
        int middle = int(size + (layout.quads[0].min.x + layout.quads[0].max.x) / 2);
        ASSERT_GT(image.At(middle, row).r, 0.95f) << size;
        int x = middle;
        while (x > 0 && image.At(x, row).r > 0.5f)
            --x;
        // Outline width in layout units: atlas pixels scaled from the base size.
        float outline = look.outlineWidth * size / float(atlas.PixelsPerEm());
        glm::vec4 ring = image.At(x - int(std::floor(outline / 2)), row);
        EXPECT_NEAR(ring.r, look.outlineColour.r, 0.06f) << size;
        EXPECT_NEAR(ring.b, look.outlineColour.b, 0.06f) << size;
        glm::vec4 beyond = image.At(std::max(0, x - int(outline * 3) - 2), row);
        EXPECT_NEAR(beyond.b, Navy.b, 0.02f) << size;
    }
}

}
