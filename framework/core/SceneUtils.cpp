/*
 * Runs scene loads and unloads as coroutines that wait for the engine's operation to finish and
 * then call back. The index versions look the name up in one shared list, which SetBuildScenes
 * must fill first; the name versions turn away an empty name before touching the scene manager.
 */
#include "framework/core/SceneUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <stdexcept>

namespace Marrowkit::SceneUtils
{
namespace
{
std::vector<std::string>& BuildList()
{
    // Built on first use and shared by reference, so SetBuildScenes and the lookups work on the
    // same list.
    static std::vector<std::string> scenes;
    return scenes;
}

const std::string& NameOf(int sceneBuildIndex)
{
    auto& scenes = BuildList();
    // With three scenes the valid indices are 0 to 2; while the list is empty, every index throws.
    if (sceneBuildIndex < 0 || sceneBuildIndex >= static_cast<int>(scenes.size()))
        throw std::out_of_range("no scene has the build index " + std::to_string(sceneBuildIndex));
    return scenes[sceneBuildIndex];
}

Engine::LoadSceneMode ModeOf(bool isAdditive)
{
    return isAdditive ? Engine::LoadSceneMode::Additive : Engine::LoadSceneMode::Single;
}

// Named before the co_await: the compiler we build with frees a lambda written there twice.
Engine::WaitUntil Completion(Engine::SceneOperationRef operation)
{
    // The operation is captured by value, because the parameter is gone once this function returns
    // and the test runs later.
    return Engine::WaitUntil([operation] { return operation->isDone; });
}
}

void SetBuildScenes(std::vector<std::string> sceneNames)
{
    BuildList() = std::move(sceneNames);
}

const std::vector<std::string>& BuildScenes()
{
    return BuildList();
}

Engine::Routine CRLoadSceneAsync(int sceneBuildIndex, bool isAdditive, bool setActive,
                                 std::function<void()> onLoadSceneCompleted)
{
    // A copy, not a reference: SetBuildScenes could replace the list during the wait, and the name
    // is needed again afterwards.
    std::string name = NameOf(sceneBuildIndex);
    auto loaded = Completion(Engine::SceneManager::LoadScene(name, ModeOf(isAdditive), false));
    co_await loaded;
    if (setActive)
    {
        co_await Engine::WaitEndOfFrame();
        // Looked up only after the waits, and skipped if the scene is no longer there; the
        // callback runs either way.
        if (auto scene = Engine::SceneManager::GetSceneByName(name))
            Engine::SceneManager::SetActiveScene(*scene);
    }
    if (onLoadSceneCompleted)
        onLoadSceneCompleted();
}

// The name is taken by value so that the coroutine owns its text; a reference to a caller's
// temporary could dangle across the wait.
Engine::Routine CRLoadSceneAsync(std::string sceneName, bool isAdditive, bool /*setActive*/,
                                 std::function<void()> onLoadSceneCompleted)
{
    if (sceneName.empty())
    {
        Engine::Log::Error("Invalid sceneName: " + sceneName);
        co_return;
    }
    auto loaded = Completion(Engine::SceneManager::LoadScene(sceneName, ModeOf(isAdditive), false));
    co_await loaded;
    if (onLoadSceneCompleted)
        onLoadSceneCompleted();
}

Engine::Routine CRUnloadSceneAsync(int sceneBuildIndex, std::function<void()> onUnloadSceneCompleted)
{
    std::string name = NameOf(sceneBuildIndex);
    if (Engine::SceneManager::GetSceneByName(name))
    {
        auto unloaded = Completion(Engine::SceneManager::UnloadScene(name));
        co_await unloaded;
    }
    if (onUnloadSceneCompleted)
        onUnloadSceneCompleted();
}

Engine::Routine CRUnloadSceneAsync(std::string sceneName, std::function<void()> onUnloadSceneCompleted)
{
    if (sceneName.empty())
    {
        Engine::Log::Error("Invalid sceneName: " + sceneName);
        co_return;
    }
    if (Engine::SceneManager::GetSceneByName(sceneName))
    {
        auto unloaded = Completion(Engine::SceneManager::UnloadScene(sceneName));
        co_await unloaded;
    }
    // Reached both after an unload and when no scene of this name was loaded, but not for an empty
    // name.
    if (onUnloadSceneCompleted)
        onUnloadSceneCompleted();
}
}
