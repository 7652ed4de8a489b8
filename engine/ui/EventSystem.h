// Turns pointer input into presses, clicks, drags and wheel turns on interface objects. Each event
// is cast against the graphics of every canvas that has a ray caster, top first (sortingOrder,
// then hierarchy order), and only the top graphic counts: something covered, inactive, switched
// off or faded to nothing takes no press. The object that takes an event is the first from the
// graphic hit up to the top with an active handler for it.
//
// A press becomes a click only when it is released over the same click handler and the pointer
// never moved farther than the drag threshold; moving farther starts a drag on the nearest drag
// handler (a scroll list, a slider) and a pressed button lets go.
//
// The pointers are the input's fingers of the interface (with multi-touch off, only the first one;
// the mouse's left button is a finger), read in the input phase of each frame; the wheel scrolls what
// is under the mouse. A finger that is cancelled lets go without a click. The event system also tells
// the gestures which points are over the interface, so that a press on a button pans no camera.
#pragma once

#include "engine/core/World.h"
#include "engine/ui/PointerEvents.h"

#include <map>
#include <vector>

namespace Engine
{
class EventSystem : public WorldSystem
{
public:
    // How far, in pixels, a pointer may move before a press turns into a drag.
    static constexpr float DefaultDragThreshold = 10;

    static EventSystem& Current();

    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    // Whether the pointer (any pointer when none is named) was over an interface graphic at its
    // last event: gestures use it to leave presses on buttons alone.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;
    // Every graphic under a point in pixels, top first.
    std::vector<RaycastResult> RaycastAll(Vector2 position) const;

    void OnInput() override;

private:
    struct Pointer
    {
        PointerEventData data;
        bool down = false;
        int lastFrame = 0;
        std::vector<Ref<SceneObject>> hovered;
    };
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, bool mayClick);
    void Scroll(Vector2 position, Vector2 notches);
    void EnterAndExit(Pointer& pointer, SceneObject* target);
    RaycastResult RaycastTop(Vector2 position) const;

    std::map<int, Pointer> _pointers;
    float _dragThreshold = DefaultDragThreshold;
    bool _gesturesTold = false;
};

// Sending one kind of event to the components that handle it, as the event system does; widgets
// use it to pass an event on (a scroll list hands a drag that is not its own to its parent).
namespace ExecuteEvents
{
// Writes the error of a handler that threw; the event goes on to the others.
void ReportFailure(const Component& component, const char* step, const char* what);

template <class T>
bool Handles(const SceneObject& object)
{
    for (auto& component : object.Components())
        if (dynamic_cast<T*>(component.get()) && component->IsActiveAndEnabled())
            return true;
    return false;
}

// The first object from `start` up to the top that has an active component implementing T.
template <class T>
SceneObject* GetEventHandler(SceneObject* start)
{
    for (auto object = start; object; object = object->Parent())
        if (object->ActiveInHierarchy() && Handles<T>(*object))
            return object;
    return nullptr;
}

// Calls every active component of `target` that implements T; false when there is none.
template <class T, class F>
bool Execute(SceneObject* target, const char* step, F&& call)
{
    if (!target || !target->ActiveInHierarchy())
        return false;
    std::vector<Ref<Component>> components;
    for (auto& component : target->Components())
        if (dynamic_cast<T*>(component.get()))
            components.emplace_back(component.get());
    bool handled = false;
    for (auto& component : components)
    {
        auto raw = component.Get();
        if (!raw || !raw->IsActiveAndEnabled())
            continue;
        handled = true;
        try
        {
            call(*dynamic_cast<T*>(raw));
        }
        catch (const std::exception& error)
        {
            ReportFailure(*raw, step, error.what());
        }
        catch (...)
        {
            ReportFailure(*raw, step, "an unknown exception");
        }
    }
    return handled;
}

// Sends the event to the first handler from `start` up; returns the object that took it.
template <class T, class F>
SceneObject* ExecuteHierarchy(SceneObject* start, const char* step, F&& call)
{
    auto handler = GetEventHandler<T>(start);
    if (handler)
        Execute<T>(handler, step, std::forward<F>(call));
    return handler;
}
}
}
