/*
 * Turns the object's forward axis into a unit-length travel direction.
 */
#include "engine/render/Light.h"

namespace Engine
{
glm::vec3 Light::Direction() const
{
    return glm::normalize(Transform().Forward());
}
}
