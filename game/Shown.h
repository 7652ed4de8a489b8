// A template may leave any of a view's pieces unset: a popup without its pointer or a panel without
// its badge still works. These show, hide and read a piece that may be missing.
#pragma once

#include "engine/core/SceneObject.h"

namespace Korvane
{
inline void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

// Whether the piece is set and switched on itself, whatever its parents are.
inline bool Shown(const Engine::Ref<Engine::SceneObject>& object)
{
    return object && object->ActiveSelf();
}

// Shows or hides the object that a component (a button, a label, a bar) sits on.
template <class T>
void ShowOwner(const Engine::Ref<T>& component, bool shown)
{
    if (component)
        component->Owner().SetActive(shown);
}
}
