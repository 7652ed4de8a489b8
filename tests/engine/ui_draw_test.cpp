// What the renderer gets: sliced and filled pictures cut into the right quads with the right
// texture coordinates, masks that clip to what they share, faded and held controls, and batches
// that keep one texture together without changing what shows on top.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui_fixture.h"

#include <algorithm>

using namespace Engine;

namespace
{
class UiDraw : public Testing::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // A 100 x 100 panel with 20-pixel borders in the left half of a texture.
        SpriteRegistry::Current().Add({"Panel", 7, {0, 0}, {0.5f, 1}, {100, 100}, {20, 20, 20, 20}});
    }

    UiMesh MeshOf(const Image& image)
    {
        UiMesh mesh;
        image.Populate(mesh, image.RectTransform().Rect());
        return mesh;
    }

    static std::vector<UiQuad> AllQuads(const UiDrawData& data)
    {
        std::vector<UiQuad> quads;
        for (auto& canvas : data.canvases)
            for (auto& batch : canvas.batches)
                quads.insert(quads.end(), batch.quads.begin(), batch.quads.end());
        return quads;
    }
};

void ExpectVec(Vector2 actual, Vector2 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}
}

TEST_F(UiDraw, ASlicedPanelKeepsItsBordersAndShrinksThemWhenNarrow)
{
    auto& canvas = MakeCanvas();
    auto& panel = Box(canvas, "Card", {0, 0}, {300, 200});
    panel.SetSprite("Panel");
    panel.SetType(ImageType::Sliced);
    auto mesh = MeshOf(panel);
    EXPECT_EQ(mesh.textureId, 7u);
    ASSERT_EQ(mesh.quads.size(), 9u);
    // Bottom-left corner piece: 20 units square, the sprite's first fifth on both axes.
    ExpectVec(mesh.quads[0].corners[0], {-150, -100}, "corner position");
    ExpectVec(mesh.quads[0].corners[2], {-130, -80}, "corner size");
    ExpectVec(mesh.quads[0].uv[2], {0.1f, 0.2f}, "corner texture");
    // The middle stretches over the rest with the sprite's middle.
    ExpectVec(mesh.quads[4].corners[0], {-130, -80}, "middle position");
    ExpectVec(mesh.quads[4].corners[2], {130, 80}, "middle extent");
    ExpectVec(mesh.quads[4].uv[0], {0.1f, 0.2f}, "middle texture start");
    ExpectVec(mesh.quads[4].uv[2], {0.4f, 0.8f}, "middle texture end");

    panel.SetFillCenter(false);
    EXPECT_EQ(MeshOf(panel).quads.size(), 8u);
    panel.SetFillCenter(true);
    // Narrower than its two borders: they share the width and the middle column goes.
    panel.GetComponent<RectTransform>()->SetSizeDelta({30, 200});
    mesh = MeshOf(panel);
    ASSERT_EQ(mesh.quads.size(), 6u);
    ExpectVec(mesh.quads[0].corners[2], {0, -80}, "half-width border");
    ExpectVec(mesh.quads[0].uv[2], {0.1f, 0.2f}, "whole border texture");
}

TEST_F(UiDraw, FillsCutThePictureWithoutMovingIt)
{
    auto& canvas = MakeCanvas();
    auto& gauge = Box(canvas, "Cooldown", {0, 0}, {200, 200});
    gauge.SetSprite("Panel");
    gauge.SetType(ImageType::Filled);

    struct Case
    {
        const char* name;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        std::size_t quads;
    };
    const Case counts[] = {
        {"full circle", FillMethod::Radial360, FillOrigin::RadialBottom, true, 1, 4},
        {"an eighth", FillMethod::Radial360, FillOrigin::RadialBottom, true, 0.125f, 1},
        {"just past a quarter", FillMethod::Radial360, FillOrigin::RadialTop, false, 0.3f, 2},
        {"three quarters and a bit", FillMethod::Radial360, FillOrigin::RadialLeft, true, 0.8f, 4},
        {"empty", FillMethod::Radial360, FillOrigin::RadialBottom, true, 0, 0},
        {"a bar", FillMethod::Horizontal, FillOrigin::Left, true, 0.5f, 1},
    };
    for (auto& c : counts)
    {
        gauge.SetFillMethod(c.method);
        gauge.SetFillOrigin(c.origin);
        gauge.SetFillClockwise(c.clockwise);
        gauge.SetFillAmount(c.amount);
        EXPECT_EQ(MeshOf(gauge).quads.size(), c.quads) << c.name;
    }

    // An eighth clockwise from the bottom: the wedge from the bottom middle to the bottom-left
    // corner, each corner showing the part of the picture that lies there.
    gauge.SetFillMethod(FillMethod::Radial360);
    gauge.SetFillOrigin(FillOrigin::RadialBottom);
    gauge.SetFillClockwise(true);
    gauge.SetFillAmount(0.125f);
    auto wedge = MeshOf(gauge).quads.at(0);
    ExpectVec(wedge.corners[0], {0, 0}, "centre");
    ExpectVec(wedge.corners[1], {0, -100}, "bottom middle");
    ExpectVec(wedge.corners[2], {-100, -100}, "bottom-left corner");
    ExpectVec(wedge.uv[0], {0.25f, 0.5f}, "centre texture");
    ExpectVec(wedge.uv[2], {0, 0}, "corner texture");
    gauge.SetFillClockwise(false);
    ExpectVec(MeshOf(gauge).quads.at(0).corners[2], {100, -100}, "the other way round");

    // Half of a bar filling from the right shows the picture's right half in place.
    gauge.SetFillMethod(FillMethod::Horizontal);
    gauge.SetFillOrigin(FillOrigin::Right);
    gauge.SetFillAmount(0.25f);
    auto bar = MeshOf(gauge).quads.at(0);
    ExpectVec(bar.corners[0], {50, -100}, "bar start");
    ExpectVec(bar.corners[2], {100, 100}, "bar end");
    ExpectVec(bar.uv[0], {0.375f, 0}, "bar texture start");
    ExpectVec(bar.uv[2], {0.5f, 1}, "bar texture end");
}

TEST_F(UiDraw, NestedMasksClipToWhatTheyShareAndHideThePressesOutside)
{
    auto& canvas = MakeCanvas();
    auto& outer = Box(canvas, "Outer", {0, 0}, {400, 400});
    outer.Owner().AddComponent<RectMask2D>();
    auto& inner = Box(*outer.GetComponent<RectTransform>(), "Inner", {150, 150}, {400, 400});
    inner.Owner().AddComponent<Mask>().SetShowMaskGraphic(false);
    int clicks = 0;
    CountingButton(*inner.GetComponent<RectTransform>(), "Item", {0, 0}, {300, 300}, clicks);
    auto& gone = Box(*inner.GetComponent<RectTransform>(), "OutOfView", {-400, 0}, {50, 50});
    gone.SetColor({1, 0, 0, 1});

    auto data = CanvasSystem::Current().BuildDrawData();
    ASSERT_EQ(data.canvases.size(), 1u);
    // The outer panel, then the item clipped to the overlap of both masks; the hidden mask graphic
    // and the square out of view draw nothing.
    auto quads = AllQuads(data);
    ASSERT_EQ(quads.size(), 2u);
    std::optional<Rect> itemClip;
    for (auto& batch : data.canvases[0].batches)
        if (batch.clip)
            itemClip = batch.clip;
    ASSERT_TRUE(itemClip);
    EXPECT_EQ(*itemClip, Rect::MinMax({490, 910}, {740, 1160}));

    // The item's visible corner takes a press; its part outside the clip does not.
    Tap({700, 1100});
    EXPECT_EQ(clicks, 1);
    Tap({820, 1200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDraw, GroupsFadeHeldButtonsSinkAndSwitchedOffOnesDrawGrey)
{
    auto& canvas = MakeCanvas();
    int clicks = 0;
    auto& button = CountingButton(canvas, "Claim", {0, 0}, {200, 100}, clicks);
    button.Owner().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    canvas.Owner().AddComponent<CanvasGroup>().SetAlpha(0.5f);

    auto quad = AllQuads(CanvasSystem::Current().BuildDrawData()).at(0);
    EXPECT_FLOAT_EQ(quad.color.a, 0.25f);
    EXPECT_EQ(Rect::Enclosing(quad.corners), Rect::MinMax({440, 910}, {640, 1010}));

    Down({540, 960});
    quad = AllQuads(CanvasSystem::Current().BuildDrawData()).at(0);
    EXPECT_LT(quad.color.r, 1) << "darker while held";
    EXPECT_NEAR(Rect::Enclosing(quad.corners).width, 200 * button.PressedScale(), 1e-3f) << "and a little smaller";
    EXPECT_EQ(Rect::Enclosing(quad.corners).Center(), Vector2(540, 960));
    Up({540, 960});

    button.SetInteractable(false);
    auto data = CanvasSystem::Current().BuildDrawData();
    EXPECT_TRUE(data.canvases.at(0).batches.at(0).greyscale);
}

TEST_F(UiDraw, BatchesGatherOneTextureWhereNothingBetweenOverlaps)
{
    SpriteRegistry::Current().Add({"Icon", 9, {0, 0}, {1, 1}, {64, 64}, {0, 0, 0, 0}});
    auto& canvas = MakeCanvas();
    // Three rows, each a panel with an icon on it: panels and icons alternate in the hierarchy.
    for (int i = 0; i < 3; ++i)
    {
        auto& row = Box(canvas, "Row" + std::to_string(i), {0, 300.0f * i}, {600, 200});
        row.SetSprite("Panel");
        Box(*row.GetComponent<RectTransform>(), "Icon", {0, 0}, {64, 64}).SetSprite("Icon");
    }
    auto data = CanvasSystem::Current().BuildDrawData();
    auto& batches = data.canvases.at(0).batches;
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].textureId, 7u);
    EXPECT_EQ(batches[0].quads.size(), 3u);
    EXPECT_EQ(batches[1].textureId, 9u);

    // A panel drawn over the first icon must stay over it, so it cannot join the first batch.
    Box(canvas, "Cover", {0, 0}, {100, 100}).SetSprite("Panel");
    data = CanvasSystem::Current().BuildDrawData();
    ASSERT_EQ(data.canvases.at(0).batches.size(), 3u);
    EXPECT_EQ(data.canvases[0].batches[2].textureId, 7u);
}

TEST_F(UiDraw, CanvasesComeInSortingOrderWithCameraCanvasesFirst)
{
    auto& hud = MakeCanvas("Hud", 0);
    auto& popup = MakeCanvas("Popup", 10);
    auto& home = MakeCanvas("Home", 20);
    auto& homeCanvas = *home.GetComponent<Canvas>();
    homeCanvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    homeCanvas.SetPlaneDistance(12);
    auto& camera = SceneObject::Create("HomeCamera")->AddComponent<Camera>();
    homeCanvas.SetWorldCamera(&camera);
    for (auto rect : {&hud, &popup, &home})
        Box(*rect, "Panel", {0, 0}, {100, 100});
    auto& raw = RectTransform::Create("Strip", &hud.Owner()).Owner().AddComponent<RawImage>();
    raw.SetTexture(3);
    raw.SetUvRect({0.25f, 0, 0.5f, 1});

    auto data = CanvasSystem::Current().BuildDrawData();
    ASSERT_EQ(data.canvases.size(), 3u);
    EXPECT_EQ(data.canvases[0].mode, RenderMode::ScreenSpaceCamera);
    EXPECT_FLOAT_EQ(data.canvases[0].planeDistance, 12);
    EXPECT_EQ(data.canvases[0].camera.Get(), &camera);
    EXPECT_EQ(data.canvases[1].sortingOrder, 0);
    EXPECT_EQ(data.canvases[2].sortingOrder, 10);
    auto& strip = data.canvases[1].batches.back();
    EXPECT_EQ(strip.textureId, 3u);
    ExpectVec(strip.quads.at(0).uv[0], {0.25f, 0}, "strip start");
    ExpectVec(strip.quads.at(0).uv[2], {0.75f, 1}, "strip end");

    // A canvas switched off draws nothing.
    popup.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(CanvasSystem::Current().BuildDrawData().canvases.size(), 2u);
}

namespace
{
// A 128-texel ring (radius 52 to 60) with a small dot just inside a cell corner of the top-left
// empty part, rows from the top like a drawn picture: asymmetric, so a grid read upside down or a
// cell cut without the filter's reach would lose or smear the dot.
constexpr int RingSize = 128;
std::vector<std::uint8_t> RingPicture()
{
    std::vector<std::uint8_t> rgba(RingSize * RingSize * 4, 0);
    for (int y = 0; y < RingSize; ++y)
        for (int x = 0; x < RingSize; ++x)
        {
            float distance = glm::length(Vector2(x + 0.5f, y + 0.5f) - Vector2(RingSize / 2.0f));
            bool dot = x >= 16 && x < 19 && y >= 16 && y < 19;
            if ((distance >= 52 && distance <= 60) || dot)
                for (int channel = 0; channel < 4; ++channel)
                    rgba[(y * RingSize + x) * 4 + channel] = static_cast<std::uint8_t>(dot ? 255 : 90);
        }
    return rgba;
}

// The UI shader and blending on the CPU, for axis-aligned quads: each pixel whose centre a quad
// covers (left and bottom edges in, right and top out) samples the premultiplied picture bilinearly
// with its edges repeated, and goes over what is there.
std::vector<Vector4> Rasterise(const UiMesh& mesh, const std::vector<std::uint8_t>& rgba, Rect area)
{
    auto texel = [&](int x, int y) {
        x = std::clamp(x, 0, RingSize - 1);
        y = std::clamp(y, 0, RingSize - 1);
        const std::uint8_t* p = &rgba[(y * RingSize + x) * 4];
        return Vector4(p[0], p[1], p[2], p[3]) / 255.0f;
    };
    auto sample = [&](Vector2 uv) {
        Vector2 at = uv * static_cast<float>(RingSize) - 0.5f;
        Vector2 base = glm::floor(at), f = at - base;
        int x = static_cast<int>(base.x), y = static_cast<int>(base.y);
        return glm::mix(glm::mix(texel(x, y), texel(x + 1, y), f.x),
                        glm::mix(texel(x, y + 1), texel(x + 1, y + 1), f.x), f.y);
    };
    int width = static_cast<int>(area.width), height = static_cast<int>(area.height);
    std::vector<Vector4> pixels(static_cast<std::size_t>(width * height), Vector4(0));
    for (const UiQuad& quad : mesh.quads)
    {
        Vector2 low = quad.corners[0], high = quad.corners[2];
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                Vector2 centre = area.Min() + Vector2(x + 0.5f, y + 0.5f);
                if (centre.x < low.x || centre.x >= high.x || centre.y < low.y || centre.y >= high.y)
                    continue;
                Vector2 t = (centre - low) / (high - low);
                Vector4 colour = sample(quad.uv[0] + t * (quad.uv[2] - quad.uv[0]));
                Vector4& pixel = pixels[static_cast<std::size_t>(y * width + x)];
                pixel = colour + (1.0f - colour.a) * pixel;
            }
    }
    return pixels;
}
}

TEST_F(UiDraw, EmptyPartsOfAPictureAreLeftUndrawnAndThePictureIsUnchanged)
{
    auto rgba = RingPicture();
    // Registered as the interface's art is: v from the top of the texture, the sprite bottom-up.
    Sprite ring{"Ring", 11, {0, 1}, {1, 0}, {RingSize, RingSize}, {0, 0, 0, 0}};
    Sprite whole = ring;
    whole.name = "RingWhole";
    ring.coverage = SpriteCoverage::FromRgba(rgba.data(), RingSize, RingSize);
    SpriteRegistry::Current().Add(ring);
    SpriteRegistry::Current().Add(whole);

    struct Case
    {
        ImageType type;
        float border;
        Vector2 size;
    };
    auto& canvas = MakeCanvas();
    for (Case test : {Case{ImageType::Simple, 0, {256, 256}}, Case{ImageType::Simple, 0, {100, 137}},
                      Case{ImageType::Sliced, 40, {300, 220}}})
    {
        for (const char* name : {"Ring", "RingWhole"})
        {
            Sprite changed = *SpriteRegistry::Current().Find(name);
            changed.border = Vector4(test.border);
            SpriteRegistry::Current().Add(changed);
        }
        auto& image = Box(canvas, "Scope", {0, 0}, test.size);
        image.SetType(test.type);
        image.SetSprite("Ring");
        UiMesh trimmed = MeshOf(image);
        image.SetSprite("RingWhole");
        UiMesh full = MeshOf(image);
        Rect area = image.RectTransform().Rect();

        // Nothing lies over the ring's empty middle; the dot's corner of the picture still draws.
        Rect middle = Rect::MinMax(area.Center() - area.Size() * 0.15f, area.Center() + area.Size() * 0.15f);
        float drawn = 0;
        for (const UiQuad& quad : trimmed.quads)
        {
            Rect bounds = Rect::Enclosing(quad.corners);
            EXPECT_FALSE(bounds.Overlaps(middle)) << "a quad over the middle at " << bounds.x << "," << bounds.y;
            drawn += bounds.width * bounds.height;
        }
        EXPECT_LT(drawn, 0.8f * area.width * area.height) << test.size.x;
        EXPECT_GT(trimmed.quads.size(), full.quads.size());

        auto expected = Rasterise(full, rgba, area);
        auto actual = Rasterise(trimmed, rgba, area);
        int differing = 0;
        for (std::size_t i = 0; i < expected.size(); ++i)
            differing += glm::any(glm::greaterThan(glm::abs(expected[i] - actual[i]), Vector4(1e-4f))) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "pixels changed at " << test.size.x << "x" << test.size.y;
        // Turned, the picture draws whole: the corners of pieces would not meet exactly.
        image.SetSprite("Ring");
        EXPECT_GT(AllQuads(CanvasSystem::Current().BuildDrawData()).size(), 1u);
        image.Owner().transform.SetLocalEulerAngles({0, 0, 30});
        EXPECT_EQ(AllQuads(CanvasSystem::Current().BuildDrawData()).size(), full.quads.size());
        Destroy(image.Owner());
    }
}

TEST_F(UiDraw, WhatAnOpaqueCardCoversUnderItIsLeftOut)
{
    // A 400 x 300 shadow with a plain opaque card over its middle: the shadow keeps only the ring
    // round the card, each piece with the texture coordinates it had there.
    enum class Card
    {
        Opaque,
        Translucent,
        Additive,
        Masked,
        Below,
    };
    for (Card card : {Card::Opaque, Card::Translucent, Card::Additive, Card::Masked, Card::Below})
    {
        ClearScene();
        auto& canvas = MakeCanvas();
        RectTransform* parent = &canvas;
        if (card == Card::Masked)
        {
            auto& mask = Box(canvas, "Mask", {0, 0}, {1000, 1000});
            mask.Owner().AddComponent<Mask>().SetShowMaskGraphic(false);
            parent = mask.GetComponent<RectTransform>().Get();
        }
        auto makeCover = [&] {
            auto& cover = Box(*parent, "Card", {10, 0}, {300, 200});
            if (card == Card::Translucent)
                cover.SetColor({1, 1, 1, 0.9f});
            if (card == Card::Additive)
                cover.SetMaterial(UiMaterial::Additive);
        };
        if (card == Card::Below)
            makeCover();
        Box(*parent, "Shadow", {0, 0}, {400, 300}).SetSprite("Icon");
        if (card != Card::Below)
            makeCover();
        SpriteRegistry::Current().Add({"Icon", 9, {0, 0}, {1, 1}, {64, 64}, {0, 0, 0, 0}});

        auto data = CanvasSystem::Current().BuildDrawData();
        std::vector<UiQuad> quads;
        for (auto& batch : data.canvases.at(0).batches)
            if (batch.textureId == 9)
                quads.insert(quads.end(), batch.quads.begin(), batch.quads.end());
        Rect shadow = Rect::MinMax({540 - 200, 960 - 150}, {540 + 200, 960 + 150});
        Rect cover = Rect::MinMax({550 - 150, 960 - 100}, {550 + 150, 960 + 100});
        float shadowArea = 0;
        for (const UiQuad& quad : quads)
        {
            Rect bounds = Rect::Enclosing(quad.corners);
            shadowArea += bounds.width * bounds.height;
            // Texture coordinates still run across the whole shadow.
            Vector2 expected = (bounds.Min() - shadow.Min()) / shadow.Size();
            ExpectVec(quad.uv[0], expected, "piece texture start");
            if (card == Card::Opaque)
            {
                EXPECT_FALSE(bounds.Overlaps(Rect::MinMax(cover.Min() + 0.5f, cover.Max() - 0.5f)));
            }
        }
        float whole = shadow.width * shadow.height;
        if (card == Card::Opaque)
            EXPECT_NEAR(shadowArea, whole - cover.width * cover.height, 1.0f);
        else
            EXPECT_NEAR(shadowArea, whole, 1.0f) << static_cast<int>(card);
    }
}
