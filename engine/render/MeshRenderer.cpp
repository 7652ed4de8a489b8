/*
 * Computes the world box afresh on each call, treating an empty mesh like none.
 */
#include "engine/render/MeshRenderer.h"

namespace Engine
{
Engine::Bounds MeshRenderer::Bounds() const
{
    if (!mesh || mesh->Bounds().Empty())
        return {};
    Aabb box = mesh->Bounds().Transformed(Transform().LocalToWorld());
    return Engine::Bounds::FromMinMax(box.min, box.max);
}
}
