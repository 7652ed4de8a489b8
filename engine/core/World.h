// The running application: its scenes, the life cycle of every object, the routines and delayed
// calls, the engine's systems and the frame. A frame runs, in order: input, UI events and
// gestures; physics steps of 0.02 s (OnPhysicsStep, then trigger contacts); OnFrame; routines and
// delayed calls; tweens, animators and path followers; AfterFrame; particles and layout; drawing;
// then end-of-frame waits, destruction, scene operations and the preferences write. A frame's step
// is at most 0.1 s.
//
// Everything static belongs to a run: World::Begin starts a fresh one, so a test can quit and
// start the game again in one process.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine
{
// An engine service that takes part in the frame (tweens, physics, UI events, particles...). It
// is made on first use in a run and goes with the run.
class WorldSystem
{
public:
    virtual ~WorldSystem() = default;
    virtual void OnInput() {}
    virtual void OnPhysicsStep() {}
    virtual void OnAnimate() {}
    virtual void OnLate() {}
    virtual void OnEndOfFrame() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
};

// A template builds a tree and wires its fields; no callback runs until it has returned.
using Template = std::function<Ref<SceneObject>()>;

class World
{
public:
    static World& Current();
    static bool Exists();
    // Starts a new run: every static of the engine back at its start value.
    static World& Begin();
    // Ends the run: everything is destroyed without callbacks other than OnDisable/OnDestroy.
    static void End();

    ~World();

    void RunFrame(float unscaledSeconds);
    // What the host draws with, between the late phase and the end of the frame.
    std::function<void()> drawHook;

    // Pause and resume strictly alternate; a repeated call is ignored.
    void Pause(bool paused);
    bool Paused() const { return _paused; }
    void Focus(bool focused);
    // While held (a full-screen ad shows) frames advance no time and run only input, layout and
    // drawing: the game stands still without its time scale being touched.
    void SetHeld(bool held) { _held = held; }
    bool Held() const { return _held; }
    // About-to-quit event, then every OnQuit, then everything is disabled and destroyed.
    void Quit();
    bool HasQuit() const { return _quit; }
    Event<> OnAboutToQuit;

    Ref<SceneObject> Instantiate(const Template& build, SceneObject* parent = nullptr);
    Ref<SceneObject> Instantiate(const Template& build, const Vector3& position, const Quaternion& rotation,
                                 SceneObject* parent = nullptr);
    // While a template or scene builds, callbacks wait until it has returned.
    bool Building() const { return _buildDepth > 0; }

    template <class T>
    T& System()
    {
        auto key = std::type_index(typeid(T));
        if (auto found = _systems.find(key); found != _systems.end())
            return static_cast<T&>(*found->second);
        // Made before it is filed: a system whose constructor asks for another must not see the
        // table change under it.
        auto made = std::make_unique<T>();
        auto& system = *made;
        _systemOrder.push_back(made.get());
        _systems.emplace(key, std::move(made));
        return system;
    }
    template <class T>
    T* FindSystem()
    {
        auto found = _systems.find(std::type_index(typeid(T)));
        return found == _systems.end() ? nullptr : static_cast<T*>(found->second.get());
    }

    // The first component of type T on an object active in a loaded scene.
    template <class T>
    Ref<T> FindObjectOfType(bool includeInactive = false)
    {
        Ref<T> found;
        Walk(includeInactive, [&](SceneObject& object) {
            found = object.GetComponent<T>();
            return static_cast<bool>(found);
        });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false)
    {
        std::vector<Ref<T>> found;
        Walk(includeInactive, [&](SceneObject& object) {
            for (auto& component : object.GetComponents<T>())
                found.push_back(component);
            return false;
        });
        return found;
    }
    // Visits objects of the loaded scenes in hierarchy order until the visitor returns true.
    void Walk(bool includeInactive, const std::function<bool(SceneObject&)>& visit);
    int LiveObjectCount() const;

    // Real seconds since the run began, as the host's clock reports them.
    double Realtime() const { return _realtime; }
    void SetRealtime(double seconds) { _realtime = seconds; }

private:
    friend class Component;
    friend class SceneObject;
    friend class Routine;
    friend class Scene;
    friend SceneOperationRef SceneManager::LoadScene(const std::string&, LoadSceneMode, bool);
    friend SceneOperationRef SceneManager::UnloadScene(const std::string&);
    friend Scene* SceneManager::GetSceneByName(const std::string&);
    friend Scene* SceneManager::ActiveScene();
    friend void SceneManager::SetActiveScene(Scene&);
    friend std::vector<Scene*> SceneManager::LoadedScenes();
    friend void SceneManager::DontDestroyOnLoad(SceneObject&);
    friend void Destroy(SceneObject&);
    friend void Destroy(Component&);

    World();

    // Life cycle.
    void Activate(SceneObject& root);
    void Deactivate(SceneObject& root);
    void Enable(Component& component);
    void Disable(Component& component);
    // Takes a component off the live lists, leaving a hole that the end of the frame closes.
    void Unlist(Component& component);
    void CreateAndEnable(Component& component);
    void FlushStarts();
    void ForEachLive(void (Component::*step)());
    void DestroyObject(SceneObject& object);
    void DestroyComponent(Component& component);
    void FinishDestruction();
    void Free(SceneObject& object);

    // Routines and delayed calls.
    struct Task
    {
        RoutineHandle id = 0;
        Ref<Component> host;
        Component* hostRaw = nullptr;
        Routine::Handle routine;
        // A delayed call when there is no routine.
        std::string name;
        std::function<void()> action;
        double due = 0;
        float rate = 0;
        bool repeating = false;
        int stepFrame = -1;
        bool running = false;
        bool done = false;
    };
    RoutineHandle Schedule(Component& host, Routine::Handle routine);
    void Resume(Task& task);
    void RunTasks(bool endOfFrame);
    void StopTasks(const Component& host);
    void StopTask(RoutineHandle handle);
    bool Ready(const Task& task, bool endOfFrame) const;
    Task* FindTask(RoutineHandle handle);

    // Scenes.
    Scene& MakeScene(const std::string& name);
    void RunSceneOperations();
    Scene& PersistentScene();

    template <class F>
    void EachSystem(F&& step)
    {
        for (std::size_t i = 0; i < _systemOrder.size(); ++i)
            step(*_systemOrder[i]);
    }

    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _buildingScene = nullptr;
    struct SceneRequest
    {
        std::string name;
        bool load;
        LoadSceneMode mode;
        bool setActive;
        int dueFrame;
        SceneOperationRef operation;
    };
    std::vector<SceneRequest> _sceneRequests;

    std::vector<Component*> _live;
    // The live components that have a body for OnFrame, OnPhysicsStep and AfterFrame, in the
    // order of _live.
    std::vector<Component*> _stepping[3];
    std::vector<Component*> _pendingStarts;
    std::vector<SceneObject*> _destroyedObjects;
    std::vector<Component*> _destroyedComponents;
    std::vector<Ref<SceneObject>> _builtObjects;
    int _buildDepth = 0;

    std::vector<std::unique_ptr<Task>> _tasks;
    RoutineHandle _nextTask = 1;
    Task* _currentTask = nullptr;

    std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>> _systems;
    std::vector<WorldSystem*> _systemOrder;

    float _physicsTime = 0;
    double _realtime = 0;
    bool _paused = false;
    bool _quit = false;
    bool _held = false;
};

// Shorthands that read like the rest of the engine.
inline Ref<SceneObject> Instantiate(const Template& build, SceneObject* parent = nullptr)
{
    return World::Current().Instantiate(build, parent);
}
inline Ref<SceneObject> Instantiate(const Template& build, const Vector3& position, const Quaternion& rotation,
                                    SceneObject* parent = nullptr)
{
    return World::Current().Instantiate(build, position, rotation, parent);
}
template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false)
{
    return World::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false)
{
    return World::Current().FindObjectsOfType<T>(includeInactive);
}
}
