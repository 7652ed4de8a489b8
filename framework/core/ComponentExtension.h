// Copies a component's public state onto another scene object: the destination gets a component of
// the same concrete type (the one it has, or a new one), and every public field and every public
// property that can be read and written is copied over, except the object's name. The component's
// type must be registered (TypeDescriptor.h) with the members to copy.
#pragma once

#include "framework/core/TypeDescriptor.h"

#include <stdexcept>
#include <typeinfo>

namespace Marrowkit::ComponentExtension
{
namespace Detail
{
Engine::Component& CopyComponent(const Engine::Component& original, Engine::SceneObject& destination);
}

// An unregistered type is an argument error; nothing is added then.
template <class T>
T& CopyComponent(const T& original, Engine::SceneObject& destination)
{
    static_assert(std::is_base_of_v<Engine::Component, T>);
    return dynamic_cast<T&>(Detail::CopyComponent(original, destination));
}
}
