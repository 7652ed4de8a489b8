// Trigger contacts after each physics step: once in and once out, silence for what is switched
// off, a torpedo that crosses a hull between two steps, the win screen's swinging pointer on the
// UI plane, and the cost of a crowded step.
#include "engine/core/Space.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "tests/support/GameTest.h"

#include <cmath>
#include <ctime>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
// The shared log of every callback, in the order in which they arrive. It lives at namespace scope
// and so outlasts a test, which is why SetUp empties it.
std::vector<std::string> contacts;

// Writes "receiver event other" for 3D and 2D contacts alike. Each side of a pair needs its own
// log to appear as a receiver.
class ContactLog : public Component
{
public:
    // Optional reaction to an entry. It runs after the line has been logged, so the entry is on
    // record even when the reaction throws or switches the other object off.
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override
    {
        contacts.push_back(Name() + " enter " + other.Name());
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { contacts.push_back(Name() + " exit " + other.Name()); }
    void OnTriggerEnter2D(Collider2D& other) override { contacts.push_back(Name() + " enter " + other.Name()); }
    void OnTriggerExit2D(Collider2D& other) override { contacts.push_back(Name() + " exit " + other.Name()); }
};

// Moves its object at a steady speed in units per second, scaled by the frame time. The velocity
// is public because the crowd test reads it and does the moving itself.
class Drift : public Component
{
public:
    explicit Drift(Vector3 velocity) : velocity(velocity) {}
    Vector3 velocity;

protected:
    void OnFrame() override { Transform().Translate(velocity * Time::DeltaTime()); }
};

class TriggerTest : public Testing::WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        contacts.clear();
    }

    // The trailing arguments go to the collider's constructor. The trigger flag is set before any
    // step has run, so the first step already sees the collider in its final role.
    template <class C, class... A>
    C& Add(const std::string& name, Vector3 position, bool trigger, A&&... args)
    {
        auto object = SceneObject::Create(name);
        object->transform.SetPosition(position);
        object->AddComponent<ContactLog>();
        auto& collider = object->AddComponent<C>(std::forward<A>(args)...);
        collider.isTrigger = trigger;
        return collider;
    }

    // One frame of exactly one physics step.
    void Step() { world().RunFrame(Time::FixedDeltaTime()); }
};
}

TEST_F(TriggerTest, AColliderPassingThroughATriggerEntersOnceAndExitsOnceOnBothSides)
{
    Add<BoxCollider>("Volume", {0, 0, 0}, true, Vector3(2, 2, 2));
    auto& ball = Add<SphereCollider>("Ball", {-5, 0, 0}, false, 0.5f);
    // The pair touches while the ball's centre is between x = -1.5 and 1.5. At 5 units a second
    // from x = -5 that is from 0.7 s to 1.3 s, so nothing is logged at 0.5 s, and both the entry
    // and the exit are in by 2.5 s.
    ball.Owner().AddComponent<Drift>(Vector3(5, 0, 0));
    Run(0.5f);
    EXPECT_TRUE(contacts.empty());
    Run(2);
    EXPECT_EQ(contacts, (std::vector<std::string>{"Volume enter Ball", "Ball enter Volume", "Volume exit Ball",
                                                  "Ball exit Volume"}));
}

TEST_F(TriggerTest, SolidPairsAndTheCollidersOfOneObjectReportNothing)
{
    Add<SphereCollider>("Rock", {0, 0, 0}, false, 1.0f);
    auto& ball = Add<SphereCollider>("Ball", {0.5f, 0, 0}, false, 1.0f);
    // The ball's object now carries a solid sphere and a trigger box. The sphere overlaps the
    // solid rock in silence, and the box spans x = 0 to 1, inside the rock, so a single contact is
    // reported, once to each side.
    ball.Owner().AddComponent<BoxCollider>(Vector3(1, 1, 1)).isTrigger = true;
    Step();
    EXPECT_EQ(contacts, (std::vector<std::string>{"Rock enter Ball", "Ball enter Rock"}))
        << "only the ball's trigger box meets the rock, and never the ball's own sphere";
}

TEST_F(TriggerTest, SwitchingEitherSideOffSendsNoExitAndForgetsTheContact)
{
    auto& volume = Add<BoxCollider>("Volume", {0, 0, 0}, true, Vector3(2, 2, 2));
    auto& ball = Add<SphereCollider>("Ball", {0, 0, 0}, false, 0.5f);
    auto& system = PhysicsSystem::Current();
    Step();
    ASSERT_EQ(contacts.size(), 2u);
    contacts.clear();

    ball.Owner().SetActive(false);
    // The contact is dropped when the object is switched off, not at the next step.
    EXPECT_EQ(system.ContactCount(), 0u);
    // The log is not cleared after this step, so an exit sent while the ball is off would show up
    // in the comparison below.
    Step();
    ball.Owner().SetActive(true);
    Step();
    EXPECT_EQ(contacts, (std::vector<std::string>{"Volume enter Ball", "Ball enter Volume"}))
        << "back on, it enters again and never left";
    contacts.clear();

    // The same rule for a disabled component on the other side. This time the ball is told first:
    // in both rounds the side that was switched off and on again is told second.
    volume.SetEnabled(false);
    Step();
    volume.SetEnabled(true);
    Step();
    EXPECT_EQ(contacts, (std::vector<std::string>{"Ball enter Volume", "Volume enter Ball"}));
    contacts.clear();

    Destroy(ball.Owner());
    // Two steps, so that an exit sent late would be seen as well.
    Step();
    Step();
    EXPECT_TRUE(contacts.empty());
    EXPECT_EQ(system.ContactCount(), 0u);
}

TEST_F(TriggerTest, AHandlerThatSinksTheTorpedoEndsItsTurnAndAThrowingHandlerIsOneErrorLine)
{
    auto& hull = Add<BoxCollider>("Hull", {0, 0, 0}, true, Vector3(6, 2, 30));
    Add<SphereCollider>("Torpedo", {0, 0, 0}, false, 0.5f);
    auto& dud = Add<SphereCollider>("Dud", {0, 0, 5}, false, 0.5f);
    // The hull reacts in two ways: it switches the torpedo off during the callback, so the
    // torpedo's own entry is never sent, and it throws for the dud, whose entry must still arrive.
    hull.GetComponent<ContactLog>()->onEnter = [](Collider& other) {
        if (other.Name() == "Torpedo")
            other.Owner().SetActive(false);
        else
            throw std::runtime_error("bad fuse");
    };
    // Announced before the step in which the handler throws.
    ExpectError("bad fuse");
    Step();
    EXPECT_EQ(contacts, (std::vector<std::string>{"Hull enter Torpedo", "Hull enter Dud", "Dud enter Hull"}))
        << "the sunk torpedo hears nothing; the throwing handler stops nobody else";
    (void)dud;
}

TEST_F(TriggerTest, ATorpedoThatCrossesAHullBetweenTwoStepsIsCaught)
{
    // A torpedo of radius 0.5 against a hull 6 wide: in one step it jumps from one side to the
    // other, which a slow frame of a torpedo at 70 units a second comes close to.
    struct Case
    {
        const char* what;
        Vector3 from, to;
        bool caught;
    };
    // The hull spans x from -3 to 3 and z from -15 to 15. At x = 5 or -5 the torpedo is 1.5 clear
    // of its side. At z = 16 its edge passes at 15.5, beyond the end, and at x = -4 it stops 0.5
    // short.
    const std::vector<Case> cases = {
        {"across the hull", {-5, 0, 0}, {5, 0, 0}, true},
        {"across, diagonally", {-5, 0, -4}, {5, 0, 4}, true},
        {"beside the hull", {-5, 0, 16}, {5, 0, 16}, false},
        {"stopping short", {-9, 0, 0}, {-4, 0, 0}, false},
    };
    for (auto& each : cases)
    {
        contacts.clear();
        auto& hull = Add<BoxCollider>("Hull", {0, 0, 0}, true, Vector3(6, 2, 30));
        auto& torpedo = Add<SphereCollider>("Torpedo", each.from, false, 0.5f);
        // The system has to see the torpedo at its start before it is moved; only then is the
        // change of position a jump between two steps.
        Step();
        torpedo.Owner().transform.SetPosition(each.to);
        Step();
        // The one collider found is the torpedo itself. A second would mean that the end position
        // already overlaps the hull and the case proves nothing about crossing.
        EXPECT_TRUE(Physics::OverlapSphere(each.to, 0.5f).size() == 1)
            << each.what << ": clear of the hull at both ends";
        const std::vector<std::string> entered{"Hull enter Torpedo", "Torpedo enter Hull"};
        EXPECT_EQ(contacts, each.caught ? entered : std::vector<std::string>{}) << each.what;
        Step();
        // The torpedo has not moved since, so the caught contact ends here: two exits join the two
        // entries.
        EXPECT_EQ(contacts.size(), each.caught ? 4u : 0u) << each.what << ": it is out again at the next step";
        // Both objects go before the next case, or their leftovers would be counted by its overlap
        // query and its log.
        Destroy(hull.Owner());
        Destroy(torpedo.Owner());
        Step();
    }
}

TEST_F(TriggerTest, TheWheelsPointerEntersAndLeavesEachSlotInTurnOnTheUiPlane)
{
    const Vector3 pivotAt(540, 700, 0);
    auto pivot = SceneObject::Create("Wheel");
    pivot->transform.SetPosition(pivotAt);
    auto pointer = SceneObject::Create("Pointer", pivot.Get());
    // The pointer hangs 100 units from the pivot, so turning the pivot swings it around a circle
    // of that radius.
    pointer->transform.SetLocalPosition({0, 100, 0});
    pointer->AddComponent<ContactLog>();
    pointer->AddComponent<CircleCollider2D>(5.0f).isTrigger = true;
    for (auto [name, degrees] : {std::pair{"X2", 40.0f}, {"X3", 0.0f}, {"X5", -40.0f}})
    {
        auto slot = SceneObject::Create(name);
        float radians = glm::radians(degrees);
        // The slot sits where the pointer will be when the pivot is turned by the same angle: 40
        // degrees gives an offset of (-64.3, 76.6).
        slot->transform.SetPosition(pivotAt + Vector3(-100 * std::sin(radians), 100 * std::cos(radians), 0));
        slot->transform.SetRotation(Space::AngleAxis(degrees, Space::Forward));
        // The slots are solid and carry no log, so each contact leaves only the pointer's line.
        auto& box = slot->AddComponent<BoxCollider2D>(Vector2(30, 20));
        // The box around a turned rectangle adds the reach of both sides: at 40 degrees the width
        // is 30 * 0.766 + 20 * 0.643, about 35.8. The absolute values keep -40 degrees from
        // subtracting.
        float cos = std::abs(std::cos(radians)), sin = std::abs(std::sin(radians));
        EXPECT_NEAR(box.bounds().size().x, 30 * cos + 20 * sin, 1e-3f) << name << " turns with its object";
        EXPECT_NEAR(box.bounds().size().y, 30 * sin + 20 * cos, 1e-3f) << name;
    }
    // One degree moves the pointer about 1.7 units. A slot is touched for some 12 degrees to
    // either side of its centre, so the sweep starts and ends clear, and no two slots are touched
    // together.
    for (float degrees = 60; degrees >= -60; degrees -= 1)
    {
        pivot->transform.SetRotation(Space::AngleAxis(degrees, Space::Forward));
        Step();
    }
    EXPECT_EQ(contacts, (std::vector<std::string>{"Pointer enter X2", "Pointer exit X2", "Pointer enter X3",
                                                  "Pointer exit X3", "Pointer enter X5", "Pointer exit X5"}));
}

TEST_F(TriggerTest, TheUiCanPlaceTheTwoDimensionalColliders)
{
    auto& zone = Add<BoxCollider2D>("Zone", {0, 0, 0}, true, Vector2(100, 100));
    auto& marker = Add<CircleCollider2D>("Marker", {0, 0, 0}, false, 10.0f);
    EXPECT_EQ(zone.bounds().size(), Vector3(100, 100, 0));
    // Rectangles the transform knows nothing of: the marker sits 500 to the right.
    Physics2D::SetPlacementSource([](const SceneObject& object) {
        return Placement2D{object.Name() == "Marker" ? Vector2(500, 0) : Vector2(0), 0, Vector2(1)};
    });
    // Both transforms are still at the origin. The silence shows that the placement source
    // replaces them: the marker's edge at 490 is far from the zone's at 50.
    Step();
    EXPECT_TRUE(contacts.empty());
    // Without a source the transforms count again, and the two overlap at the origin.
    Physics2D::SetPlacementSource(nullptr);
    Step();
    EXPECT_EQ(contacts, (std::vector<std::string>{"Zone enter Marker", "Marker enter Zone"}));
    (void)marker;
}

TEST_F(TriggerTest, AStepWithThreeHundredCollidersStaysWellUnderAMillisecond)
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers slow everything down several times; the crowd still runs through them.
    const double budget = 5000;
#else
    // In microseconds per step, as the average is worked out below.
    const double budget = 500;
#endif
    // A fixed seed gives the same crowd on every run of the same build, so timings can be
    // compared.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-500, 500), turn(0, 360), speed(-70, 70);
    for (int i = 0; i < 100; ++i)
    {
        auto& hull = Add<BoxCollider>("Ship", {across(random), 0, across(random)}, true, Vector3(6, 4, 30));
        hull.Owner().transform.SetEulerAngles({0, turn(random), 0});
        hull.Owner().AddComponent<Drift>(Vector3(speed(random) * 0.1f, 0, speed(random) * 0.1f));
    }
    for (int i = 0; i < 200; ++i)
    {
        auto& torpedo = Add<SphereCollider>("Torpedo", {across(random), 0, across(random)}, false, 0.5f);
        torpedo.Owner().AddComponent<Drift>(Vector3(speed(random), 0, speed(random)));
    }
    auto& system = PhysicsSystem::Current();
    ASSERT_EQ(system.Colliders().size(), 300u);
    // Processor time, so that a busy test machine does not fail it.
    std::clock_t spent = 0;
    const int steps = 200;
    // The step is called directly and no frame runs, so Drift never moves anything by itself; the
    // loop applies each velocity for one fixed step before the clock starts.
    for (int i = 0; i < steps; ++i)
    {
        // Everything moves as in a frame; the step is timed alone.
        for (auto collider : system.Colliders())
            if (auto drift = collider->GetComponent<Drift>())
                collider->Transform().Translate(drift->velocity * Time::FixedDeltaTime());
        const std::clock_t start = std::clock();
        system.OnPhysicsStep();
        spent += std::clock() - start;
    }
    // Clock ticks become seconds, then microseconds, then the average of one step. A total of 20
    // ms over 200 steps gives 100.
    double microseconds = 1e6 * static_cast<double>(spent) / CLOCKS_PER_SEC / steps;
    EXPECT_LT(microseconds, budget) << "a step took " << microseconds << " us";
    // Guards the timing: a step that found no contacts at all would be fast for the wrong reason.
    EXPECT_GT(contacts.size(), 0u) << "the crowd meets somewhere";
}
