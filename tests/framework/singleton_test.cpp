// The singleton bases: who registers, who is found or made, what a duplicate does, and what is
// logged for a missing or a second controller.
#include "framework/core/LazyPersistentSingletonMono.h"
#include "framework/core/Singleton.h"
#include "framework/core/SingletonComponent.h"
#include "framework/core/SingletonMono.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "tests/support/GameTest.h"

using namespace Engine;

namespace SingletonCases
{
// Overrides the creation step so a test can tell whether the code after the base step ran. The
// base step does the registering, so the override has to call it itself.
class Manager : public Marrowkit::SingletonMono<Manager>
{
public:
    int stepsAfterBase = 0;

protected:
    void OnCreate() override
    {
        // On a duplicate this call marks the object for destruction but still returns normally, so
        // the increment below is reached on both managers.
        SingletonMono::OnCreate();
        ++stepsAfterBase;
    }
};

class Controller : public SingletonComponent<Controller>
{
public:
    int inits = 0;

protected:
    // Counts set-ups. The count rises when Instance() first settles on a component, not when the
    // component is added, which is why an unchosen duplicate stays at 0.
    void Init() override { ++inits; }
};

class Helper : public Marrowkit::LazySingletonMono<Helper>
{
};

class Keeper : public Marrowkit::LazyPersistentSingletonMono<Keeper>
{
};

struct Counter
{
    Counter() { ++made; }
    // Static, so it counts constructions over the whole run of the program and is not reset
    // between tests.
    static inline int made = 0;
    int value = 0;
};
}

using namespace SingletonCases;

class Singletons : public Testing::WorldTest
{
};

TEST_F(Singletons, TheFirstManagerRegistersAndADuplicateDestroysItsObjectButFinishesItsOwnSteps)
{
    Manager* first = nullptr;
    Manager* second = nullptr;
    Ref<SceneObject> secondObject;
    // Both managers are built under one root in a single step, and First is added before Second,
    // so First is the one expected to register.
    Instantiate([&] {
        auto root = SceneObject::Create("Root");
        first = &SceneObject::Create("First", root.Get())->AddComponent<Manager>();
        secondObject = SceneObject::Create("Second", root.Get());
        second = &secondObject->AddComponent<Manager>();
        return root;
    });
    EXPECT_EQ(Manager::I().Get(), first);
    EXPECT_EQ(first->stepsAfterBase, 1);
    EXPECT_EQ(second->stepsAfterBase, 1) << "an override's steps after the base step still run on the duplicate";
    EXPECT_TRUE(secondObject) << "the duplicate goes at the end of the frame";
    Frames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(Manager::I().Get(), first) << "destroying the duplicate leaves I untouched";

    // Removing the registered manager empties I() after the frame. Unlike the lazy helper further
    // down, this base makes no replacement.
    Destroy(first->Owner());
    Frames(1);
    EXPECT_FALSE(Manager::I());
    EXPECT_FALSE(Manager::IsSingletonAlive());
}

TEST_F(Singletons, AControllerIsFoundOnAccessAndSetUpOnceAndAMissingOneIsLoggedEachTime)
{
    // One expected error is announced for each of the two lookups below: a miss is not remembered,
    // so the second lookup searches and logs again.
    ExpectError("SingletonCases.Controller is nothing");
    ExpectError("SingletonCases.Controller is nothing");
    EXPECT_FALSE(Controller::Instance());
    EXPECT_FALSE(Controller::Instance());
    EXPECT_EQ(Log::Errors().size(), 2u);

    auto hidden = SceneObject::Create("Hidden");
    // The object is switched off before the component is added, so the controller is never active
    // and the lookup must pass it by.
    hidden->SetActive(false);
    hidden->AddComponent<Controller>();
    ExpectError("SingletonCases.Controller is nothing");
    EXPECT_FALSE(Controller::Instance()) << "inactive objects are not considered";

    auto& controller = SceneObject::Create("Controller")->AddComponent<Controller>();
    EXPECT_EQ(Controller::Instance().Get(), &controller);
    EXPECT_EQ(Controller::Instance().Get(), &controller);
    EXPECT_EQ(controller.inits, 1);

    // Announced before the second controller is added, so the message is expected whether it comes
    // at the adding or during the next frame.
    ExpectError("SingletonCases.Controller is duplicated");
    auto& duplicate = SceneObject::Create("Duplicate")->AddComponent<Controller>();
    Frames(1);
    EXPECT_TRUE(duplicate.Owner().ActiveInHierarchy()) << "nothing is destroyed";
    EXPECT_EQ(Controller::Instance().Get(), &controller);
    EXPECT_EQ(duplicate.inits, 0);

    // With the first controller gone, the lookup settles on the remaining one, and that is when
    // its Init runs for the first time: inits goes from 0 to 1.
    Destroy(controller.Owner());
    Frames(1);
    EXPECT_EQ(Controller::Instance().Get(), &duplicate) << "a gone instance is looked up again";
    EXPECT_EQ(duplicate.inits, 1);
}

TEST_F(Singletons, ALazyHelperIsMadeOnceOnFirstUseAndALaterOneRemovesItself)
{
    // Must come before the first Helper::I(), because that call creates the helper and would make
    // this check meaningless.
    EXPECT_FALSE(Helper::IsSingletonAlive()) << "asking does not make one";
    auto helper = Helper::I();
    ASSERT_TRUE(helper);
    EXPECT_EQ(helper->Name(), "[Helper]");
    EXPECT_EQ(Helper::I(), helper);
    Frames(1);
    EXPECT_EQ(FindObjectsOfType<Helper>().size(), 1u);

    // The stray is added while the made helper is alive, so it is the latecomer. Its whole object
    // goes, not just the component.
    auto stray = SceneObject::Create("Stray");
    stray->AddComponent<Helper>();
    Frames(1);
    EXPECT_FALSE(stray);
    EXPECT_EQ(Helper::I(), helper);
}

TEST_F(Singletons, ALazyHelperFindsAnActiveInstanceBeforeMakingOne)
{
    auto& placed = SceneObject::Create("Placed")->AddComponent<Helper>();
    EXPECT_EQ(Helper::I().Get(), &placed);
    Destroy(placed.Owner());
    Frames(1);
    // The alive check has to precede the next I(), which finds nothing placed any more and makes
    // its own "[Helper]" object.
    EXPECT_FALSE(Helper::IsSingletonAlive());
    EXPECT_EQ(Helper::I()->Name(), "[Helper]");
}

TEST_F(Singletons, APersistentHelperSurvivesASceneLoadAndAPlainSingletonIsMadeOnce)
{
    SceneManager::Register("Other", [] { SceneObject::Create("Thing"); });
    SceneObject::Create("OldThing");
    auto keeper = Keeper::I();
    SceneManager::LoadScene("Other");
    // The load is not expected to be complete when LoadScene returns, so frames are run before the
    // active scene is checked.
    Frames(2);
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Other");
    EXPECT_TRUE(keeper);
    EXPECT_EQ(Keeper::I(), keeper);

    // Read before I() is called here. The two checks on made below hold together only if this is
    // already 1, so the single Counter must exist before this first access.
    int before = Counter::made;
    Marrowkit::Singleton<Counter>::I().value = 7;
    EXPECT_EQ(Marrowkit::Singleton<Counter>::I().value, 7);
    EXPECT_EQ(Counter::made, before);
    EXPECT_EQ(Counter::made, 1);
}
