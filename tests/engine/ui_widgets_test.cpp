// Controls driven by the pointer: a list dragged past the threshold scrolls and lets go of the
// button it started on, glides and stops at its end; a slider follows the finger.
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui_fixture.h"

using namespace Engine;

namespace
{
class UiWidgets : public Testing::UiTest
{
protected:
    void Wheel(Vector2 at, Vector2 notches)
    {
        Input::FeedMousePosition(at);
        Input::FeedMouseWheel(notches);
    }

    // A window 600 high in the middle of the screen over a column of ten rows 200 high, each a
    // button counting into `clicks`.
    ScrollRect& MakeList(RectTransform& canvas, int& clicks)
    {
        auto& window = Box(canvas, "Window", {0, 0}, {600, 600});
        window.Owner().AddComponent<RectMask2D>();
        auto& list = window.Owner().AddComponent<ScrollRect>();
        list.SetHorizontal(false);
        auto& content = RectTransform::Create("Content", &window.Owner());
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 0});
        auto& column = content.Owner().AddComponent<VerticalLayoutGroup>();
        column.SetChildForceExpandHeight(false);
        content.Owner().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 10; ++i)
        {
            auto& row = CountingButton(content, "Row" + std::to_string(i), {0, 0}, {600, 200}, clicks);
            row.Owner().AddComponent<LayoutElement>().SetPreferredHeight(200);
        }
        list.SetContent(&content);
        return list;
    }
};
}

TEST_F(UiWidgets, DraggingAListPastTheThresholdScrollsItInsteadOfClickingARow)
{
    auto& canvas = MakeCanvas();
    int clicks = 0;
    auto& list = MakeList(canvas, clicks);
    Frames(1);
    auto& content = *list.Content();
    EXPECT_FLOAT_EQ(content.Rect().height, 2000);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 1, 1e-4f) << "a new list shows its top";

    // The first row sits at the top of the window (y 1160 to 1260 on screen).
    auto& firstRow = *content.Owner().Child(0).GetComponent<Button>();
    Down({540, 1200});
    EXPECT_TRUE(firstRow.IsPressed());
    Glide({540, 1200}, {540, 1500}, 10);
    EXPECT_FALSE(firstRow.IsPressed()) << "the drag takes the press away from the row";
    EXPECT_NEAR(content.AnchoredPosition().y, 300, 1e-3f) << "the content follows the finger";
    Up({540, 1500});
    EXPECT_EQ(clicks, 0);

    // Let go while moving, it glides on, slows and stops before its end.
    float released = content.AnchoredPosition().y;
    Run(5);
    EXPECT_GT(content.AnchoredPosition().y, released + 50);
    EXPECT_LE(content.AnchoredPosition().y, 1400 + 1e-3f);
    EXPECT_EQ(list.Velocity(), Vector2(0));

    // Flung far past the end, the elastic edge pulls it back to exactly the last row.
    Down({540, 1000});
    Glide({540, 1000}, {540, 1900}, 5);
    Glide({540, 1900}, {540, 1900}, 2);
    Up({540, 1900});
    Run(3);
    EXPECT_NEAR(content.AnchoredPosition().y, 1400, 0.5f);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0, 1e-3f);

    // A tap that does not move still clicks the row under it.
    Tap({540, 1000});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiWidgets, NormalizedPositionsAndTheWheelMoveTheContent)
{
    auto& canvas = MakeCanvas();
    int clicks = 0;
    auto& list = MakeList(canvas, clicks);
    list.SetMovementType(MovementType::Clamped);
    auto& content = *list.Content();
    list.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content.AnchoredPosition().y, 700, 1e-3f);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.5f, 1e-4f);
    list.SetNormalizedPosition({0, 1});
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 1e-3f);

    // A notch away from the player shows what is above: at the top already, nothing moves.
    Wheel({540, 960}, {0, 1});
    Frames(1);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 1e-3f);
    Wheel({540, 960}, {0, -2});
    Frames(1);
    EXPECT_NEAR(content.AnchoredPosition().y, 2 * list.ScrollSensitivity(), 1e-3f);
    Wheel({100, 100}, {0, -2});
    Frames(1);
    EXPECT_NEAR(content.AnchoredPosition().y, 2 * list.ScrollSensitivity(), 1e-3f) << "the wheel outside the list";
}

TEST_F(UiWidgets, ASliderFollowsTheFingerAlongItsTrack)
{
    auto& canvas = MakeCanvas();
    auto& track = Box(canvas, "Volume", {0, 0}, {800, 60});
    auto& slider = track.Owner().AddComponent<Slider>();
    auto& fillArea = RectTransform::Create("FillArea", &track.Owner());
    fillArea.StretchOverParent();
    auto& fill = RectTransform::Create("Fill", &fillArea.Owner());
    fill.Owner().AddComponent<Image>();
    fill.SetSizeDelta({0, 0});
    auto& handleArea = RectTransform::Create("HandleArea", &track.Owner());
    handleArea.StretchOverParent();
    auto& handle = Box(handleArea, "Handle", {0, 0}, {60, 80});
    handle.GetComponent<RectTransform>()->SetSizeDelta({60, 0});
    slider.SetFillRect(&fill);
    slider.SetHandleRect(handle.GetComponent<RectTransform>());
    std::vector<float> heard;
    slider.onValueChanged.Subscribe(&slider, [&](float value) { heard.push_back(value); });

    // The track runs from x 140 to 940.
    Down({340, 960});
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-4f);
    EXPECT_NEAR(fill.AnchorMax().x, 0.25f, 1e-4f);
    Move({343, 960});
    EXPECT_NEAR(slider.Value(), 0.25375f, 1e-4f) << "a slider moves from the first pixel";
    Glide({343, 960}, {740, 990}, 4);
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-4f);
    EXPECT_NEAR(handle.GetComponent<RectTransform>()->AnchorMin().x, 0.75f, 1e-4f);
    Move({2000, 960});
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    Up({2000, 960});
    EXPECT_FLOAT_EQ(heard.back(), 1);

    // Whole numbers snap, and taking the handle where it is does not make it jump.
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    slider.SetValue(5);
    int before = static_cast<int>(heard.size());
    Down({540 + 20, 960});
    EXPECT_FLOAT_EQ(slider.Value(), 5);
    Move({540 + 20 + 80 * 2 + 10, 960});
    EXPECT_FLOAT_EQ(slider.Value(), 7);
    Up({540 + 20 + 80 * 2 + 10, 960});
    EXPECT_EQ(static_cast<int>(heard.size()), before + 1) << "one change, from 5 to 7";

    slider.SetDirection(SliderDirection::RightToLeft);
    Tap({140 + 80 * 3, 960});
    EXPECT_FLOAT_EQ(slider.Value(), 7);
    EXPECT_NEAR(fill.AnchorMin().x, 0.3f, 1e-4f);
}
