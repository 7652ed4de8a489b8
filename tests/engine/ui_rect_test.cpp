// Layout rectangles against their parents: anchors, pivots, offsets and edge insets, moves made
// through the transform, and screen canvases that keep the reference size on one axis.
#include "tests/engine/ui_fixture.h"

using namespace Engine;

namespace
{
class RectLayout : public Testing::UiTest
{
};

// Takes corner 0 as the lower left and corner 2 as the upper right, so two opposite corners fix an
// upright rectangle. The values are screen positions with y growing upwards, and the rectangle's
// name labels a failure because the helper is shared by many calls.
void ExpectCorners(const RectTransform& rect, Vector2 low, Vector2 high)
{
    auto corners = rect.WorldCorners();
    EXPECT_NEAR(corners[0].x, low.x, 1e-3f) << rect.Name();
    EXPECT_NEAR(corners[0].y, low.y, 1e-3f) << rect.Name();
    EXPECT_NEAR(corners[2].x, high.x, 1e-3f) << rect.Name();
    EXPECT_NEAR(corners[2].y, high.y, 1e-3f) << rect.Name();
}
}

TEST_F(RectLayout, AnchorsPivotAndPositionPlaceTheRectangleInItsParent)
{
    struct Case
    {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Vector2 low, high;
    };
    // The parent is the 1080 by 1920 canvas. Along an axis with equal anchors the size is taken as
    // given: 100 wide about x 540 gives 490 to 590. Along a stretched axis it is added to the span
    // between the anchors: 1080 - 20 = 1060 wide about x 540 gives 10 to 1070.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935}, {590, 985}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20}, {1070, 1900}},
        {"top left by its corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {200, 100}, {10, 1800}, {210, 1900}},
        {"bottom right by its corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 50}, {1025, 5}, {1075, 55}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 150}, {0, 0}, {1080, 150}},
    };
    auto& canvas = MakeCanvas();
    for (auto& c : cases)
    {
        auto& rect = RectTransform::Create(c.name, &canvas.Owner());
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.position);
        rect.SetSizeDelta(c.size);
        ExpectCorners(rect, c.low, c.high);
        EXPECT_EQ(rect.Rect().Size(), c.high - c.low) << c.name;
    }
}

TEST_F(RectLayout, OffsetsAndEdgeInsetsAgreeWithPositionAndSize)
{
    auto& canvas = MakeCanvas();
    auto& rect = RectTransform::Create("Panel", &canvas.Owner());
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    // The size delta is the upper offset minus the lower one: -30 - 10 = -40 and -40 - 20 = -60.
    // The position is the lower offset plus the pivot's share of that delta: 10 - 20 = -10 and 20
    // - 30 = -10.
    EXPECT_EQ(rect.SizeDelta(), Vector2(-40, -60));
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-10, -10));
    EXPECT_EQ(rect.OffsetMin(), Vector2(10, 20));
    ExpectCorners(rect, {10, 20}, {1050, 1880});

    // An inset replaces the placement on one axis and leaves the other alone. The top edge lands
    // at 1920 - 30 = 1890 and the bottom 200 lower, while x keeps 10 to 1050 until the right edge
    // is set.
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 30, 200);
    ExpectCorners(rect, {10, 1690}, {1050, 1890});
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 0, 100);
    ExpectCorners(rect, {980, 1690}, {1080, 1890});

    rect.StretchOverParent();
    // The new width spreads evenly around the centred pivot, 540 - 250 to 540 + 250, and the
    // height still fills the parent.
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    ExpectCorners(rect, {290, 0}, {790, 1920});
}

TEST_F(RectLayout, MovesThroughTheTransformBecomeTheAnchoredPositionAndSurviveAResize)
{
    auto& canvas = MakeCanvas();
    auto& panel = RectTransform::Create("Panel", &canvas.Owner());
    panel.SetSizeDelta({400, 400});
    auto& badge = RectTransform::Create("Badge", &panel.Owner());
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetSizeDelta({40, 40});
    badge.SetAnchoredPosition({-20, -20});
    // The centred panel spans 340 to 740 by 760 to 1160, so the badge's anchor is the corner (740,
    // 1160). Its centre lies 20 inside that on both axes, at (720, 1140).
    ExpectCorners(badge, {700, 1120}, {740, 1160});

    // A flight to a point on screen, as the coin bursts do.
    badge.Owner().transform.SetPosition({100, 200, 0});
    // The anchored position is measured from the anchor point, so a world move is read back as the
    // target minus the panel's upper right corner.
    EXPECT_EQ(badge.AnchoredPosition(), Vector2(100 - 740, 200 - 1160));

    badge.SetAnchoredPosition({-20, -20});
    // Widening the panel about its centre moves its right edge from 740 to 840. The badge shifts
    // by the same 100 while its anchored position stays put.
    panel.SetSizeDelta({600, 400});
    ExpectCorners(badge, {800, 1120}, {840, 1160});
    EXPECT_EQ(badge.AnchoredPosition(), Vector2(-20, -20));
}

TEST_F(RectLayout, ScreenCanvasKeepsTheReferenceOnOneAxisAndGrowsOnTheOther)
{
    struct Case
    {
        const char* name;
        int width, height;
        float scale;
        Vector2 canvasSize;
    };
    // The scale is the smaller of width / 1080 and height / 1920, so the reference area always
    // fits. For 768 by 1024 these are 0.711 and 0.533; the height wins, and the canvas becomes 768
    // / 0.533 = 1440 wide.
    const Case cases[] = {
        {"reference phone", 1080, 1920, 1.0f, {1080, 1920}},
        {"half-size playtest", 540, 960, 0.5f, {1080, 1920}},
        {"3:4 tablet", 768, 1024, 1024.0f / 1920.0f, {1440, 1920}},
        {"9:21 phone", 900, 2100, 900.0f / 1080.0f, {1080, 2520}},
    };
    // The canvas and both children are made once and kept for all the cases, so each pass also
    // checks that existing rectangles follow a new screen size without a frame being run.
    auto& canvas = MakeCanvas();
    auto& full = RectTransform::Create("Full", &canvas.Owner());
    full.StretchOverParent();
    auto& card = RectTransform::Create("Card", &canvas.Owner());
    card.SetSizeDelta({1080, 1080});
    for (auto& c : cases)
    {
        Input::FeedScreenSize(c.width, c.height);
        auto& scaled = *canvas.GetComponent<Canvas>();
        EXPECT_NEAR(scaled.ScaleFactor(), c.scale, 1e-5f) << c.name;
        EXPECT_NEAR(canvas.Rect().width, c.canvasSize.x, 1e-2f) << c.name;
        EXPECT_NEAR(canvas.Rect().height, c.canvasSize.y, 1e-2f) << c.name;
        ExpectCorners(full, {0, 0}, {float(c.width), float(c.height)});
        // A square of the reference width stays square and centred.
        float side = 1080 * c.scale;
        // Corners are in screen pixels, whereas the canvas size above is in reference units. On
        // the tablet the side is 1080 * 0.533 = 576, leaving margins of 96 across and 224 up and
        // down.
        ExpectCorners(card, {(c.width - side) / 2, (c.height - side) / 2},
                      {(c.width + side) / 2, (c.height + side) / 2});
    }
}
