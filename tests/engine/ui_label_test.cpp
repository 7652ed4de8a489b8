// Labels on a canvas: the language's font, shrinking to fit, overflow for clipped text and missing
// glyphs, colour tags, and glyph quads for the renderer with the outline look.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Label.h"
#include "tests/engine/text_fonts.h"
#include "tests/engine/ui_fixture.h"

using namespace Engine;

namespace
{
// Checks what a Label reports and draws: its font, its rendered size, whether it overflows, and
// the glyph quads handed to the renderer. SetUp registers fonts for two languages and an atlas
// texture, MakeLabel puts a label of size 44 on a canvas, and each test changes one side of it.
// Font, size and overflow are read straight after a setter, with no frame between, while the
// fitter does its work in a frame that the test has to run.
class UiLabel : public Testing::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        auto& library = FontLibrary::Current();
        library.SetFont("en", std::make_shared<FontAsset>(TextTest::GameFont(TextTest::Japanese)));
        library.SetFont("zh-Hans", std::make_shared<FontAsset>(TextTest::GameFont(TextTest::SimplifiedChinese)));
        // An arbitrary id that the glyph test looks for again in its batch.
        library.SetAtlasTextureId(42);
    }

    Label& MakeLabel(RectTransform& parent, const std::string& text, Vector2 size)
    {
        auto& rect = RectTransform::Create("Label", &parent.Owner());
        rect.SetSizeDelta(size);
        auto& label = rect.Owner().AddComponent<Label>();
        label.SetText(text);
        label.SetFontSize(44);
        return label;
    }
};
}

// Overflow has two separate causes. The emoji row has plenty of room and overflows only because no
// face has the glyph. The shrinking row fits 300 x 60 because auto size may go down to 24; the row
// after it is still too long at 24. Empty text fits even a 10 x 10 box.
TEST_F(UiLabel, OverflowIsClippedTextOrAMissingGlyph)
{
    auto& canvas = MakeCanvas();
    struct Case
    {
        const char* name;
        const char* text;
        Vector2 size;
        bool autoSize;
        bool overflow;
    };
    const Case cases[] = {
        {"fits", "Back to port", {600, 80}, false, false},
        {"too long for its box", "Reward missed, try again tomorrow for more", {300, 60}, false, true},
        {"shrinks until it fits", "Reward missed, try again", {300, 60}, true, false},
        {"too long even at the smallest size",
         "Reward missed, try again tomorrow for more coins",
         {200, 40},
         true,
         true},
        {"a character no face has", "Sunk \U0001F6A2", {600, 80}, false, true},
        {"Japanese through the fallback face", "ステージをクリア", {600, 80}, false, false},
        {"empty", "", {10, 10}, false, false},
    };
    for (auto& c : cases)
    {
        auto& label = MakeLabel(canvas, c.text, c.size);
        label.SetAutoSize(c.autoSize);
        label.SetFontSizeMin(24);
        label.SetFontSizeMax(72);
        EXPECT_EQ(label.Overflowing(), c.overflow) << c.name;
    }

    auto& shrunk = MakeLabel(canvas, "Reward missed, try again", {300, 60});
    shrunk.SetAutoSize(true);
    shrunk.SetFontSizeMin(24);
    shrunk.SetFontSizeMax(72);
    EXPECT_LT(shrunk.RenderedFontSize(), 72);
    EXPECT_GE(shrunk.RenderedFontSize(), 24);
    // With auto size on, the 44 from MakeLabel is no upper limit: in a roomy box the size rises to
    // the maximum of 72. It follows the box at once, without a frame.
    shrunk.RectTransform().SetSizeDelta({1000, 200});
    EXPECT_FLOAT_EQ(shrunk.RenderedFontSize(), 72) << "room to grow again";
}

// The label is not touched while the language changes, so it has to look its font up anew each
// time. A font of its own wins over the library's.
TEST_F(UiLabel, ALabelUsesTheCurrentLanguagesFontUnlessItHasItsOwn)
{
    auto& canvas = MakeCanvas();
    auto& label = MakeLabel(canvas, "魚雷", {400, 80});
    auto& library = FontLibrary::Current();
    EXPECT_EQ(label.Font(), library.FontFor("en"));
    library.SetLanguage("zh-Hans");
    EXPECT_EQ(label.Font(), library.FontFor("zh-Hans"));
    library.SetLanguage("pt");
    EXPECT_EQ(label.Font(), library.FontFor("en")) << "a language without a font of its own reads English's";
    auto own = std::make_shared<FontAsset>(TextTest::GameFont(TextTest::TraditionalChinese));
    label.SetFont(own);
    EXPECT_EQ(label.Font(), own);
}

TEST_F(UiLabel, GlyphsReachTheRendererInsideTheLabelWithItsLookAndTags)
{
    auto& canvas = MakeCanvas();
    auto& label = MakeLabel(canvas, "Kills <#30fdff>3</color>/5", {600, 100});
    label.SetAlignment(TextAlign::Centre);
    label.SetOutlineWidth(5);
    label.SetOutlineColor({0.05f, 0.07f, 0.16f, 1});
    label.SetShadowColor({0, 0, 0.05f, 0.55f});
    label.SetShadowOffset({2, -3});
    // The group's alpha must end up in the colour of each quad, which is why 0.5 is expected
    // below.
    canvas.Owner().AddComponent<CanvasGroup>().SetAlpha(0.5f);

    auto data = CanvasSystem::Current().BuildDrawData();
    // The coloured digit does not split the label: all its glyphs share one batch, and the colour
    // travels with the quad.
    ASSERT_EQ(data.canvases.at(0).batches.size(), 1u);
    auto& batch = data.canvases[0].batches[0];
    EXPECT_EQ(batch.kind, UiQuadKind::Glyph);
    EXPECT_EQ(batch.textureId, 42u);
    EXPECT_FLOAT_EQ(batch.glyphStyle.outlineWidth, 5);
    EXPECT_EQ(batch.glyphStyle.shadowOffset, Vector2(2, -3));
    // "Kills3/5": eight visible glyphs, the space draws nothing.
    ASSERT_EQ(batch.quads.size(), 8u);
    int cyan = 0;
    for (auto& quad : batch.quads)
    {
        EXPECT_FLOAT_EQ(quad.color.a, 0.5f);
        for (auto& corner : quad.corners)
        {
            // The 600-wide box is centred on x 540, so it spans 240 to 840; one pixel of slack is
            // allowed on either side.
            EXPECT_GE(corner.x, 240 - 1);
            EXPECT_LE(corner.x, 840 + 1);
        }
        // 30fdff has a green of 253/255, about 0.992. The tolerance of 0.001 tells it from full
        // green at 1, and the red limit of 0.2 just admits 48/255, about 0.188.
        cyan += std::abs(quad.color.g - 0xfd / 255.0f) < 1e-3f && quad.color.r < 0.2f;
    }
    EXPECT_EQ(cyan, 1) << "only the tagged digit is cyan";
}

// The box starts at 10 x 10, far too small for the text, so a lack of overflow afterwards shows
// that the fitter resized it.
TEST_F(UiLabel, AFitterSizesAPanelToItsText)
{
    auto& canvas = MakeCanvas();
    auto& label = MakeLabel(canvas, "Upgrade", {10, 10});
    auto& fitter = label.Owner().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frames(1);
    auto size = label.RectTransform().Rect().Size();
    // Loose bounds that do not depend on exact glyph widths: seven letters at size 44 must come
    // out between 88 and 308 wide.
    EXPECT_GT(size.x, 44 * 2);
    EXPECT_LT(size.x, 44 * 7);
    EXPECT_GT(size.y, 40);
    EXPECT_FALSE(label.Overflowing());
    label.SetText("Upgrade Upgrade");
    Frames(1);
    // Twice the word plus a space should be about double the width; 1.8 leaves some margin. The
    // earlier size is a copy, so the new layout does not change it.
    EXPECT_GT(label.RectTransform().Rect().width, size.x * 1.8f);
}
