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

// The late phase lays out only the canvases that hold a live group or fitter, found from the
// controllers themselves; each case starts from a laid-out frame and changes one thing.
TEST_F(UiLayout, EveryLiveGroupIsLaidOutAfterAChangeWhereverItLives)
{
    struct Row
    {
        RectTransform* panel;
        RectTransform* first;
        RectTransform* second;
    };
    // A row whose children stand side by side from 10 in, right aligned when the row is wider.
    auto row = [&](RectTransform& parent) {
        auto& panel = Panel(parent, {1000, 100});
        auto& group = panel.Owner().AddComponent<HorizontalLayoutGroup>();
        group.SetPadding({10, 10, 0, 0});
        group.SetChildForceExpandWidth(false);
        group.SetChildControlWidth(false);
        return Row{&panel, &Child(panel, "First"), &Child(panel, "Second")};
    };
    auto left = [](const Row& row, const RectTransform& child) {
        return FromTopLeft(child).x - FromTopLeft(*row.panel).x;
    };

    // A canvas that had nothing to lay out gains a group.
    auto& canvas = MakeCanvas();
    Panel(canvas, {10, 10});
    Frames(2);
    auto plain = row(canvas);
    Frames(1);
    EXPECT_FLOAT_EQ(left(plain, *plain.second), 110);

    // A child shown or hidden, a size changed, a group switched off and on.
    plain.first->Owner().SetActive(false);
    Frames(1);
    EXPECT_FLOAT_EQ(left(plain, *plain.second), 10);
    plain.first->Owner().SetActive(true);
    plain.first->SetSizeDelta({300, 100});
    Frames(1);
    EXPECT_FLOAT_EQ(left(plain, *plain.second), 310);
    auto group = plain.panel->GetComponent<HorizontalLayoutGroup>();
    group->SetEnabled(false);
    plain.first->SetSizeDelta({100, 100});
    Frames(1);
    EXPECT_FLOAT_EQ(left(plain, *plain.second), 310) << "a disabled group places nothing";
    group->SetEnabled(true);
    Frames(1);
    EXPECT_FLOAT_EQ(left(plain, *plain.second), 110);

    // The screen grows wider under a row that spans the canvas and aligns to the right.
    plain.panel->SetAnchors({0, 1}, {1, 1});
    plain.panel->SetSizeDelta({0, 100});
    group->SetChildAlignment(TextAnchor::UpperRight);
    Frames(1);
    EXPECT_FLOAT_EQ(left(plain, *plain.second), 1080 - 10 - 100);
    Input::FeedScreenSize(1440, 1920);
    Frames(1);
    EXPECT_FLOAT_EQ(left(plain, *plain.second), 1440 - 10 - 100);
    Input::FeedScreenSize(1080, 1920);

    // Under a canvas nested in another, and under a hidden panel that is shown again.
    auto& inner = RectTransform::Create("Inner", &canvas.Owner());
    inner.Owner().AddComponent<Canvas>();
    inner.StretchOverParent();
    auto nested = row(inner);
    auto& hidden = Panel(canvas, {1000, 100});
    auto shown = row(hidden);
    hidden.Owner().SetActive(false);
    Frames(1);
    EXPECT_FLOAT_EQ(left(nested, *nested.second), 110);
    EXPECT_NE(left(shown, *shown.second), 110) << "nothing lays out a hidden panel";
    hidden.Owner().SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(left(shown, *shown.second), 110);

    // A group on no canvas is left alone, as is one being destroyed; neither stops the others.
    auto& loose = RectTransform::Create("Loose");
    auto outside = row(loose);
    Destroy(nested.panel->Owner());
    plain.first->SetSizeDelta({200, 100});
    group->SetChildAlignment(TextAnchor::UpperLeft);
    Frames(2);
    EXPECT_EQ(outside.second->AnchoredPosition(), Vector2(0)) << "only a canvas lays out";
    EXPECT_FLOAT_EQ(left(plain, *plain.second), 210);

    // A fitter with no group beside it, on a canvas of its own.
    auto& label = Panel(MakeCanvas("Other"), {0, 0});
    auto& element = label.Owner().AddComponent<LayoutElement>();
    element.SetPreferredWidth(120);
    label.Owner().AddComponent<ContentSizeFitter>().SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frames(1);
    element.SetPreferredWidth(240);
    Frames(1);
    EXPECT_FLOAT_EQ(label.Rect().width, 240);
}
