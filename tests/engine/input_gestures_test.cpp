// The gesture package as the camera rig uses it: pan movement in gesture units, no pan from a
// finger that came down on the UI, the wheel and two fingers as a pinch, the fingers that the
// multi-touch switch hides from the UI, running together or not, and removal by a dying rig.
#include "engine/input/Input.h"
#include "engine/input/gestures/GestureRecognizers.h"
#include "engine/input/gestures/PanGestureRecognizer.h"
#include "engine/input/gestures/ScaleGestureRecognizer.h"
#include "tests/support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
const char* Name(GestureRecognizerState state)
{
    switch (state)
    {
    case GestureRecognizerState::Possible:
        return "Possible";
    case GestureRecognizerState::Began:
        return "Began";
    case GestureRecognizerState::Executing:
        return "Executing";
    case GestureRecognizerState::Ended:
        return "Ended";
    }
    return "?";
}

class GesturesTest : public Testing::WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // 36 pixels to the gesture unit.
        Input::FeedScreenSize(1080, 1920);
    }

    // Subscribes before the recognizer is registered, so its first state change is already logged.
    // The listener holds a reference to the log, which must therefore outlive its last update.
    template <class R>
    std::shared_ptr<R> Make(std::vector<std::string>& log)
    {
        auto recognizer = std::make_shared<R>();
        recognizer->StateUpdated.Subscribe([&log](GestureRecognizer& r) { log.push_back(Name(r.State())); });
        GestureRecognizers::Add(recognizer);
        return recognizer;
    }

    // Follows each event with a frame of its own, so the recognizers see every phase separately.
    // Events that must arrive together are fed directly instead.
    void Finger(int id, Vector2 at, TouchPhase phase)
    {
        Input::FeedTouch(id, at, phase);
        Frames(1);
    }
};
}

TEST_F(GesturesTest, PanBeginsPastItsThresholdAndReportsMovementInUnitsOfAThirtiethOfTheWidth)
{
    std::vector<std::string> log;
    auto pan = Make<PanGestureRecognizer>(log);
    std::vector<Vector2> deltas;
    // Keeps only the Executing updates, so the first 10 pixels, which took the finger past the
    // threshold, are not in the list.
    pan->StateUpdated.Subscribe([&](GestureRecognizer&) {
        if (pan->State() == GestureRecognizerState::Executing)
            deltas.push_back(pan->DeltaUnits());
    });

    Finger(1, {500, 500}, TouchPhase::Began);
    Finger(1, {505, 500}, TouchPhase::Moved);
    EXPECT_TRUE(log.empty()) << "5 pixels are under the 0.2 units (7.2 pixels) of the threshold";
    // 10 pixels are 0.28 units, past the 0.2 of the threshold.
    Finger(1, {510, 500}, TouchPhase::Moved);
    EXPECT_EQ(log, (std::vector<std::string>{"Began"}));
    Finger(1, {546, 500}, TouchPhase::Moved);
    Finger(1, {546, 572}, TouchPhase::Moved);
    Frames(1);
    // Moves of 36 and 72 pixels, at 36 pixels to the unit.
    ASSERT_EQ(deltas, (std::vector<Vector2>{{1, 0}, {0, 2}})) << "a still frame is no update";
    EXPECT_FLOAT_EQ(pan->DistanceUnits().x, 46.0f / 36.0f) << "the total counts from where the finger came down";
    // This distance is in pixels, 572 - 500, unlike the one in units above.
    EXPECT_FLOAT_EQ(pan->DistanceY(), 72.0f);

    Finger(1, {546, 572}, TouchPhase::Ended);
    EXPECT_EQ(log, (std::vector<std::string>{"Began", "Executing", "Executing", "Ended"}));
    // Ended is seen by the listeners only; afterwards the recognizer is back at Possible, ready
    // for the next gesture.
    EXPECT_EQ(pan->State(), GestureRecognizerState::Possible);

    // On a narrower screen the same pixels are more units.
    Input::FeedScreenSize(540, 960);
    Frames(1);
    // The unit is now 540 / 30 = 18 pixels.
    EXPECT_FLOAT_EQ(Gestures::PixelsToUnits(36.0f), 2.0f);
}

TEST_F(GesturesTest, AFingerThatCameDownOverTheUiStartsNoPanUntilItLifts)
{
    std::vector<std::string> log;
    auto pan = Make<PanGestureRecognizer>(log);
    // Everything below y = 200 counts as UI. The first finger comes down inside that strip, the
    // second one above it.
    Gestures::SetPointerOverUiQuery([](Vector2 at) { return at.y < 200; });

    Finger(1, {500, 100}, TouchPhase::Began);
    Finger(1, {700, 600}, TouchPhase::Moved);
    Finger(1, {900, 900}, TouchPhase::Moved);
    EXPECT_TRUE(log.empty()) << "dragging off a button does not turn the camera";
    Finger(1, {900, 900}, TouchPhase::Ended);

    Finger(1, {500, 500}, TouchPhase::Began);
    // Moves into the UI strip, far past the threshold, and the pan still begins.
    Finger(1, {500, 100}, TouchPhase::Moved);
    Finger(1, {520, 100}, TouchPhase::Moved);
    EXPECT_EQ(log, (std::vector<std::string>{"Began", "Executing"})) << "only where it came down counts";
}

TEST_F(GesturesTest, TheMouseWheelIsAPinchScaledByZoomSpeed)
{
    std::vector<std::string> log;
    auto pinch = Make<ScaleGestureRecognizer>(log);
    pinch->ZoomSpeed = 3;
    std::vector<float> multipliers;
    pinch->StateUpdated.Subscribe([&](GestureRecognizer&) {
        if (pinch->State() == GestureRecognizerState::Executing)
            multipliers.push_back(pinch->ScaleMultiplier());
    });

    Input::FeedMouseWheel({0, 1});
    Frames(1);
    Input::FeedMouseWheel({0, -2});
    Frames(1);
    // A frame without wheel movement ends the pinch.
    Frames(1);
    ASSERT_EQ(multipliers.size(), 2u);
    EXPECT_FLOAT_EQ(multipliers[0], 1.15f) << "one notch away from the player spreads by 5 % before ZoomSpeed";
    // Two notches the other way: 1 - 2 * 0.05 * 3 = 0.7.
    EXPECT_FLOAT_EQ(multipliers[1], 0.7f);
    EXPECT_EQ(log, (std::vector<std::string>{"Began", "Executing", "Executing", "Ended"}));
    // Between gestures the multiplier is 1, so applying it changes nothing.
    EXPECT_EQ(pinch->ScaleMultiplier(), 1.0f);
}

TEST_F(GesturesTest, TwoFingersPinchPastTheThresholdEvenWithMultiTouchOff)
{
    // Hides the second finger from the touch count below, while the recognizer goes on seeing
    // both.
    Input::SetMultiTouchEnabled(false);
    std::vector<std::string> log;
    auto pinch = Make<ScaleGestureRecognizer>(log);
    pinch->ZoomSpeed = 3;
    float multiplier = 0;
    pinch->StateUpdated.Subscribe([&](GestureRecognizer&) { multiplier = pinch->ScaleMultiplier(); });

    // Both fingers are fed before a single frame, so that they come down together.
    Input::FeedTouch(1, {400, 800}, TouchPhase::Began);
    Input::FeedTouch(2, {600, 800}, TouchPhase::Began);
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 1) << "the UI sees one finger";
    Finger(2, {604, 800}, TouchPhase::Moved);
    EXPECT_TRUE(log.empty()) << "4 pixels of spread are under the 0.15 units (5.4 pixels) of the threshold";
    // The spread has grown from 200 to 210, and 10 pixels pass the 5.4 of the threshold.
    Finger(2, {610, 800}, TouchPhase::Moved);
    EXPECT_EQ(log, (std::vector<std::string>{"Began"}));
    // From a spread of 210 to 231: 10 % wider.
    Finger(2, {631, 800}, TouchPhase::Moved);
    EXPECT_EQ(log.back(), "Executing");
    // 231 / 210 is 1.1, and ZoomSpeed triples the 10 % to 30 %.
    EXPECT_FLOAT_EQ(multiplier, 1.3f);
    // The focus lies midway between the fingers: (400 + 631) / 2.
    EXPECT_FLOAT_EQ(pinch->FocusX(), 515.5f);

    // One lifted finger is enough to end the pinch, though the other stays down.
    Finger(2, {631, 800}, TouchPhase::Ended);
    EXPECT_EQ(log.back(), "Ended");
}

TEST_F(GesturesTest, ARunningGestureHoldsOffAnotherUnlessTheyMayRunTogether)
{
    std::vector<std::string> firstLog, secondLog;
    auto first = Make<PanGestureRecognizer>(firstLog);
    auto second = Make<PanGestureRecognizer>(secondLog);
    // One long move and a lift on the same spot, so a pan that runs logs Began and Ended with no
    // Executing between them.
    auto drag = [&] {
        Finger(1, {100, 100}, TouchPhase::Began);
        Finger(1, {200, 100}, TouchPhase::Moved);
        Finger(1, {200, 100}, TouchPhase::Ended);
    };
    drag();
    EXPECT_EQ(firstLog, (std::vector<std::string>{"Began", "Ended"}));
    // Both see the same finger, but the one added first begins and holds the other off.
    EXPECT_TRUE(secondLog.empty());

    // One call on first is enough to let second begin beside it.
    first->AllowSimultaneousExecution(*second);
    firstLog.clear();
    drag();
    EXPECT_EQ(firstLog, secondLog);
    EXPECT_EQ(secondLog, (std::vector<std::string>{"Began", "Ended"}));

    // Switched off while running, it ends, and so holds nobody off any more.
    first->DisallowSimultaneousExecution(*second);
    firstLog.clear();
    Finger(1, {100, 100}, TouchPhase::Began);
    Finger(1, {200, 100}, TouchPhase::Moved);
    EXPECT_EQ(second->State(), GestureRecognizerState::Possible);
    first->SetEnabled(false);
    EXPECT_EQ(firstLog, (std::vector<std::string>{"Began", "Ended"}));
    // The finger is still down from before, and the next move is enough for second to take over.
    Finger(1, {300, 100}, TouchPhase::Moved);
    EXPECT_EQ(second->State(), GestureRecognizerState::Began);
}

namespace
{
// A camera rig's handling of its recogniser: added at start, removed when destroyed while the
// package still exists.
class Rig : public Component
{
public:
    std::shared_ptr<PanGestureRecognizer> pan = std::make_shared<PanGestureRecognizer>();

protected:
    void OnStart() override { GestureRecognizers::Add(pan); }
    void OnDestroy() override
    {
        if (GestureRecognizers::Exists())
            GestureRecognizers::Remove(*pan);
    }
};
}

TEST_F(GesturesTest, ADestroyedRigTakesItsRecognizerOutAndTheEndOfARunIsSafe)
{
    auto object = SceneObject::Create("CameraRig");
    auto& rig = object->AddComponent<Rig>();
    // A share of its own keeps the recognizer alive after the rig is gone, so an empty registry
    // shows that it was removed and did not just die.
    auto pan = rig.pan;
    // The rig registers in OnStart, which needs a frame.
    Frames(1);
    // Belongs to the current world, so it is not used after World::End below.
    auto& registry = world().System<GestureRecognizers>();
    ASSERT_EQ(registry.All().size(), 1u);
    Destroy(object);
    Frames(1);
    EXPECT_TRUE(registry.All().empty());

    auto survivor = std::make_shared<PanGestureRecognizer>();
    GestureRecognizers::Add(survivor);
    GestureRecognizers::Add(survivor);
    EXPECT_EQ(registry.All().size(), 1u) << "added once";
    World::End();
    EXPECT_FALSE(GestureRecognizers::Exists());
    // With no registry left, removing must do nothing. The new world then starts without one as
    // well.
    GestureRecognizers::Remove(*survivor);
    World::Begin();
    EXPECT_FALSE(GestureRecognizers::Exists());
}
