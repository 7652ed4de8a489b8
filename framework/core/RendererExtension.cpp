#include "framework/core/RendererExtension.h"

#include <array>

namespace Marrowkit::RendererExtension
{
namespace
{
// Left, right, bottom, top, near and far, each as (normal, distance) with the normal facing in.
std::array<Engine::Vector4, 6> FrustumPlanes(const Engine::Camera& camera)
{
    // The rows of the view-projection matrix give the planes of its clip volume (x, y and z from
    // -w to w).
    auto clip = glm::transpose(camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
    std::array<Engine::Vector4, 6> planes{clip[3] + clip[0], clip[3] - clip[0], clip[3] + clip[1],
                                          clip[3] - clip[1], clip[3] + clip[2], clip[3] - clip[2]};
    for (auto& plane : planes)
        plane /= glm::length(Engine::Vector3(plane));
    return planes;
}
}

bool IsVisibleFromCamera(const Engine::MeshRenderer& renderer, const Engine::Camera& camera)
{
    if (!renderer.mesh || renderer.mesh->Bounds().Empty())
        return false;
    auto bounds = renderer.Bounds();
    for (auto& plane : FrustumPlanes(camera))
    {
        Engine::Vector3 normal(plane);
        // The corner of the box farthest along the plane's inward normal.
        Engine::Vector3 farthest = bounds.center + glm::sign(normal) * bounds.extents;
        if (glm::dot(normal, farthest) + plane.w < 0)
            return false;
    }
    return true;
}
}
