// A piece of behaviour or data on a scene object. The world calls a component's life-cycle steps:
// OnCreate once when its object first becomes active, OnEnable and OnDisable as it goes live and
// stops, OnStart once before the next phase of the frame after its first enabling, OnFrame,
// OnPhysicsStep and AfterFrame each frame while live, and OnDestroy at the end of the frame in
// which it (or its object) was destroyed, only if OnCreate ran. Routines and delayed calls that a
// component hosts end when its object is deactivated or destroyed.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine
{
class Collider;
class Collider2D;

class Component : public Object
{
public:
    ~Component() override;

    SceneObject& Owner() const { return *_owner; }
    Engine::Transform& Transform() const { return _owner->transform; }
    const std::string& Name() const { return _owner->Name(); }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled on an object that is active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const { return _live; }
    bool IsDestroyed() const { return _destroyRequested; }

    template <class T>
    Ref<T> GetComponent() const
    {
        return _owner->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const
    {
        return _owner->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return _owner->GetComponentInParent<T>();
    }

    // Routines: the first step runs inside this call. Starting one on an inactive object logs an
    // error and runs nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed calls by name on scaled time, as the ships' "ReduceHP" and "ShowLight" are.
    void Invoke(const std::string& name, float delay, std::function<void()> action);
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> action);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void AfterFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

public:
    // Trigger contacts, reported by the physics after each step.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _destroyRequested = false;
    bool _startPending = false;
    int _liveIndex = -1;
    // The per-frame steps the component's class has its own body for, one bit each in the order
    // of World's step lists, and where it stands in each list while live. A component made
    // without AddComponent is taken to have them all.
    std::uint8_t _steps = 0b111;
    int _stepIndex[3] = {-1, -1, -1};
    int _taskCount = 0;
};

// Destroys an object (with its children) or one component: disabled at once, freed at the end of
// the frame. Handles stay valid until then.
void Destroy(SceneObject& object);
void Destroy(Component& component);
template <class T>
void Destroy(const Ref<T>& ref)
{
    if (auto object = ref.Get())
        Destroy(*object);
}
// Destroys after the given seconds of game time.
void Destroy(SceneObject& object, float delay);
}
