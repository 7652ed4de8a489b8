// Scene loading routines: when the active scene changes, when callbacks run, and what a single
// load replaces.
#include "framework/core/SceneUtils.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/GameTest.h"

#include <string>
#include <vector>

using namespace Engine;
using namespace Marrowkit;

namespace
{
// Runs the scene loading routines a frame at a time and records which scene is active when their
// callbacks run. The tests start the routines on a component found in Main, or on one kept through
// scene changes, because a routine ends together with its host. Callbacks append to a shared list,
// which is compared with the expected entries after a few frames, or with no frame in between
// where the answer is due at once.
class Host : public Component
{
};

// Notes the active scene late in every frame, after the routines have run.
class Watcher : public Component
{
public:
    std::vector<std::string> activeLate;

protected:
    void AfterFrame() override { activeLate.push_back(SceneManager::ActiveScene()->Name()); }
};

class SceneLoading : public Testing::WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        SceneManager::Register("Main", [] { SceneObject::Create("MainRoot")->AddComponent<Host>(); });
        SceneManager::Register("Game Mixed", [] { SceneObject::Create("BattleRoot"); });
        // Routines that take a number look it up in this list from zero, so 2 means Game Mixed.
        SceneUtils::SetBuildScenes({"Consent", "Main", "Game Mixed"});
        SceneManager::LoadScene("Main");
        Frames(1);
        host = FindObjectOfType<Host>().Get();
    }
    std::string Active() { return SceneManager::ActiveScene()->Name(); }

    Host* host = nullptr;
    std::vector<std::string> seen;
};
}

TEST_F(SceneLoading, ByIndexWithSetActiveSwitchesOneFrameEndAfterTheLoadAndBeforeTheCallback)
{
    auto& watcher = host->Owner().AddComponent<Watcher>();
    host->StartRoutine(SceneUtils::CRLoadSceneAsync(2, true, true, [&] {
        seen.push_back("callback in " + Active() + " at frame " + std::to_string(Time::FrameCount()));
    }));
    int loadedAt = -1;
    // The loop stops in the frame of the callback, after five frames at most. The first frame that
    // finds the scene is kept: if that is frame 3, the callback has to report frame 4.
    for (int i = 0; i < 5 && seen.empty(); ++i)
    {
        Frames(1);
        if (loadedAt < 0 && SceneManager::GetSceneByName("Game Mixed"))
        {
            loadedAt = Time::FrameCount();
            EXPECT_EQ(Active(), "Main") << "the load alone does not switch";
        }
    }
    ASSERT_GE(loadedAt, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"callback in Game Mixed at frame " + std::to_string(loadedAt + 1)}));
    // The watcher's last entry comes from the callback's own frame. Main here and Game Mixed in
    // the callback place the switch between the two.
    EXPECT_EQ(watcher.activeLate.back(), "Main") << "the switch waits for the end of the frame";
}

TEST_F(SceneLoading, ByNameLeavesTheActiveSceneWhateverSetActiveSays)
{
    // The flags are those of the index test, so the overload alone makes the difference.
    host->StartRoutine(SceneUtils::CRLoadSceneAsync("Game Mixed", true, true, [&] { seen.push_back(Active()); }));
    Frames(4);
    EXPECT_EQ(seen, (std::vector<std::string>{"Main"}));
    EXPECT_TRUE(SceneManager::GetSceneByName("Game Mixed"));
}

TEST_F(SceneLoading, UnloadingASceneThatIsNotLoadedCallsBackAtOnce)
{
    host->StartRoutine(SceneUtils::CRUnloadSceneAsync("Game Mixed", [&] { seen.push_back("by name"); }));
    host->StartRoutine(SceneUtils::CRUnloadSceneAsync(2, [&] { seen.push_back("by index"); }));
    // No frame has run since the routines started, so both callbacks came from inside
    // StartRoutine.
    EXPECT_EQ(seen, (std::vector<std::string>{"by name", "by index"}));
}

TEST_F(SceneLoading, UnloadingALoadedSceneCallsBackOnceItIsGone)
{
    SceneManager::LoadScene("Game Mixed", LoadSceneMode::Additive);
    Frames(1);
    bool goneAtCallback = false;
    host->StartRoutine(SceneUtils::CRUnloadSceneAsync("Game Mixed", [&] {
        // The lookup happens inside the callback; made after the three frames, it would not show
        // which came first.
        goneAtCallback = !SceneManager::GetSceneByName("Game Mixed");
        seen.push_back("unloaded");
    }));
    EXPECT_TRUE(seen.empty());
    Frames(3);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(goneAtCallback);
}

TEST_F(SceneLoading, AnEmptyNameIsLoggedAndNeitherLoadsNorCallsBack)
{
    // One error for the load and one for the unload.
    ExpectError("Invalid sceneName: ");
    ExpectError("Invalid sceneName: ");
    host->StartRoutine(SceneUtils::CRLoadSceneAsync("", true, false, [&] { seen.push_back("load"); }));
    host->StartRoutine(SceneUtils::CRUnloadSceneAsync("", [&] { seen.push_back("unload"); }));
    Frames(3);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(SceneManager::LoadedScenes().size(), 1u);
}

TEST_F(SceneLoading, ASingleLoadReplacesMainAndEndsARoutineHostedThere)
{
    auto kept = SceneObject::Create("Kept");
    auto& keeper = kept->AddComponent<Host>();
    // Kept has to leave Main before the load starts, or its routine would end with the other one.
    SceneManager::DontDestroyOnLoad(*kept);
    host->StartRoutine(SceneUtils::CRLoadSceneAsync("Game Mixed", false, false, [&] { seen.push_back("main"); }));
    keeper.StartRoutine(SceneUtils::CRLoadSceneAsync("Game Mixed", false, false, [&] { seen.push_back("kept"); }));
    Frames(4);
    EXPECT_FALSE(SceneManager::GetSceneByName("Main"));
    EXPECT_EQ(Active(), "Game Mixed");
    EXPECT_EQ(seen, (std::vector<std::string>{"kept"})) << "the routine hosted in Main ended with it";
}
