#include "engine/render/MeshRenderer.h"

namespace Engine
{
Aabb MeshRenderer::Bounds() const
{
    if (!mesh)
        return {};
    return mesh->Bounds().Transformed(Transform().LocalToWorld());
}
}
