// The keyframe animator and the legacy animation: states and their lengths, the ships' wrecks,
// crossfades, parameters and transitions, events, float tracks and flags.
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PathFollower.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "tests/support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
// What a ship class's template shares between its ships: an empty idle state and two wrecks.
std::shared_ptr<AnimatorController> ShipController()
{
    // The roll ends at 4 seconds and the descent at 6, so the clip's length shows that the longest
    // curve counts. A roll of 175 degrees leaves the up vector's height at cos 175, about -0.996.
    auto rollOver = std::make_shared<AnimationClip>("Wreck_1");
    rollOver->Euler("", {{0, {0, 0, 0}}, {4, {0, 0, 175}}}, Axes::Z)
        .Position("", {{0, {0, 0, 0}}, {6, {0, -6, 0}}}, Axes::Y);
    // A negative turn about X raises the bow. The axis masks keep each curve to one component, so
    // the wreck leaves the ship's other coordinates alone.
    auto sternFirst = std::make_shared<AnimationClip>("Wreck_2");
    sternFirst->Euler("", {{0, {0, 0, 0}}, {3, {-35, 0, 0}}}, Axes::X)
        .Position("", {{0, {0, 0, 0}}, {6, {0, -8, 0}}}, Axes::Y);
    auto controller = std::make_shared<AnimatorController>();
    // Idle has to stay first, since the tests rely on the first state being the default.
    controller->states = {{"Idle", nullptr}, {"Wreck_1", rollOver}, {"Wreck_2", sternFirst}};
    return controller;
}

class AnimatorTest : public Testing::WorldTest
{
protected:
    // As a template builds it: the controller is there before the first enabling.
    Animator& Make(std::shared_ptr<const AnimatorController> controller, const std::string& name = "Ship")
    {
        Animator* made = nullptr;
        object = Instantiate([&] {
            auto built = SceneObject::Create(name);
            made = &built->AddComponent<Animator>();
            made->controller = std::move(controller);
            return built;
        });
        return *made;
    }

    // The object made last; tests read its transform and hang children on it.
    Ref<SceneObject> object;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
}

TEST_F(AnimatorTest, StatesPlayWithTheirLengthsAndNormalisedTimes)
{
    auto& animator = Make(ShipController());
    EXPECT_TRUE(animator.IsInState("Idle")) << "the first state is the default";
    EXPECT_FLOAT_EQ(animator.GetCurrentStateLength(), 1) << "an empty state lasts a second a round";
    // An empty state's round is one second, so 1.5 seconds read as 1.5: the whole part counts
    // finished rounds.
    Run(1.5f);
    EXPECT_NEAR(animator.GetCurrentStateNormalizedTime(), 1.5f, 1e-3f);

    animator.Play("Wreck_1");
    EXPECT_TRUE(animator.IsInState("Wreck_1"));
    EXPECT_FALSE(animator.IsInState("Idle"));
    EXPECT_FLOAT_EQ(animator.GetCurrentStateLength(), 6) << "the longest curve";
    // Three of the clip's six seconds give 0.5.
    Run(3);
    EXPECT_NEAR(animator.GetCurrentStateNormalizedTime(), 0.5f, 1e-3f);
    animator.Play("Wreck_1");
    EXPECT_NEAR(animator.GetCurrentStateNormalizedTime(), 0.5f, 1e-3f) << "playing the same state goes on";
    // Naming a start time restarts even the state that is already playing. No frame runs in
    // between, so the comparison can be exact.
    animator.Play("Wreck_1", 0);
    EXPECT_EQ(animator.GetCurrentStateNormalizedTime(), 0);

    // Speed shortens the reported length, 6 / 2 = 3, and 1.5 seconds of play then cover three clip
    // seconds, again 0.5.
    animator.SetSpeed(2);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateLength(), 3);
    Run(1.5f);
    EXPECT_NEAR(animator.GetCurrentStateNormalizedTime(), 0.5f, 1e-3f);
    // Three more seconds at double speed add a whole round, from 0.5 to 1.5. The time counts on
    // past the end while the pose stays at the last key, 6 below the start.
    Run(3);
    EXPECT_NEAR(animator.GetCurrentStateNormalizedTime(), 1.5f, 1e-3f) << "a state that does not loop holds its end";
    EXPECT_NEAR(object->transform.LocalPosition().y, -6, 1e-3f);

    animator.Play("Wreck_3");
    EXPECT_TRUE(animator.IsInState("Wreck_1")) << "an unknown state is only a warning";
}

TEST_F(AnimatorTest, ShipsRollOverOrGoDownByTheSternWhereTheirPathLeftThem)
{
    for (int wreck : {1, 2})
    {
        SCOPED_TRACE(wreck);
        auto& animator = Make(ShipController());
        auto& follower = object->AddComponent<PathFollower>();
        // The path bends but stays at height 0, so any height measured later comes from the wreck
        // clip alone.
        follower.path = SplinePath({{0, 0, 0}, {20, 0, 10}, {40, 0, 0}}, false);
        follower.speed = 10;
        follower.SetSpeedFactor(0.5f);
        Run(2);
        // Sinking: the speed factor runs down over a second, then the wreck plays.
        Tweens::To(
            follower, [&] { return follower.SpeedFactor(); }, [&](float v) { follower.SetSpeedFactor(v); }, 0.0f, 1)
            .OnComplete([&animator, wreck] { animator.Play("Wreck_" + std::to_string(wreck)); });
        // The extra 0.05 seconds let the one-second tween complete and start the wreck. The
        // assertion ends the test here on failure, since the later checks mean nothing without it.
        Run(1.05f);
        ASSERT_TRUE(animator.IsInState("Wreck_" + std::to_string(wreck)));
        // The position and heading are taken once the follower has stopped, as the reference for
        // what the wreck must not change.
        Vector3 stopped = object->transform.Position();
        Vector3 heading = object->transform.Forward();
        // This outlasts the six-second clips, so both curves rest on their last keys.
        Run(6.1f);
        auto& transform = object->transform;
        EXPECT_NEAR(transform.Position().x, stopped.x, 1e-3f);
        EXPECT_NEAR(transform.Position().z, stopped.z, 1e-3f);
        if (wreck == 1)
        {
            EXPECT_NEAR(transform.Position().y, -6, 1e-3f);
            // Rolled about its own keel.
            ExpectNear(transform.Forward(), heading);
            EXPECT_LT(transform.Up().y, -0.99f) << "keel up";
        }
        else
        {
            EXPECT_NEAR(transform.Position().y, -8, 1e-3f);
            EXPECT_NEAR(transform.Forward().y, std::sin(glm::radians(35.0f)), 1e-3f) << "bow up, stern down";
            // The angle from x and z alone ignores the pitch, so the heading can be compared
            // although the bow now points upward.
            EXPECT_NEAR(std::atan2(transform.Forward().x, transform.Forward().z), std::atan2(heading.x, heading.z),
                        1e-3f)
                << "on the same heading";
        }
        // The ship is removed and a frame run before the next pass builds its own.
        Destroy(*object);
        Frames(1);
    }
}

TEST_F(AnimatorTest, CrossFadesBlendTheTwoPoses)
{
    auto left = std::make_shared<AnimationClip>("Left", true);
    // Both clips hold x still, at -10 and 10, so during the fade x shows the blend weight alone.
    // The clips also differ in what they animate: only this one has scale.
    left->Position("Hull", {{0, {-10, 0, 0}}, {1, {-10, 0, 0}}}, Axes::X)
        .Scale("Hull", {{0, Vector3(1)}, {1, Vector3(1)}});
    auto right = std::make_shared<AnimationClip>("Right", true);
    right->Position("Hull", {{0, {10, 0, 0}}, {1, {10, 0, 0}}}, Axes::X | Axes::Y);
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Left", left}, {"Right", right}};
    auto& animator = Make(controller);
    // The child is added after the animator has been set up, so its track must still find it.
    auto hull = SceneObject::Create("Hull", object.Get());
    Frames(1);
    EXPECT_EQ(hull->transform.LocalPosition().x, -10) << "children are found by their name";
    animator.CrossFade("Right", 1);
    EXPECT_TRUE(animator.IsInState("Right"));
    EXPECT_TRUE(animator.IsInTransition());
    // Halfway through the one-second fade the weights are equal: -10 * 0.5 + 10 * 0.5 = 0.
    Run(0.5f);
    EXPECT_NEAR(hull->transform.LocalPosition().x, 0, 0.01f);
    // At 1.1 seconds the fade is over and the right clip alone sets x, hence the exact comparison.
    Run(0.6f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(hull->transform.LocalPosition().x, 10);
}

TEST_F(AnimatorTest, ParametersDriveTheTransitions)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Idle", nullptr}, {"Run", nullptr}, {"Shoot", nullptr}, {"Down", nullptr}};
    controller->parameters = {{"Velocity", AnimatorParameterType::Float},
                              {"Armed", AnimatorParameterType::Bool},
                              {"Fire", AnimatorParameterType::Trigger},
                              {"Sink", AnimatorParameterType::Trigger}};
    // A transition with several conditions needs all of them. The one out of Shoot has none and
    // waits for its exit time, one round of an empty state or one second. An empty source name
    // stands for any state.
    controller->transitions = {
        {"Idle", "Run", {{"Velocity", ConditionMode::Greater, 0.5f}}},
        {"Run", "Idle", {{"Velocity", ConditionMode::Less, 0.5f}}},
        {"Idle", "Shoot", {{"Armed", ConditionMode::If}, {"Fire", ConditionMode::If}}},
        {"Shoot", "Idle", {}, true, 1.0f},
        {"", "Down", {{"Sink", ConditionMode::If}}},
    };
    auto& animator = Make(controller, "Raptor");
    animator.SetFloat("Velocity", 2);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Run"));
    animator.SetFloat("Velocity", 0);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));

    // Fire is set while Armed is still false. It must survive the frames in which the transition
    // is refused, because arming alone completes it afterwards.
    animator.SetTrigger("Fire");
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Idle")) << "the trigger waits for the other condition";
    animator.SetBool("Armed", true);
    EXPECT_TRUE(animator.GetBool("Armed"));
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Shoot"));
    Run(0.5f);
    EXPECT_TRUE(animator.IsInState("Shoot")) << "not before its exit time";
    // That makes 1.1 seconds in Shoot, past the exit time of 1.
    Run(0.6f);
    EXPECT_TRUE(animator.IsInState("Idle"));
    // Armed is still true here, so a trigger left set would lead straight back to Shoot.
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Idle")) << "the trigger was used up";

    animator.SetTrigger("Sink");
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Down"));
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Down")) << "from any state, but not into itself again";

    // Velocity is a float and keeps the 0 set earlier; the unknown name must not add a fifth
    // parameter.
    animator.SetBool("Velocity", true);
    animator.SetFloat("Missing", 1);
    EXPECT_EQ(animator.GetFloat("Velocity"), 0) << "wrong kinds and unknown names are only warnings";
    EXPECT_EQ(animator.Parameters().size(), 4u);
}

TEST_F(AnimatorTest, EventsFloatsAndFlagsReachTheGame)
{
    // The Glow curve ends at 1, which makes the loop one second long, with one event at its start
    // and one halfway.
    auto clip = std::make_shared<AnimationClip>("Blink", true);
    clip->Active("Light", {{0, true}, {0.5f, false}})
        .Float("Glow", AnimationCurve({{0, 0}, {1, 1}}, CurveShape::Linear))
        .Event(0, "On")
        .Event(0.5f, "Off");
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Blink", clip}};
    std::vector<std::string> events;
    // This start value lies outside the curve's range, so the check on it fails if the callback
    // never comes.
    float glow = -1;
    auto& animator = Make(controller, "Beacon");
    animator.onEvent = [&](const std::string& name) { events.push_back(name); };
    animator.onFloat = [&](const std::string& name, float value) {
        if (name == "Glow")
            glow = value;
    };
    auto light = SceneObject::Create("Light", object.Get());
    Run(0.25f);
    EXPECT_TRUE(light->ActiveSelf());
    EXPECT_NEAR(glow, 0.25f, 1e-3f);
    Run(0.5f);
    EXPECT_FALSE(light->ActiveSelf());
    // The total is now 2.25 seconds: On falls at 0, 1 and 2, Off at 0.5 and 1.5, five events in
    // order.
    Run(1.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"On", "Off", "On", "Off", "On"}));
    EXPECT_EQ(animator.AnimationClips().size(), 1u);

    // Disabled, it holds its state and pose.
    animator.SetEnabled(false);
    float held = animator.GetCurrentStateNormalizedTime();
    Run(1);
    EXPECT_EQ(animator.GetCurrentStateNormalizedTime(), held);
    // Another second of play would have added an Off and an On.
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(AnimatorTest, LegacyAnimationPlaysClipsByName)
{
    auto open = std::make_shared<AnimationClip>("Take 001");
    // The linear shape makes the angle proportional to time, so the checks can expect exact
    // halves.
    open->Euler("Lid", {{0, {0, 0, 0}}, {2, {-110, 0, 0}}}, Axes::X, CurveShape::Linear);
    auto idle = std::make_shared<AnimationClip>("Idle", true);
    idle->Scale("Lid", {{0, Vector3(1)}, {1, Vector3(1.1f)}, {2, Vector3(1)}});
    object = SceneObject::Create("Chest");
    auto lid = SceneObject::Create("Lid", object.Get());
    auto& animation = object->AddComponent<Animation>();
    animation.clips = {open, idle};
    // Automatic play is off, so the first frame must leave the chest still.
    animation.playAutomatically = false;
    Frames(1);
    EXPECT_FALSE(animation.IsPlaying());

    // The reveal: twice as fast, stopped and played from the start.
    animation.SetSpeed("Take 001", 2);
    animation.Stop();
    EXPECT_TRUE(animation.Play("Take 001"));
    EXPECT_TRUE(animation.IsPlaying("Take 001"));
    // The lid tips back past upright, so it is read by where it faces.
    auto tipped = [&](float degrees) {
        // Both components are needed: sin 70 and sin 110 are equal, about 0.94, and only the
        // cosine's sign, negative at 110, tells the two angles apart.
        Vector3 forward = lid->transform.Forward();
        EXPECT_NEAR(forward.y, std::sin(glm::radians(degrees)), 1e-3f) << degrees;
        EXPECT_NEAR(forward.z, std::cos(glm::radians(degrees)), 1e-3f) << degrees;
    };
    // Half a second at double speed is one of the clip's two seconds, so the lid stands at half of
    // 110.
    Run(0.5f);
    tipped(55);
    // By now 2.2 clip seconds have gone by, past the end at 2, and the lid keeps its last pose.
    Run(0.6f);
    EXPECT_FALSE(animation.IsPlaying()) << "a clip that does not loop ends";
    tipped(110);

    EXPECT_TRUE(animation.Play("Idle"));
    // Five seconds are two and a half rounds of this looping clip, so it must still be playing.
    Run(5);
    EXPECT_TRUE(animation.IsPlaying("Idle"));
    EXPECT_TRUE(animation.Play("Take 001"));
    EXPECT_FALSE(animation.IsPlaying("Idle")) << "one clip at a time";
    // Play reports an unknown name by returning false.
    EXPECT_FALSE(animation.Play("Missing"));
}
