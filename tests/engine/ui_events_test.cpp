// Presses through the event system: only the top graphic under the finger counts, across canvases
// and canvas groups; a click needs the release over the same target and no drag; with multi-touch
// off a second finger is not a pointer of the interface.
#include "engine/input/gestures/GestureRecognizers.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui_fixture.h"

using namespace Engine;

namespace
{
// Feeds touches through Input frame by frame and checks what buttons, a recording component and
// the EventSystem make of them. The screen is 1080 x 1920, so a piece placed at {0, 0} in a canvas
// is centred on pixel (540, 960), where many of the presses land. CountingButton ties a local
// counter to a button, and a test reads it once Tap, or a Down, Move and Up sequence, has run its
// frames. Where a drag would cloud the result, the test first raises the event system's drag
// threshold.
class UiEvents : public Testing::UiTest
{
};

// Records the order of the handlers a plain component gets.
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler
{
public:
    // Handler names in order of arrival. Nothing clears the list, so compare it before feeding
    // further presses.
    std::vector<std::string> calls;
    void OnPointerDown(PointerEventData&) override { calls.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { calls.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { calls.push_back("click"); }
    void OnPointerEnter(PointerEventData&) override { calls.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { calls.push_back("exit"); }
};
}

// Each row is checked twice: by a real tap that counts clicks, and by RaycastAll, whose first hit
// must be the button exactly when the tap got through.
TEST_F(UiEvents, OnlyTheTopGraphicUnderThePointerTakesThePress)
{
    // Each case puts a cover over the button at (540, 960) in some way; `reaches` says whether a tap
    // still gets to the button.
    struct Case
    {
        const char* name;
        // Runs once the button and the cover are both in place. The test passes itself as a
        // UiEvents&, through which only public members can be reached, so the builders in the
        // fixture have to stay public.
        std::function<void(UiEvents&, RectTransform& canvas, Image& cover)> arrange;
        bool reaches;
    };
    // The cover is created after the button in the same canvas, so left alone it is drawn later
    // and wins; that is why the second row changes nothing. Alpha 0 on a group gives way to the
    // button, while a group that is merely not interactable still swallows the press.
    const Case cases[] = {
        {"nothing over it", [](auto&, auto&, Image& cover) { cover.Owner().SetActive(false); }, true},
        {"a panel drawn after it", [](auto&, auto&, Image&) {}, false},
        {"a panel drawn before it", [](auto&, auto&, Image& cover) { cover.Owner().SetAsFirstSibling(); }, true},
        {"a panel that is no ray cast target", [](auto&, auto&, Image& cover) { cover.SetRaycastTarget(false); }, true},
        {"a panel whose image is off", [](auto&, auto&, Image& cover) { cover.SetEnabled(false); }, true},
        {"a panel faded out by its group",
         [](auto&, auto&, Image& cover) { cover.Owner().AddComponent<CanvasGroup>().SetAlpha(0); }, true},
        {"a panel whose group lets rays through",
         [](auto&, auto&, Image& cover) { cover.Owner().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }, true},
        {"a panel whose group is only not interactable",
         [](auto&, auto&, Image& cover) { cover.Owner().AddComponent<CanvasGroup>().SetInteractable(false); }, false},
        {"a canvas sorted above",
         [](UiEvents& test, auto&, Image& cover) {
             // Order 5 beats the 0 of the main canvas, so the cover wins by canvas order and not
             // by its place among siblings. The next row uses -5 for the opposite result.
             auto& top = test.MakeCanvas("Popup", 5);
             cover.Owner().SetParent(&top.Owner(), false);
         },
         false},
        {"a canvas sorted below",
         [](UiEvents& test, auto&, Image& cover) {
             auto& below = test.MakeCanvas("Backdrop", -5);
             cover.Owner().SetParent(&below.Owner(), false);
         },
         true},
        {"a canvas without a ray caster",
         [](UiEvents& test, auto&, Image& cover) {
             auto& top = test.MakeCanvas("Decoration", 5);
             // The canvas still sorts on top and holds the cover, but without a ray caster its
             // graphics take no presses, so the tap falls through to the button.
             Destroy(*top.GetComponent<GraphicRaycaster>());
             cover.Owner().SetParent(&top.Owner(), false);
         },
         true},
        {"a nested canvas sorted on its own",
         [](auto&, RectTransform& canvas, Image& cover) {
             auto& layer = RectTransform::Create("Layer", &canvas.Owner());
             layer.StretchOverParent();
             // As first sibling the layer would lie under the button by hierarchy order. Only the
             // overriding order of 1 against the canvas's 0 lifts the cover, so the row fails if
             // nested sorting is ignored.
             layer.Owner().SetAsFirstSibling();
             auto& nested = layer.Owner().AddComponent<Canvas>();
             nested.SetOverrideSorting(true);
             nested.SetSortingOrder(1);
             layer.Owner().AddComponent<GraphicRaycaster>();
             cover.Owner().SetParent(&layer.Owner(), false);
         },
         false},
    };
    for (auto& c : cases)
    {
        // Without an empty start, canvases such as Popup would remain and cover the button of
        // later rows.
        ClearScene();
        auto& canvas = MakeCanvas();
        int clicks = 0;
        CountingButton(canvas, "PlayButton", {0, 0}, {300, 120}, clicks);
        // 1080 x 600 around the centre hides the whole 300 x 120 button, so the tap point lies
        // over both.
        auto& cover = Box(canvas, "Cover", {0, 0}, {1080, 600});
        c.arrange(*this, canvas, cover);
        Frames(1);
        Tap({540, 960});
        EXPECT_EQ(clicks, c.reaches ? 1 : 0) << c.name;
        auto hits = EventSystem::Current().RaycastAll({540, 960});
        // The button stays under the point in every row, covered or not, so an empty list is a
        // failure in itself. The check is fatal to keep front() from being called on nothing.
        ASSERT_FALSE(hits.empty()) << c.name;
        EXPECT_EQ(hits.front().gameObject->Name() == "PlayButton", c.reaches) << c.name;
    }
}

// The group sits on the canvas and is added after the button, so the button has to follow a change
// in an ancestor. Either lock is enough alone: the group's flag stops the first tap, the button's
// own flag the third, and only the second counts.
TEST_F(UiEvents, AButtonInAGroupThatIsNotInteractableIgnoresTaps)
{
    auto& canvas = MakeCanvas();
    int clicks = 0;
    auto& button = CountingButton(canvas, "BuyButton", {0, 0}, {300, 120}, clicks);
    auto& group = canvas.Owner().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(button.CurrentState(), SelectionState::Disabled);
    group.SetInteractable(true);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

// Every mix of groups on the canvas, a panel and the button itself, two on one object included: the
// button is interactable exactly when the groups, folded from the top down, say it is.
TEST_F(UiEvents, AButtonAsksItsGroupsWhatAWalkFromTheTopWouldFind)
{
    // What one object carries. DisabledOff is an off group whose component is disabled, and
    // OffThenIgnoringOn puts two groups on the same object. Kinds is the count that ends the
    // loops, so new values go before it.
    enum Kind
    {
        None,
        Off,
        IgnoringOn,
        IgnoringOff,
        DisabledOff,
        OffThenIgnoringOn,
        Kinds
    };
    auto add = [](SceneObject& object, Kind kind) {
        auto group = [&](bool interactable, bool ignoring) -> CanvasGroup& {
            auto& added = object.AddComponent<CanvasGroup>();
            added.SetInteractable(interactable);
            added.SetIgnoreParentGroups(ignoring);
            return added;
        };
        // OffThenIgnoringOn passes both conditions, and the off group must be added first to match
        // its name. Only DisabledOff switches the added component off.
        if (kind == Off || kind == DisabledOff || kind == OffThenIgnoringOn)
            group(false, false).SetEnabled(kind != DisabledOff);
        if (kind == IgnoringOn || kind == IgnoringOff || kind == OffThenIgnoringOn)
            group(kind != IgnoringOff, true);
    };
    int clicks = 0, cases = 0;
    for (int top = None; top < Kinds; ++top)
        for (int middle = None; middle < Kinds; ++middle)
            for (int own = None; own < Kinds; ++own)
            {
                // Each mix gets a canvas of its own, so the groups of one never stand above the
                // button of another. The groups are added after the button and read with no frame
                // between, so an answer remembered from creation would fail.
                auto& canvas = MakeCanvas();
                auto& panel = RectTransform::Create("Panel", &canvas.Owner());
                auto& button = CountingButton(panel, "Button", {0, 0}, {300, 120}, clicks);
                add(canvas.Owner(), Kind(top));
                add(panel.Owner(), Kind(middle));
                add(button.Owner(), Kind(own));
                EXPECT_EQ(button.IsInteractable(), GroupState::Of(button.Owner()).interactable)
                    << top << " " << middle << " " << own;
                // The bool adds 1 for each interactable mix. The bounds after the loops need this
                // count, since two functions that both gave one constant answer would agree in
                // every mix.
                cases += button.IsInteractable();
                Destroy(canvas.Owner());
            }
    // Some of each answer: 6 x 6 x 6 mixes, of which those with an off group below every ignoring
    // one are locked.
    EXPECT_GT(cases, 0);
    EXPECT_LT(cases, 216);
}

// Left covers x 90 to 390 and Right 690 to 990, so x 540 lies in the gap between them.
TEST_F(UiEvents, AClickNeedsTheReleaseOverTheSameTargetAndNoDrag)
{
    auto& canvas = MakeCanvas();
    int left = 0, right = 0;
    CountingButton(canvas, "Left", {-300, 0}, {300, 300}, left);
    CountingButton(canvas, "Right", {300, 0}, {300, 300}, right);
    const Vector2 onLeft{240, 960}, onRight{840, 960};

    // With a threshold too large to reach, only where the finger lifts decides.
    EventSystem::Current().SetDragThreshold(10000);
    // 10000 is more than the screen's diagonal of about 2203 pixels, so neither of the next two
    // presses can become a drag.
    Down(onLeft);
    Up(onRight);
    EXPECT_EQ(left + right, 0) << "a press carried to another button clicks neither";
    Down(onLeft);
    Move({540, 960});
    Up(onLeft);
    EXPECT_EQ(left, 1) << "leaving and coming back, without a drag, still clicks";

    EventSystem::Current().SetDragThreshold(EventSystem::DefaultDragThreshold);
    Down(onLeft);
    // 40 pixels up is still inside the button, whose half height is 150, so only the drag can
    // cancel the click. The finger then lifts where it went down: a drag once begun is not undone
    // by coming back.
    Move(onLeft + Vector2(0, 40));
    Up(onLeft);
    EXPECT_EQ(left, 1) << "a press that moved beyond the threshold is no click";
    Down(onLeft);
    Move(onLeft + Vector2(0, 5));
    Up(onLeft + Vector2(0, 5));
    EXPECT_EQ(left, 2) << "a small wobble is still a tap";
}

// The probe sits on the 300 x 300 image, while the tap lands on the smaller Icon drawn over it.
// All five calls must still reach the probe, which shows that a hit climbs to the parent.
TEST_F(UiEvents, HandlersHearDownUpClickAndEnterExitInOrder)
{
    auto& canvas = MakeCanvas();
    auto& image = Box(canvas, "Target", {0, 0}, {300, 300});
    auto& probe = image.Owner().AddComponent<Probe>();
    // A child graphic without handlers passes the events to its parent.
    Box(*image.GetComponent<RectTransform>(), "Icon", {0, 0}, {100, 100});
    Tap({540, 960});
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    // The exit has already been delivered here, yet the query still says yes until another frame
    // has run.
    EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject()) << "gestures of the frame it lifts in still ask";
    Frames(1);
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject()) << "a lifted finger is over nothing next frame";
    Down({540, 960});
    EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject());
    EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject(0));
    Up({540, 960});
    // (100, 100) is outside the target, which spans 390 to 690 across and 810 to 1110 up, so a
    // held finger alone does not count as being over the interface.
    Down({100, 100});
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
    Up({100, 100});
}

// The counter is a separate subscriber of the same onClick. It reaches 2, so a throw neither stops
// the frame nor costs the button its handlers for the next tap.
TEST_F(UiEvents, AHandlerThatThrowsIsLoggedAndTheFrameGoesOn)
{
    auto& canvas = MakeCanvas();
    int clicks = 0;
    auto& button = CountingButton(canvas, "Broken", {0, 0}, {300, 120}, clicks);
    button.onClick.Subscribe(&button, [] { throw std::runtime_error("no such reward"); });
    ExpectError("no such reward");
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    Tap({540, 960});
    EXPECT_EQ(clicks, 2);
    ExpectError("no such reward");
}

// The fingers overlap: the second goes down and lifts while the first is held. With multi-touch
// off only Left counts; with it on, the same sequence adds one to each.
TEST_F(UiEvents, WithMultiTouchOffOnlyTheFirstFingerPresses)
{
    auto& canvas = MakeCanvas();
    int left = 0, right = 0;
    CountingButton(canvas, "Left", {-300, 0}, {300, 300}, left);
    CountingButton(canvas, "Right", {300, 0}, {300, 300}, right);
    Input::SetMultiTouchEnabled(false);
    Down({240, 960}, 0);
    Down({840, 960}, 1);
    Up({840, 960}, 1);
    Up({240, 960}, 0);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
    // Once the first finger has lifted, the next one to go down is the pointer.
    Down({840, 960}, 1);
    Up({840, 960}, 1);
    EXPECT_EQ(right, 1);

    Input::SetMultiTouchEnabled(true);
    Down({240, 960}, 0);
    Down({840, 960}, 1);
    Up({840, 960}, 1);
    Up({240, 960}, 0);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 2);
}

// The slide to (100, 100) is about 966 pixels, so the raised threshold keeps it from becoming a
// drag, and Pressed can return when the finger does.
TEST_F(UiEvents, AHeldButtonShowsPressedUntilTheFingerSlidesOff)
{
    auto& canvas = MakeCanvas();
    int clicks = 0;
    auto& button = CountingButton(canvas, "Fire", {0, 0}, {300, 300}, clicks);
    EventSystem::Current().SetDragThreshold(10000);
    Down({540, 960});
    EXPECT_EQ(button.CurrentState(), SelectionState::Pressed);
    Move({100, 100});
    EXPECT_EQ(button.CurrentState(), SelectionState::Normal);
    Move({540, 960});
    EXPECT_TRUE(button.IsPressed());
    // Off and on again with no frame between and the finger still down: the press has to be
    // dropped by the switch itself, not by a later update.
    button.Owner().SetActive(false);
    button.Owner().SetActive(true);
    EXPECT_FALSE(button.IsPressed()) << "switching a control off lets go of it";
    Up({540, 960});
}

TEST_F(UiEvents, ACancelledTouchLetsGoWithoutAClickAndGesturesKnowWhatIsOverTheInterface)
{
    auto& canvas = MakeCanvas();
    int clicks = 0;
    auto& button = CountingButton(canvas, "Fire", {0, 0}, {300, 300}, clicks);
    Down({540, 960});
    // The fixture has no helper for a cancelled touch, so it is fed directly and the frame that
    // handles it is run by hand.
    Input::FeedTouch(0, {540, 960}, TouchPhase::Canceled);
    Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsPressed());

    auto& gestures = world().System<GestureRecognizers>();
    // pointerOverUi is a callable that can be unset, so the check is fatal and comes before the
    // calls. It is asked about a position and answers although no finger is down any more.
    ASSERT_TRUE(gestures.pointerOverUi);
    EXPECT_TRUE(gestures.pointerOverUi({540, 960}));
    EXPECT_FALSE(gestures.pointerOverUi({100, 100}));
}
