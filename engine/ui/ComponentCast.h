// A cast from a component to one of the interface's handler, layout or graphic classes that
// remembers, per component type, whether it can succeed. The layout and the walks ask this of every
// component of every object each frame, and a failed cross-cast costs a walk of the type's bases.
#pragma once

#include "engine/core/Component.h"

#include <typeinfo>
#include <unordered_map>

namespace Engine
{
template <class T>
T* ComponentCast(Component* component)
{
    if (!component)
        return nullptr;
    // What a type can be cast to never changes, so this is no state of a run.
    static std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(*component);
    auto found = known.find(type);
    if (found == known.end())
        found = known.emplace(type, dynamic_cast<T*>(component) != nullptr).first;
    return found->second ? dynamic_cast<T*>(component) : nullptr;
}

template <class T>
const T* ComponentCast(const Component* component)
{
    return ComponentCast<T>(const_cast<Component*>(component));
}
}
