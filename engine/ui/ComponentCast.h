// A cast from a component to one of the interface's handler, layout or graphic classes that
// remembers, per component type, whether it can succeed and where the part it finds lies. The layout and
// the walks ask this of every component of every object each frame, and a cross-cast, failed or not,
// costs a walk of the type's bases.
#pragma once

#include "engine/core/Component.h"

#include <cstddef>
#include <optional>
#include <typeinfo>
#include <unordered_map>

namespace Engine
{
template <class T>
T* ComponentCast(Component* component)
{
    if (!component)
        return nullptr;
    // What a type can be cast to never changes, and neither does where that part sits inside an
    // object of the type, so this is no state of a run. A cast that fails keeps no offset.
    static std::unordered_map<const std::type_info*, std::optional<std::ptrdiff_t>> known;
    const std::type_info* type = &typeid(*component);
    auto found = known.find(type);
    auto* whole = static_cast<char*>(dynamic_cast<void*>(component));
    if (found == known.end())
    {
        std::optional<std::ptrdiff_t> offset;
        if (T* cast = dynamic_cast<T*>(component))
            offset = reinterpret_cast<char*>(cast) - whole;
        found = known.emplace(type, offset).first;
    }
    return found->second ? reinterpret_cast<T*>(whole + *found->second) : nullptr;
}

template <class T>
const T* ComponentCast(const Component* component)
{
    return ComponentCast<T>(const_cast<Component*>(component));
}
}
