// Draws a mesh with a material where its object is. It is seen by the cameras whose culling mask has
// its object's layer; switching the component off (or the object) hides it.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine
{
class MeshRenderer : public Component
{
public:
    // Set by the template; swapping the material is how a look changes at run time.
    std::shared_ptr<const Mesh> mesh;
    Material material;

    // The world-space box around the mesh where the object is now; empty without a mesh.
    Engine::Bounds Bounds() const;
};
}
