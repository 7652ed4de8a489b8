// The test driver's view of the interface: paths that name pressable objects, and the labels and
// buttons on screen with their rectangles in pixels from the top left.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiInspector.h"
#include "tests/engine/text_fonts.h"
#include "tests/engine/ui_fixture.h"

using namespace Engine;

namespace
{
// Checks that UiInspector turns a written path into an object and a point to tap, refuses one that
// is covered, and lists the buttons and labels on screen. SetUp builds one tree with two buttons
// of the same name in different menus, and the tests tell them apart by path, by number or by
// click counter. Press feeds a found position back as a touch, which counts pixels from the bottom
// left, whereas reported rectangles count from the top left.
class UiInspectorTest : public Testing::UiTest
{
protected:
    // UIManager > Menu > WinMenu > Card > HomeButton, and UIManager > Menu > HomeMenu > HomeButton, on a
    // half-size playtest screen.
    void SetUp() override
    {
        // The base feeds 1080 x 1920, so it has to run before the smaller size is fed or it would
        // overwrite it.
        UiTest::SetUp();
        Input::FeedScreenSize(540, 960);
        FontLibrary::Current().SetFont("en", std::make_shared<FontAsset>(TextTest::GameFont()));
        auto& manager = MakeCanvas("UIManager");
        auto& menu = RectTransform::Create("Menu", &manager.Owner());
        menu.StretchOverParent();
        auto& win = RectTransform::Create("WinMenu", &menu.Owner());
        win.StretchOverParent();
        auto& card = RectTransform::Create("Card", &win.Owner());
        card.StretchOverParent();
        // WinMenu is created before HomeMenu, which makes this button the first match for the bare
        // name. Both menus fill the screen but carry no graphic, so neither covers the other's
        // button.
        winHome = &CountingButton(card, "HomeButton", {0, -600}, {400, 120}, winClicks);
        auto& title = RectTransform::Create("StageLevelTMP", &card.Owner());
        title.SetAnchoredPosition({0, 600});
        title.SetSizeDelta({800, 100});
        auto& label = title.Owner().AddComponent<Label>();
        label.SetText("Stage <#30fdff>12</color>");
        label.SetFontSize(60);
        auto& home = RectTransform::Create("HomeMenu", &menu.Owner());
        home.StretchOverParent();
        homeHome = &CountingButton(home, "HomeButton", {0, 0}, {200, 200}, homeClicks);
    }

    // A fatal assert in a helper leaves only the helper: a target with an error is reported and
    // not tapped, and the calling test goes on.
    void Press(const UiInspector::PressTarget& target)
    {
        ASSERT_TRUE(target.error.empty()) << target.error;
        Tap(target.position);
    }

    Button* winHome = nullptr;
    Button* homeHome = nullptr;
    // The counters are fields and not locals of SetUp, because the click handlers keep references
    // to them.
    int winClicks = 0;
    int homeClicks = 0;
};
}

// A path may skip levels but must keep their order, and its last part must be the whole name of
// the object itself: WinMenu names an ancestor and Home only part of a name, so both fail.
// PathMatches passes over a #2 ending, which FindPressable uses to choose among matches.
TEST_F(UiInspectorTest, APathNamesTheObjectAndAncestorsInOrderIgnoringCase)
{
    struct Case
    {
        const char* path;
        bool matchesWin;
        bool matchesHome;
    };
    const Case cases[] = {
        {"HomeButton", true, true},
        {"WinMenu/HomeButton", true, false},
        {"winmenu/HOMEBUTTON", true, false},
        {"UIManager/Card/HomeButton", true, false},
        {"UIManager/Menu/WinMenu/Card/HomeButton", true, false},
        {"Card/WinMenu/HomeButton", false, false},
        {"HomeMenu/HomeButton", false, true},
        {"WinMenu", false, false},
        {"Home", false, false},
        {"WinMenu/HomeButton#2", true, false},
    };
    for (auto& c : cases)
    {
        EXPECT_EQ(UiInspector::PathMatches(winHome->Owner(), c.path), c.matchesWin) << c.path;
        EXPECT_EQ(UiInspector::PathMatches(homeHome->Owner(), c.path), c.matchesHome) << c.path;
    }
    EXPECT_EQ(UiInspector::PathOf(winHome->Owner()), "UIManager/Menu/WinMenu/Card/HomeButton");
}

TEST_F(UiInspectorTest, TheFirstPressableMatchIsTakenAndAHashTakesALaterOne)
{
    Press(UiInspector::FindPressable("HomeButton"));
    EXPECT_EQ(winClicks, 1);
    Press(UiInspector::FindPressable("homebutton#2"));
    EXPECT_EQ(homeClicks, 1);
    EXPECT_EQ(UiInspector::FindPressable("HomeButton#3").error, "only 2 pressable objects match 'HomeButton#3'");
    EXPECT_EQ(UiInspector::FindPressable("StageLevelTMP").error, "nothing pressable matches 'StageLevelTMP'");

    // Once the win screen closes, the home screen's button is the first.
    winHome->Owner().Parent()->Parent()->SetActive(false);
    // HomeButton's grandparent is WinMenu. With it inactive the home button moves from second
    // match to first, so the same bare name now reaches it.
    Press(UiInspector::FindPressable("HomeButton"));
    EXPECT_EQ(homeClicks, 2);
}

// The dim has a colour alpha of 0.6 and still blocks; only the group's alpha of 0 makes it give
// way. A refused target still names the object it found, and covered buttons stay in the list with
// enabled false.
TEST_F(UiInspectorTest, APathIsRefusedWhenSomethingElseCoversIt)
{
    auto& popup = MakeCanvas("Popup", 10);
    auto& dim = Box(popup, "Dim", {0, 0}, {1080, 1920});
    dim.SetColor({0, 0, 0, 0.6f});
    auto target = UiInspector::FindPressable("HomeMenu/HomeButton");
    EXPECT_EQ(target.error, "'UIManager/Menu/HomeMenu/HomeButton' is covered by 'Popup/Dim'");
    EXPECT_EQ(target.object.Get(), &homeHome->Owner());

    auto buttons = UiInspector::VisibleButtons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_FALSE(buttons[0].enabled);
    EXPECT_FALSE(buttons[1].enabled);

    // A dim that fades away blocks nothing.
    dim.Owner().AddComponent<CanvasGroup>().SetAlpha(0);
    EXPECT_TRUE(UiInspector::FindPressable("HomeMenu/HomeButton").error.empty());
}

TEST_F(UiInspectorTest, ScreenReportsRectanglesFromTheTopLeftInPixels)
{
    // A button that is not interactable is still listed, only as not enabled, while the slider
    // that is not interactable adds no entry: the count stays 2.
    winHome->SetInteractable(false);
    auto& gauge = RectTransform::Create("HullBar", winHome->Owner().Parent());
    gauge.SetSizeDelta({600, 40});
    gauge.Owner().AddComponent<Slider>().SetInteractable(false);
    auto buttons = UiInspector::VisibleButtons();
    ASSERT_EQ(buttons.size(), 2u);
    // The win screen's button: 400 x 120 units at half scale, 600 units below the middle.
    EXPECT_EQ(buttons[0].path, "UIManager/Menu/WinMenu/Card/HomeButton");
    // The screen's middle is (270, 480). 600 units down is 300 pixels, so the centre is at y 780
    // and the top at 780 - 30 = 750; the left edge is 270 - 100 = 170.
    EXPECT_EQ(buttons[0].rect, (Rect{170, 750, 200, 60}));
    EXPECT_FALSE(buttons[0].enabled) << "not interactable";
    EXPECT_EQ(buttons[1].rect, (Rect{220, 430, 100, 100}));
    EXPECT_TRUE(buttons[1].enabled);

    auto labels = UiInspector::VisibleLabels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].path, "UIManager/Menu/WinMenu/Card/StageLevelTMP");
    EXPECT_EQ(labels[0].text, "Stage 12");
    // Up in the canvas is a smaller y here: 480 - 300 = 180 for the centre, less half of 50 gives
    // 155.
    EXPECT_EQ(labels[0].rect, (Rect{70, 155, 400, 50}));
    EXPECT_FALSE(labels[0].overflow);
    // 60 units at half scale, then halved again by a card that is popping in.
    EXPECT_FLOAT_EQ(labels[0].size, 30);
    // The scale goes on Card, the label's parent, so the size must take in ancestors: 60 x 0.5 x
    // 0.5 = 15.
    winHome->Owner().Parent()->transform.SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_FLOAT_EQ(UiInspector::VisibleLabels()[0].size, 15);
    winHome->Owner().Parent()->transform.SetLocalScale({1, 1, 1});

    // Off screen, switched off or faded out, nothing shows.
    winHome->GetComponent<RectTransform>()->SetAnchoredPosition({0, -3000});
    // The other button was moved 1500 pixels below the middle, far past the 480 to the edge; this
    // one is hidden through a group on its parent, HomeMenu.
    homeHome->Owner().Parent()->AddComponent<CanvasGroup>().SetAlpha(0);
    EXPECT_TRUE(UiInspector::VisibleButtons().empty());
    winHome->Owner().Root().GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_TRUE(UiInspector::VisibleLabels().empty());
}
