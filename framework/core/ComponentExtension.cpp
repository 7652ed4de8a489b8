/*
 * Finds or adds the destination's component of the original's runtime type, then runs the
 * registered copiers, from that type's descriptor up through its bases.
 */
#include "framework/core/ComponentExtension.h"

namespace Marrowkit::ComponentExtension::Detail
{
Engine::Component& CopyComponent(const Engine::Component& original, Engine::SceneObject& destination)
{
    auto& type = TypeRegistry::Of(typeid(original));
    auto copy = type.FindExact(destination);
    if (!copy)
        copy = type.Add(destination);
    // Each descriptor is read for its own members, so inherited state is reached by climbing
    // baseType until it is null.
    for (auto owner = &type; owner; owner = owner->baseType)
    {
        for (auto& field : owner->fields)
            if (field.access == MemberAccess::Public && !field.isStatic && field.copy)
                field.copy(copy, &original);
        for (auto& property : owner->properties)
            if (property.isPublic && property.canRead && property.canWrite && property.name != "name" && property.copy)
                property.copy(copy, &original);
    }
    return *copy;
}
}
