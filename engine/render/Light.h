// The sun: a directional light shining along its object's forward axis. The first one switched on in
// the loaded scenes lights the frame; with none, only the ambient light does.
#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace Engine
{
class Light : public Component
{
public:
    // Set by the template.
    glm::vec3 colour{1.0f, 0.96f, 0.88f};
    float intensity = 1.0f;

    // The way the light travels, in world space.
    glm::vec3 Direction() const;
};
}
