// The input state as the game reads it: edges that last one frame, taps fed between two frames,
// the mouse as the first touch, the UI's one finger with multi-touch off, and the named axes.
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/GameTest.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
class InputTest : public Testing::WorldTest
{
protected:
    // The three readings of one key or button in one value, so that a check covers all of them and
    // a failure in any one shows.
    struct Edges
    {
        bool held, down, up;
        bool operator==(const Edges&) const = default;
    };
    static Edges Key(KeyCode key) { return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)}; }
    static Edges Button(int button)
    {
        return {Input::GetMouseButton(button), Input::GetMouseButtonDown(button), Input::GetMouseButtonUp(button)};
    }
};

std::string Describe(TouchPhase phase)
{
    switch (phase)
    {
    case TouchPhase::Began:
        return "Began";
    case TouchPhase::Moved:
        return "Moved";
    case TouchPhase::Stationary:
        return "Stationary";
    case TouchPhase::Ended:
        return "Ended";
    case TouchPhase::Canceled:
        return "Canceled";
    }
    return "?";
}

// Lists each touch as id:phase. It reads AllTouches and not the UI's view, so fingers that the
// multi-touch switch hides are included.
std::vector<std::string> Phases()
{
    std::vector<std::string> phases;
    for (auto& touch : Input::AllTouches())
        phases.push_back(std::to_string(touch.fingerId) + ":" + Describe(touch.phase));
    return phases;
}
}

TEST_F(InputTest, KeyEdgesLastOneFrameAndATapFedBetweenFramesIsNotLost)
{
    // A fed event becomes visible with the next frame, which is why each feed is followed by one.
    Input::FeedKey(KeyCode::J, true);
    Frames(1);
    EXPECT_EQ(Key(KeyCode::J), (Edges{true, true, false}));
    EXPECT_TRUE(Input::AnyKeyDown());
    Frames(1);
    EXPECT_EQ(Key(KeyCode::J), (Edges{true, false, false}));
    EXPECT_FALSE(Input::AnyKeyDown());
    Input::FeedKey(KeyCode::J, false);
    Frames(1);
    // In the frame of the release the key no longer counts as held; only the up edge is set.
    EXPECT_EQ(Key(KeyCode::J), (Edges{false, false, true}));
    Frames(1);
    EXPECT_EQ(Key(KeyCode::J), (Edges{false, false, false}));

    // Pressed and released between the same two frames: down in one frame, up in the next.
    Input::FeedKey(KeyCode::Escape, true);
    Input::FeedKey(KeyCode::Escape, false);
    Frames(1);
    // Still held, although the release has been fed: it is kept back for a frame so that the press
    // can be seen.
    EXPECT_EQ(Key(KeyCode::Escape), (Edges{true, true, false}));
    Frames(1);
    EXPECT_EQ(Key(KeyCode::Escape), (Edges{false, false, true}));
    EXPECT_EQ(Key(KeyCode::K), (Edges{false, false, false})) << "other keys are untouched";

    // Edges read the same from every phase of one frame.
    Input::FeedMouseButton(Input::RightButton, true);
    Frames(1);
    EXPECT_EQ(Button(Input::RightButton), (Edges{true, true, false}));
    EXPECT_TRUE(Input::AnyKeyDown()) << "a mouse button counts as a key for the back-key throttle";
}

TEST_F(InputTest, TheLeftButtonIsTheFirstTouchWhenNoFingerIsDown)
{
    Input::FeedMousePosition({100, 200});
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0) << "a mouse that is only moved makes no touch";

    Input::FeedMouseButton(Input::LeftButton, true);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));

    Input::FeedMousePosition({130, 190});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The movement since the last frame: 130 - 100 and 190 - 200.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
    Frames(1);
    // No new position was fed for this frame, so the touch is still there but not moving.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::FeedMouseButton(Input::LeftButton, false);
    Frames(1);
    // A lifted touch stays in the list for one frame, to show its Ended phase, and is gone in the
    // next.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    // An index at or past the count throws, so callers have to check TouchCount first.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, WithAFingerDownTheMouseFollowsTheFirstFinger)
{
    Input::FeedTouch(7, {300, 400}, TouchPhase::Began);
    Frames(1);
    EXPECT_EQ(Button(Input::LeftButton), (Edges{true, true, false}));
    EXPECT_EQ(Input::MousePosition(), Vector2(300, 400));
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0) << "the pointer's jump to the finger is no movement";

    // The new finger is fed ahead of the first one's move, yet the list below starts with 7: the
    // order is that of coming down, not of feeding.
    Input::FeedTouch(8, {900, 900}, TouchPhase::Began);
    Input::FeedTouch(7, {320, 400}, TouchPhase::Moved);
    Frames(1);
    EXPECT_EQ(Input::MousePosition(), Vector2(320, 400)) << "the first finger, not the newest";
    // The finger moved 20 pixels, and the axis gives a tenth of that.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
    EXPECT_EQ(Phases(), (std::vector<std::string>{"7:Moved", "8:Began"}));

    Input::FeedTouch(7, {320, 400}, TouchPhase::Ended);
    Input::FeedTouch(8, {900, 900}, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Button(Input::LeftButton), (Edges{false, false, true}));
    Frames(1);
    EXPECT_EQ(Input::MousePosition(), Vector2(320, 400)) << "a phone feeds no mouse: the pointer stays put";
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AFingerThatComesDownAndLiftsBetweenFramesShowsBothPhases)
{
    Input::FeedTouch(1, {10, 10}, TouchPhase::Began);
    Input::FeedTouch(1, {12, 10}, TouchPhase::Moved);
    Input::FeedTouch(1, {12, 10}, TouchPhase::Ended);
    // The same id comes down again before any frame has run, so the earlier touch has to be played
    // out before this one begins.
    Input::FeedTouch(1, {50, 50}, TouchPhase::Began);
    Frames(1);
    EXPECT_EQ(Phases(), (std::vector<std::string>{"1:Began"}));
    // The move was merged into the frame of the Began, so the position is already the later one
    // and not the (10, 10) where the finger came down.
    EXPECT_EQ(Input::AllTouches().at(0).position, Vector2(12, 10));
    Frames(1);
    // Only one of the queued phases that must not be lost is shown per frame: Began, Ended, and
    // then the new Began.
    EXPECT_EQ(Phases(), (std::vector<std::string>{"1:Ended"}));
    Frames(1);
    EXPECT_EQ(Phases(), (std::vector<std::string>{"1:Began"})) << "the same id may come down again";
    EXPECT_EQ(Input::AllTouches().at(0).position, Vector2(50, 50));
}

TEST_F(InputTest, WithMultiTouchOffTheUiSeesOnlyTheFirstFingerAndEveryFingerStaysInAllTouches)
{
    Input::SetMultiTouchEnabled(false);
    Input::FeedTouch(1, {100, 100}, TouchPhase::Began);
    Input::FeedTouch(2, {200, 200}, TouchPhase::Began);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::AllTouches().size(), 2u);

    // The first lifts: the finger still down never came down for the UI, so it does not appear.
    Input::FeedTouch(1, {100, 100}, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    // Finger 2 is still down, but the UI has no finger at the moment, so the next one to come down
    // becomes its first.
    Input::FeedTouch(3, {300, 300}, TouchPhase::Began);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);

    Input::SetMultiTouchEnabled(true);
    // The switch acts at once, without a frame, and fingers 2 and 3 both show.
    EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(InputTest, NamedAxes)
{
    // Keys held together and the axes they should give. Opposite keys cancel out, and letters and
    // arrows drive the same axes.
    struct Case
    {
        std::vector<KeyCode> held;
        float horizontal, vertical;
    };
    const std::vector<Case> cases = {
        {{}, 0, 0},
        {{KeyCode::D}, 1, 0},
        {{KeyCode::LeftArrow}, -1, 0},
        {{KeyCode::A, KeyCode::D}, 0, 0},
        {{KeyCode::W, KeyCode::RightArrow}, 1, 1},
        {{KeyCode::DownArrow}, 0, -1},
    };
    for (auto& each : cases)
    {
        for (auto key : each.held)
            Input::FeedKey(key, true);
        Frames(1);
        EXPECT_EQ(Input::GetAxis("Horizontal"), each.horizontal);
        EXPECT_EQ(Input::GetAxis("Vertical"), each.vertical);
        // Lets go and runs a frame, so the next row starts with nothing held.
        for (auto key : each.held)
            Input::FeedKey(key, false);
        Frames(1);
    }
    // Puts the pointer in a known place first, so that the next frame's movement is exactly (40,
    // -20).
    Input::FeedMousePosition({0, 0});
    Frames(1);
    Input::FeedMousePosition({40, -20});
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 4.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
    // An unknown axis name throws and does not read as 0, so a misspelt name is noticed.
    EXPECT_THROW(Input::GetAxis("Fire1"), std::invalid_argument);
}

TEST_F(InputTest, TheWheelCountsForOneFrameAndANewRunStartsWithNothingHeld)
{
    Input::FeedMouseWheel({0, 1});
    // Wheel movements fed between the same two frames add up: 1 + 2 = 3.
    Input::FeedMouseWheel({0, 2});
    Frames(1);
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 3));
    Frames(1);
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 0));

    // Leaves a held key, a changed switch and another screen size behind, so that the new run has
    // something to clear.
    Input::FeedKey(KeyCode::Space, true);
    Input::SetMultiTouchEnabled(false);
    Input::FeedScreenSize(720, 1280);
    Frames(1);
    ASSERT_TRUE(Input::GetKey(KeyCode::Space));
    // Starts a new run with no release fed for the key. The width goes back to 1080 as well, not
    // the 720 fed above.
    World::Begin();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::MultiTouchEnabled());
    EXPECT_EQ(Input::ScreenWidth(), 1080);
}
