// Scenes hold root objects. A scene is made by a builder registered under its name (what an
// editor would have saved), loaded alone or additively, and unloaded; both complete at the end of
// a later frame. One scene is active: run-time objects without a parent join it.
#pragma once

#include "engine/core/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Scene;
struct SceneOperation;
enum class LoadSceneMode;
namespace SceneManager
{
std::shared_ptr<SceneOperation> LoadScene(const std::string& name, LoadSceneMode mode, bool setActive);
std::shared_ptr<SceneOperation> UnloadScene(const std::string& name);
Scene* GetSceneByName(const std::string& name);
std::vector<Scene*> LoadedScenes();
void DontDestroyOnLoad(SceneObject& object);
}

class Scene
{
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene();

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _loaded; }
    std::vector<SceneObject*> RootObjects() const;
    int RootCount() const { return static_cast<int>(_roots.size()); }

private:
    friend class SceneObject;
    friend class World;
    friend std::shared_ptr<SceneOperation> SceneManager::UnloadScene(const std::string&);
    friend Scene* SceneManager::GetSceneByName(const std::string&);
    friend std::vector<Scene*> SceneManager::LoadedScenes();
    friend void SceneManager::DontDestroyOnLoad(SceneObject&);

    std::string _name;
    bool _loaded = false;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

// Completion of a scene load or unload.
struct SceneOperation
{
    bool isDone = false;
};
using SceneOperationRef = std::shared_ptr<SceneOperation>;

enum class LoadSceneMode
{
    Single,
    Additive,
};

namespace SceneManager
{
using Builder = std::function<void()>;
// Registers what a scene holds. Registrations outlive runs.
void Register(const std::string& name, Builder builder);
bool IsRegistered(const std::string& name);

SceneOperationRef LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single,
                            bool setActive = false);
// Unloading a scene that is not loaded completes at once.
SceneOperationRef UnloadScene(const std::string& name);
Scene* GetSceneByName(const std::string& name);
Scene* ActiveScene();
void SetActiveScene(Scene& scene);
std::vector<Scene*> LoadedScenes();
// Keeps a root object (and its tree) across scene loads.
void DontDestroyOnLoad(SceneObject& object);
// Runs a scene's builder; the world calls it while the scene loads.
void BuildRegistered(const std::string& name);
}
}
