// Layout groups and fitters in the late phase of the frame: sizes from preferred and flexible
// values, padding, spacing, alignment, and content that grows to fit.
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui_fixture.h"

using namespace Engine;

namespace
{
class UiLayout : public Testing::UiTest
{
protected:
    // A rectangle of the given size whose top-left corner sits at the canvas's top left.
    RectTransform& Panel(RectTransform& canvas, Vector2 size)
    {
        auto& rect = RectTransform::Create("Panel", &canvas.Owner());
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta(size);
        return rect;
    }
    RectTransform& Child(RectTransform& parent, const std::string& name, Vector2 size = {100, 100})
    {
        auto& rect = RectTransform::Create(name, &parent.Owner());
        rect.SetSizeDelta(size);
        return rect;
    }
    // Where a child ended up: left and top measured from the panel's top-left corner, and its size.
    static Rect FromTopLeft(const RectTransform& rect)
    {
        auto corners = rect.WorldCorners();
        return {corners[1].x, 1920 - corners[1].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
};
}

TEST_F(UiLayout, AHorizontalGroupSharesTheRoomByPreferredAndFlexibleSizes)
{
    auto& canvas = MakeCanvas();
    auto& row = Panel(canvas, {1000, 200});
    auto& group = row.Owner().AddComponent<HorizontalLayoutGroup>();
    group.SetPadding({10, 20, 5, 5});
    group.SetSpacing(10);
    group.SetChildForceExpandWidth(false);
    RectTransform* children[3];
    const float preferred[] = {100, 200, 300};
    for (int i = 0; i < 3; ++i)
    {
        children[i] = &Child(row, "Item" + std::to_string(i));
        auto& element = children[i]->Owner().AddComponent<LayoutElement>();
        element.SetPreferredWidth(preferred[i]);
        element.SetFlexibleWidth(i == 2 ? 1 : 0);
    }
    // Neither an ignored nor an inactive child takes room.
    Child(row, "Badge").Owner().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    Child(row, "Hidden").Owner().SetActive(false);
    Frames(1);

    EXPECT_EQ(FromTopLeft(*children[0]), (Rect{10, 5, 100, 190}));
    EXPECT_EQ(FromTopLeft(*children[1]), (Rect{120, 5, 200, 190}));
    EXPECT_EQ(FromTopLeft(*children[2]), (Rect{330, 5, 650, 190})) << "the flexible child takes what is left";
    EXPECT_FLOAT_EQ(group.PreferredWidth(), 650);

    // Too little room: the children shrink together from preferred towards minimum (0 here), halfway.
    row.SetSizeDelta({350, 200});
    Frames(1);
    EXPECT_NEAR(FromTopLeft(*children[1]).width, 100, 1e-3f);
    EXPECT_NEAR(FromTopLeft(*children[2]).x, 10 + 50 + 10 + 100 + 10, 1e-3f);
}

TEST_F(UiLayout, AVerticalGroupThatDoesNotSizeItsChildrenAlignsThem)
{
    auto& canvas = MakeCanvas();
    auto& column = Panel(canvas, {400, 1000});
    auto& group = column.Owner().AddComponent<VerticalLayoutGroup>();
    group.SetChildControlWidth(false);
    group.SetChildControlHeight(false);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    group.SetSpacing(20);
    group.SetChildAlignment(TextAnchor::MiddleCenter);
    auto& first = Child(column, "Title", {100, 100});
    auto& second = Child(column, "Subtitle", {200, 50});
    Frames(1);
    EXPECT_EQ(FromTopLeft(first), (Rect{150, 415, 100, 100}));
    EXPECT_EQ(FromTopLeft(second), (Rect{100, 535, 200, 50}));

    group.SetChildAlignment(TextAnchor::LowerRight);
    Frames(1);
    EXPECT_EQ(FromTopLeft(second), (Rect{200, 950, 200, 50}));
}

TEST_F(UiLayout, AFitterGrowsAPanelWithItsContentAndOnDemand)
{
    auto& canvas = MakeCanvas();
    auto& strip = Panel(canvas, {0, 0});
    auto& group = strip.Owner().AddComponent<HorizontalLayoutGroup>();
    group.SetPadding({20, 20, 10, 10});
    group.SetSpacing(5);
    auto& fitter = strip.Owner().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i)
    {
        auto& element = Child(strip, "Coin" + std::to_string(i)).Owner().AddComponent<LayoutElement>();
        element.SetPreferredWidth(96);
        element.SetMinHeight(96);
    }
    // Nothing moves until the late phase, or until asked.
    EXPECT_EQ(strip.Rect().Size(), Vector2(0));
    ForceRebuildLayout(strip);
    EXPECT_EQ(strip.Rect().Size(), Vector2(20 + 4 * 96 + 3 * 5 + 20, 10 + 96 + 10));

    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    Frames(1);
    EXPECT_EQ(strip.Rect().width, 20 + 3 * 5 + 20) << "the coins have no minimum width";
}
