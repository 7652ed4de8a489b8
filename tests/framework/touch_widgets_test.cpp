// The touch widgets and the stick driven by fingers through the engine's input, and the cut-out
// picture as the interface hands it to the renderer.
#include "framework/ui/widgets/CutOutMaskUI.h"
#include "framework/ui/widgets/HoldClickableButton.h"
#include "framework/ui/widgets/HoldToTriggerButton.h"
#include "framework/ui/widgets/Joystick.h"
#include "framework/ui/widgets/SwipeZone.h"

#include "engine/ui/Mask.h"
#include "tests/engine/ui_fixture.h"

#include <cmath>

using namespace Engine;
using Marrowkit::Joystick;
using Marrowkit::SwipeZone;
using Direction = SwipeZone::ESwipeDirection;

namespace
{
// The centre of the screen, where the canvas puts a centred box at (0, 0).
constexpr Vector2 Centre{540, 960};

class TouchWidgets : public Testing::UiTest
{
protected:
    // Puts the widget on an image box at the middle of the canvas, so that a finger at Centre
    // lands on it. The image gives the widget an area that can be pressed.
    template <class T>
    T& On(RectTransform& canvas, const std::string& name, Vector2 size = {300, 300})
    {
        auto& image = Box(canvas, name, {0, 0}, size);
        return image.Owner().template AddComponent<T>();
    }
};
}

TEST_F(TouchWidgets, AShortPressClicksAndALongOneHoldsOnceWhileHeld)
{
    auto& canvas = MakeCanvas();
    auto& button = On<Marrowkit::HoldClickableButton>(canvas, "Hold");
    // Half a second splits the cases below: 0.3 seconds is released as a click, 0.6 seconds has
    // already become a hold.
    button._holdDuration = 0.5f;
    int clicks = 0;
    int holds = 0;
    button.OnClicked.Subscribe([&] { ++clicks; });
    button.OnHoldClicked.Subscribe([&] { ++holds; });

    Down(Centre);
    Run(0.3f);
    Up(Centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(holds, 0);

    Down(Centre);
    Run(0.6f);
    EXPECT_EQ(holds, 1) << "while still held";
    // Keeps the finger down for another second, twice the hold time, to show that the hold is
    // reported once per press and does not repeat.
    Run(1);
    Up(Centre);
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(clicks, 1) << "the release after a hold says nothing";

    // With a duration of 0 the hold is reached during the press call itself, because that call
    // already runs a frame. The release then finds the hold spent and gives no click.
    button._holdDuration = 0;
    Down(Centre);
    EXPECT_EQ(holds, 2) << "the first frame with any time held";
    Up(Centre);
    EXPECT_EQ(clicks, 1);

    // The direct steps: a click while holding keeps the hold, a hold click ends it.
    button.ToggleHoldingButton(true);
    // A click is reported only while the button counts as holding. This call leaves that state on,
    // so HoldClick can still fire, and HoldClick then ends it, so the same call afterwards does
    // nothing.
    button.ManageButtonInteraction(true);
    EXPECT_EQ(clicks, 2);
    button.HoldClick();
    button.ManageButtonInteraction(true);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(holds, 3);
}

TEST_F(TouchWidgets, AHeldButtonRepeatsItsClickUnlessItCannotBeUsed)
{
    auto& canvas = MakeCanvas();
    int clicks = 0;
    auto& button = CountingButton(canvas, "Repeat", {0, 0}, {300, 300}, clicks);
    auto& repeat = button.Owner().AddComponent<Marrowkit::HoldToTriggerButton>();
    (void)repeat;
    Down(Centre);
    // Together with the frame run by the press this makes 60 frames, about one second. At 0.15
    // seconds a repeat, 1 / 0.15 is 6.67, so six repeats fit.
    Frames(59);
    EXPECT_EQ(clicks, 6) << "a second held at 0.15 s a repeat";
    Up(Centre);
    EXPECT_EQ(clicks, 7) << "and the button's own click on release";
    Run(1);
    EXPECT_EQ(clicks, 7);

    // A button that cannot be used gives neither repeats nor the click on release, so the count
    // stays at 7 throughout.
    button.SetInteractable(false);
    Down(Centre);
    Run(1);
    Up(Centre);
    EXPECT_EQ(clicks, 7);

    // Switched off while held, it stops repeating at once.
    button.SetInteractable(true);
    Down(Centre);
    // Long enough for the repeat at 0.15 seconds but short of the one at 0.30, so exactly one
    // click is added before the button is switched off.
    Run(0.2f);
    EXPECT_EQ(clicks, 8);
    // Switched off with the finger still down: the state is looked at during the hold, not just
    // when the press begins.
    button.SetInteractable(false);
    Run(1);
    EXPECT_EQ(clicks, 8);
    Up(Centre);

    auto& bare = On<Marrowkit::HoldToTriggerButton>(canvas, "Bare", {100, 100});
    EXPECT_TRUE(bare.GetComponent<Button>()) << "a button is added where there is none";
}

TEST_F(TouchWidgets, AReleaseFarEnoughIsASwipeCloseByAPressAndInBetweenNothing)
{
    auto& canvas = MakeCanvas();
    auto& zone = On<SwipeZone>(canvas, "Zone", {1000, 1800});
    std::vector<Direction> swipes;
    int presses = 0;
    zone.OnZoneSwiped.Subscribe([&](Direction d) { swipes.push_back(d); });
    zone.OnZonePressed.Subscribe([&] { ++presses; });
    struct Case
    {
        const char* name;
        Vector2 move;
        std::vector<Direction> swiped;
        int pressed;
    };
    // Both limits are strict: a move must be longer than 50 to be a swipe and shorter than 10 to
    // be a press, so exactly 50 and exactly 10 give nothing. A move of (3, 4) has length 5 and is
    // a press. The slanted moves are taken by their nearest direction: (200, -30) points at about
    // 351 degrees, which is Right.
    const Case cases[] = {
        {"up", {0, 200}, {Direction::Up}, 0},
        {"down", {0, -200}, {Direction::Down}, 0},
        {"left", {-200, 30}, {Direction::Left}, 0},
        {"right", {200, -30}, {Direction::Right}, 0},
        {"exactly the swipe length", {50, 0}, {}, 0},
        {"between the limits", {30, 0}, {}, 0},
        {"exactly the press length", {0, 10}, {}, 0},
        {"a press", {3, 4}, {}, 1},
        {"still", {0, 0}, {}, 1},
    };
    for (const Case& c : cases)
    {
        // Both records are emptied for each case, since the subscriptions stay in place for the
        // whole loop.
        swipes.clear();
        presses = 0;
        Down(Centre);
        Move(Centre + c.move);
        Up(Centre + c.move);
        EXPECT_EQ(swipes, c.swiped) << c.name;
        EXPECT_EQ(presses, c.pressed) << c.name;
    }

    struct Angle
    {
        float degrees;
        Direction direction;
    };
    // Each quarter includes its lower bound: 45 is Up, 135 Left, 225 Down and 315 Right, and Right
    // wraps round through 0. NAN fails every comparison, so it falls through to None.
    const Angle angles[] = {{0, Direction::Right},     {44.9f, Direction::Right}, {45, Direction::Up},
                            {134.9f, Direction::Up},   {135, Direction::Left},    {225, Direction::Down},
                            {314.9f, Direction::Down}, {315, Direction::Right},   {NAN, Direction::None}};
    for (const Angle& a : angles)
        EXPECT_EQ(zone.AngleToSwipeDirection(a.degrees), a.direction) << a.degrees;
}

TEST_F(TouchWidgets, TwoFingersLiftedInOneFrameMakeOneGesture)
{
    auto& canvas = MakeCanvas();
    auto& zone = On<SwipeZone>(canvas, "Zone", {1000, 1800});
    int gestures = 0;
    zone.OnZoneSwiped.Subscribe([&](Direction) { ++gestures; });
    zone.OnZonePressed.Subscribe([&] { ++gestures; });
    // Touches are fed directly here because both fingers must change phase within the same frame,
    // and a frame is run only after both have been fed.
    Input::FeedTouch(0, Centre, TouchPhase::Began);
    Input::FeedTouch(1, Centre + Vector2(100, 0), TouchPhase::Began);
    Frames(1);
    Input::FeedTouch(0, Centre + Vector2(0, 300), TouchPhase::Moved);
    Input::FeedTouch(1, Centre + Vector2(100, 300), TouchPhase::Moved);
    Frames(1);
    // Each finger has moved 300 units up, enough for a swipe of its own. With both releases in one
    // frame, the zone must still report a single gesture.
    Input::FeedTouch(0, Centre + Vector2(0, 300), TouchPhase::Ended);
    Input::FeedTouch(1, Centre + Vector2(100, 300), TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(gestures, 1);
}

namespace
{
// A stick at the bottom of the screen: a 400-unit square that takes presses, a background of
// radius 100 in its middle and a handle on it.
struct Stick
{
    Joystick* joystick = nullptr;
    RectTransform* background = nullptr;
    RectTransform* handle = nullptr;
    // The stick's middle on the screen. It has to agree with the box placed in MakeStick: 960 -
    // 660 = 300 upwards, and 540 is the middle sideways.
    Vector2 centre{540, 300};
};

// Builds the three nested boxes and joins them to a joystick of type T. The caller still has to
// run a frame before using it, so that the start step can take place.
template <class T>
Stick MakeStick(Testing::UiTest& test, RectTransform& canvas, const std::function<void(T&)>& setUp = {})
{
    Stick stick;
    auto& area = test.Box(canvas, "Stick", {0, -660}, {400, 400});
    auto& background = test.Box(area.RectTransform(), "Background", {0, 0}, {200, 200});
    // Placed off centre, and given a corner pivot below, so that the start step has something to
    // put right.
    auto& handle = test.Box(background.RectTransform(), "Handle", {30, 30}, {80, 80});
    handle.RectTransform().SetPivot({0, 1});
    auto& joystick = area.Owner().AddComponent<T>();
    joystick._background = Ref<RectTransform>(&background.RectTransform());
    joystick._handle = Ref<RectTransform>(&handle.RectTransform());
    // Runs before the first frame, so options that matter at the start, such as hiding the
    // picture, are already set when the stick starts.
    if (setUp)
        setUp(joystick);
    stick.joystick = &joystick;
    stick.background = &background.RectTransform();
    stick.handle = &handle.RectTransform();
    return stick;
}
}

TEST_F(TouchWidgets, TheStickReportsItsInputWithADeadZoneAndAUnitEdge)
{
    auto& canvas = MakeCanvas();
    auto stick = MakeStick<Joystick>(*this, canvas, [](Joystick& j) {
        // The dead zone is measured in input units, where 1 is the edge of the background. The
        // handle range scales only how far the handle moves, not the input reported.
        j._deadZone = 0.2f;
        j._handleRange = 0.5f;
    });
    Frames(1);
    EXPECT_EQ(stick.handle->Pivot(), Vector2(0.5f)) << "the start centres the handle";
    EXPECT_EQ(stick.handle->AnchoredPosition(), Vector2(0));
    struct Case
    {
        const char* name;
        Vector2 offset;
        Vector2 input;
    };
    // Input is the offset divided by the background's radius of 100. (10, 0) gives 0.1, under the
    // dead zone of 0.2, and becomes zero, while 0.5 passes through unscaled. Beyond the edge the
    // length is cut to 1 and the direction kept: (300, 400) has length 500 and gives (0.6, 0.8).
    const Case cases[] = {
        {"inside the dead zone", {10, 0}, {0, 0}},     {"half way", {50, 0}, {0.5f, 0}},
        {"a diagonal", {-30, 40}, {-0.3f, 0.4f}},      {"beyond the edge", {0, -250}, {0, -1}},
        {"beyond, slanted", {300, 400}, {0.6f, 0.8f}},
    };
    for (const Case& c : cases)
    {
        // The press is made at the middle so that the move alone sets the input. Some offsets
        // leave the 400-unit square, and the stick must go on following the finger there.
        Down(stick.centre + Vector2(0, 0));
        Move(stick.centre + c.offset);
        auto direction = stick.joystick->Direction();
        EXPECT_NEAR(direction.x, c.input.x, 1e-4f) << c.name;
        EXPECT_NEAR(direction.y, c.input.y, 1e-4f) << c.name;
        // The handle sits at input times radius times handle range: for an input of 0.5 that is
        // 0.5 * 100 * 0.5 = 25 units.
        EXPECT_NEAR(stick.handle->AnchoredPosition().x, c.input.x * 100 * 0.5f, 1e-3f) << c.name;
        EXPECT_NEAR(stick.handle->AnchoredPosition().y, c.input.y * 100 * 0.5f, 1e-3f) << c.name;
        // Letting go puts both the input and the handle back to zero, whatever the offset was.
        Up(stick.centre + c.offset);
        EXPECT_EQ(stick.joystick->Direction(), Vector2(0)) << c.name;
        EXPECT_EQ(stick.handle->AnchoredPosition(), Vector2(0)) << c.name;
    }
    Down(stick.centre + Vector2(60, 0));
    EXPECT_NEAR(stick.joystick->Horizontal(), 0.6f, 1e-4f) << "the press itself already counts";
    Up(stick.centre);

    // The setters keep the size and drop the sign, so -0.3 is stored as 0.3 and -2 as 2.
    stick.joystick->SetDeadZone(-0.3f);
    EXPECT_FLOAT_EQ(stick.joystick->DeadZone(), 0.3f);
    stick.joystick->SetHandleRange(-2);
    EXPECT_FLOAT_EQ(stick.joystick->HandleRange(), 2);
}

TEST_F(TouchWidgets, OneAxisAndSnappingShapeTheOutput)
{
    auto& canvas = MakeCanvas();
    auto stick = MakeStick<Joystick>(*this, canvas);
    Frames(1);
    auto& joystick = *stick.joystick;
    joystick.SetAxisOption(Joystick::EAxisOptions::Horizontal);
    // (60, 60) has a length of about 85, inside the radius, so nothing is cut and the sideways
    // part stays 0.6. The upward part is dropped from both the output and the handle.
    Down(stick.centre + Vector2(60, 60));
    EXPECT_NEAR(joystick.Horizontal(), 0.6f, 1e-4f);
    EXPECT_EQ(joystick.Vertical(), 0);
    EXPECT_NEAR(stick.handle->AnchoredPosition().x, 60, 1e-3f);
    EXPECT_EQ(stick.handle->AnchoredPosition().y, 0) << "the handle moves only sideways";
    Up(stick.centre);

    joystick.SetAxisOption(Joystick::EAxisOptions::Both);
    joystick.SetSnapX(true);
    joystick.SetSnapY(true);
    struct Case
    {
        float degreesRightOfUp;
        float horizontal, vertical;
    };
    // Each part snaps to -1, 0 or 1 by the angle. Near an axis just that axis answers, as at 10
    // and 80 degrees. Well between them both do, as at 30 and 135.
    const Case cases[] = {{30, 1, 1}, {80, 1, 0}, {10, 0, 1}, {-80, -1, 0}, {170, 0, -1}, {135, 1, -1}};
    for (const Case& c : cases)
    {
        // Degrees to radians. Since the angle is counted from straight up towards the right, the
        // sine gives the sideways part and the cosine the upward part below.
        float r = c.degreesRightOfUp * 0.017453292f;
        // 70 units is an input of 0.7 in length, so an output of exactly 1 can come only from
        // snapping.
        Down(stick.centre + Vector2(std::sin(r), std::cos(r)) * 70.0f);
        EXPECT_EQ(joystick.Horizontal(), c.horizontal) << c.degreesRightOfUp;
        EXPECT_EQ(joystick.Vertical(), c.vertical) << c.degreesRightOfUp;
        Up(stick.centre);
    }
    joystick.SetAxisOption(Joystick::EAxisOptions::Vertical);
    // The upward part here is just -0.2, and it still snaps to a full -1. The larger sideways part
    // is ignored because that axis is off.
    Down(stick.centre + Vector2(50, -20));
    EXPECT_EQ(joystick.Vertical(), -1) << "one axis snaps by its sign alone";
    EXPECT_EQ(joystick.Horizontal(), 0);
    Up(stick.centre);
}

TEST_F(TouchWidgets, AHiddenStickStillWorksAndAFloatingOneAppearsUnderTheFinger)
{
    auto& canvas = MakeCanvas();
    // Hiding makes the background and handle fully transparent but leaves them in place, so input
    // is still measured against the background.
    auto hidden = MakeStick<Joystick>(*this, canvas, [](Joystick& j) { j._hideVisual = true; });
    Frames(1);
    EXPECT_EQ(hidden.background->GetComponent<Image>()->Color().a, 0);
    EXPECT_EQ(hidden.handle->GetComponent<Image>()->Color().a, 0);
    Down(hidden.centre + Vector2(0, 40));
    EXPECT_NEAR(hidden.joystick->Vertical(), 0.4f, 1e-4f);
    Up(hidden.centre);
    // The first stick is removed before the second is built at the same spot, so it cannot take
    // the touches meant for the floating one.
    ClearScene();

    auto& again = MakeCanvas();
    auto floating = MakeStick<Marrowkit::FloatingJoystick>(*this, again);
    Frames(1);
    EXPECT_FALSE(floating.background->Owner().ActiveSelf()) << "hidden until touched";
    // Away from the stick's middle but within the 200 units that its press area reaches on each
    // side, so the area still receives the touch.
    Vector2 touch = floating.centre + Vector2(-120, 150);
    Down(touch);
    EXPECT_TRUE(floating.background->Owner().ActiveSelf());
    // Corners 0 and 2 lie opposite each other, so their average is the middle of the background,
    // which must be under the finger.
    auto shown = floating.background->WorldCorners();
    EXPECT_NEAR((shown[0].x + shown[2].x) * 0.5f, touch.x, 1e-3f);
    EXPECT_NEAR((shown[0].y + shown[2].y) * 0.5f, touch.y, 1e-3f);
    EXPECT_EQ(floating.joystick->Direction(), Vector2(0)) << "the finger is at its centre";
    // Measured from the new middle: 50 units down over a radius of 100 is -0.5. Measured from the
    // old place, the finger would still be above the middle.
    Move(touch + Vector2(0, -50));
    EXPECT_NEAR(floating.joystick->Vertical(), -0.5f, 1e-4f);
    Up(touch);
    EXPECT_FALSE(floating.background->Owner().ActiveSelf());
}

TEST_F(TouchWidgets, AStickOutsideACanvasSaysSo)
{
    // The message is announced ahead of the set-up below. Background and handle are both assigned
    // there, so the missing canvas is all the stick can complain about.
    ExpectError("The Joystick is not placed inside a canvas");
    auto& area = RectTransform::Create("Stick");
    auto& background = RectTransform::Create("Background", &area.Owner());
    auto& handle = RectTransform::Create("Handle", &background.Owner());
    auto& joystick = area.Owner().AddComponent<Joystick>();
    joystick._background = Ref<RectTransform>(&background);
    joystick._handle = Ref<RectTransform>(&handle);
    Frames(1);
}

namespace
{
// What was drawn in one colour: the summed area, whether a clip applied to at least one of the
// quads, and the rectangles themselves.
struct Drawn
{
    float area = 0;
    bool clipped = false;
    std::vector<Rect> pieces;
};

// The quads of one colour in this frame's draw data.
Drawn QuadsOf(Color color)
{
    Drawn drawn;
    // Quads are picked out by exact colour, so a picture can be told apart only if nothing else in
    // the scene uses its colour.
    for (auto& canvas : CanvasSystem::Current().BuildDrawData().canvases)
        for (auto& batch : canvas.batches)
            for (auto& quad : batch.quads)
                if (quad.color == color)
                {
                    // Two opposite corners are enough to rebuild the rectangle as long as the quad
                    // is not rotated. Overlapping quads would be counted twice in the area.
                    auto piece = Rect::MinMax(quad.corners[0], quad.corners[2]);
                    drawn.pieces.push_back(piece);
                    drawn.area += piece.width * piece.height;
                    // The clip belongs to the batch, so it is read there, and one clipped batch is
                    // enough to set the flag.
                    drawn.clipped = drawn.clipped || batch.clip.has_value();
                }
    return drawn;
}
}

TEST_F(TouchWidgets, ACutOutPictureDrawsEverywhereButWhereTheMaskIs)
{
    // The two pictures have the same place and size, so they get different colours for QuadsOf to
    // separate them.
    const Color shade{0, 0, 0.1f, 0.5f};
    const Color inside{0.2f, 0.9f, 0.2f, 1};
    auto& canvas = MakeCanvas();
    auto& spotlight = Box(canvas, "Spotlight", {100, 200}, {200, 300});
    spotlight.Owner().AddComponent<Mask>();
    auto& overlayRect = RectTransform::Create("Overlay", &spotlight.Owner());
    // The overlay is a child of the spotlight, which stands at (100, 200). The opposite offset
    // brings it back to the middle of the canvas, where it covers the whole 1080 by 1920 screen.
    overlayRect.SetAnchoredPosition({-100, -200});
    overlayRect.SetSizeDelta({1080, 1920});
    auto& overlay = overlayRect.Owner().AddComponent<Marrowkit::CutOutMaskUI>();
    overlay.SetColor(shade);
    auto& plain = Box(spotlight.RectTransform(), "Plain", {-100, -200}, {1080, 1920});
    plain.SetColor(inside);
    Frames(1);

    auto cut = QuadsOf(shade);
    EXPECT_FALSE(cut.clipped) << "the mask does not clip it";
    // The full screen is 2,073,600 square units and the mask takes out 200 * 300 = 60,000, which
    // leaves 2,013,600.
    EXPECT_NEAR(cut.area, 1080.0f * 1920 - 200 * 300, 1);
    // The mask's lower left corner in screen units: the middle (540, 960) plus the spotlight's
    // offset (100, 200) minus half its size (100, 150), which is (540, 1010).
    Rect hole{540 + 100 - 100, 960 + 200 - 150, 200, 300};
    for (auto& piece : cut.pieces)
    {
        auto common = piece.Intersect(hole);
        // The pieces share edges with the hole, so a sliver from rounding is allowed, but no real
        // overlap.
        EXPECT_LE(common.width * common.height, 0.01f) << "nothing is drawn in the hole";
    }
    // The ordinary picture has the same parent and size as the overlay, so the difference in
    // clipping comes from the cut-out component.
    auto kept = QuadsOf(inside);
    EXPECT_TRUE(kept.clipped) << "an ordinary picture under the mask is clipped to it";

    // Without a mask above, the picture draws whole.
    overlayRect.Owner().SetParent(&canvas.Owner(), true);
    Frames(1);
    EXPECT_NEAR(QuadsOf(shade).area, 1080.0f * 1920, 1);
    // With no hole to leave out, the picture stays one quad instead of being split into pieces
    // around it.
    EXPECT_EQ(QuadsOf(shade).pieces.size(), 1u);
}
