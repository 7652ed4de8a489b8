/*
 * Keeps the table of scene builders and turns load and unload calls into requests that the current
 * World carries out later. LoadScene and UnloadScene queue a request with a shared SceneOperation;
 * World::RunSceneOperations then runs the builder through BuildRegistered or destroys the roots,
 * and sets isDone. The lookups read the world's own scene list, so they throw when no world is
 * running, while registration needs none.
 */
#include "engine/core/Scene.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <map>
#include <stdexcept>

namespace Engine
{
Scene::~Scene()
{
    _roots.clear();
}

std::vector<SceneObject*> Scene::RootObjects() const
{
    std::vector<SceneObject*> roots;
    for (auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}

namespace SceneManager
{
namespace
{
std::map<std::string, Builder>& Builders()
{
    // Constructed on first use, so a Register call made during static initialization finds a ready
    // map.
    static std::map<std::string, Builder> builders;
    return builders;
}
}

void Register(const std::string& name, Builder builder)
{
    // A second registration under the same name replaces the first.
    Builders()[name] = std::move(builder);
}

bool IsRegistered(const std::string& name)
{
    return Builders().contains(name);
}

void BuildRegistered(const std::string& name)
{
    auto found = Builders().find(name);
    if (found == Builders().end())
        throw std::runtime_error("no scene is named '" + name + "'");
    found->second();
}

SceneOperationRef LoadScene(const std::string& name, LoadSceneMode mode, bool setActive)
{
    // Checked here so that a wrong name throws at the caller instead of at the end of a later
    // frame.
    if (!IsRegistered(name))
        throw std::runtime_error("no scene is named '" + name + "'");
    auto& world = World::Current();
    auto operation = std::make_shared<SceneOperation>();
    // A request made in frame 7 is due at the end of frame 8.
    world._sceneRequests.push_back({name, true, mode, setActive, Time::FrameCount() + 1, operation});
    return operation;
}

SceneOperationRef UnloadScene(const std::string& name)
{
    auto& world = World::Current();
    auto operation = std::make_shared<SceneOperation>();
    bool loaded = false;
    for (auto& scene : world._scenes)
        loaded |= scene->_name == name && scene->_loaded;
    // A load still in the queue counts too, so a scene can be asked to unload before it has
    // appeared.
    for (auto& request : world._sceneRequests)
        loaded |= request.name == name && request.load;
    if (!loaded)
    {
        operation->isDone = true;
        return operation;
    }
    world._sceneRequests.push_back({name, false, LoadSceneMode::Additive, false, Time::FrameCount() + 1, operation});
    return operation;
}

Scene* GetSceneByName(const std::string& name)
{
    for (auto& scene : World::Current()._scenes)
        if (scene->_name == name && scene->_loaded)
            return scene.get();
    return nullptr;
}

Scene* ActiveScene()
{
    return World::Current()._activeScene;
}

void SetActiveScene(Scene& scene)
{
    World::Current()._activeScene = &scene;
}

std::vector<Scene*> LoadedScenes()
{
    std::vector<Scene*> scenes;
    for (auto& scene : World::Current()._scenes)
        if (scene->_loaded)
            scenes.push_back(scene.get());
    return scenes;
}

void DontDestroyOnLoad(SceneObject& object)
{
    auto& root = object.Root();
    auto& world = World::Current();
    auto& persistent = world.PersistentScene();
    if (&root.GetScene() == &persistent)
        return;
    // Detach looks for the root in the list of its current scene, so it has to run before _scene
    // changes.
    auto owned = root.Detach();
    root._scene = &persistent;
    persistent._roots.push_back(std::move(owned));
}
}
}
