/*
 * Computes a camera's matrices from its object's pose and its own settings, and converts points
 * between the world, the viewport (0 to 1) and screen pixels. The screen versions go through the
 * viewport ones, with PixelRect as the link between the two. Nothing is cached, so a change of
 * pose, setting or screen size shows in the next call. View gathers the same matrices and settings
 * for the draw list.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace Engine
{
namespace
{
std::uint64_t NextDrawId()
{
    // The first id is 1, so 0 never names a camera.
    static std::uint64_t next = 0;
    return ++next;
}
}

Camera::Camera() : _drawId(NextDrawId()) {}

Ref<Camera> Camera::Main()
{
    if (!World::Exists())
        return {};
    Ref<Camera> found;
    World::Current().Walk(false, [&](SceneObject& object) {
        if (object.Tag() != "MainCamera")
            return false;
        for (auto& camera : object.GetComponents<Camera>())
            if (camera->IsActiveAndEnabled())
            {
                found = camera;
                return true;
            }
        return false;
    });
    return found;
}

std::vector<Ref<Camera>> Camera::AllCameras()
{
    std::vector<Ref<Camera>> cameras;
    if (!World::Exists())
        return cameras;
    World::Current().Walk(false, [&](SceneObject& object) {
        for (auto& camera : object.GetComponents<Camera>())
            if (camera->IsActiveAndEnabled())
                cameras.push_back(camera);
        return false;
    });
    return cameras;
}

glm::vec4 Camera::PixelRect() const
{
    float w = static_cast<float>(Input::ScreenWidth()), h = static_cast<float>(Input::ScreenHeight());
    return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

float Camera::Aspect() const
{
    glm::vec4 rect = PixelRect();
    // In this vector z is the width and w the height; an area without height counts as square.
    return rect.w > 0.0f ? rect.z / rect.w : 1.0f;
}

glm::mat4 Camera::WorldToCameraMatrix() const
{
    // Scale never squeezes what a camera sees: only where it is and which way it looks.
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), Transform().Position()) * glm::mat4_cast(Transform().Rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const
{
    float aspect = Aspect();
    // The planes are kept apart and in front of the camera, since equal planes or a near plane at
    // zero would make the projection degenerate.
    float nearPlane = std::max(nearClipPlane, 1e-4f);
    float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    if (orthographic)
    {
        float h = orthographicSize;
        // With a size of 5 and an aspect of 2 this covers -10 to 10 across and -5 to 5 up. Both
        // projections look along positive z and map depth to -1 to 1.
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)), aspect, nearPlane, farPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const
{
    glm::vec4 clip = ProjectionMatrix() * WorldToCameraMatrix() * glm::vec4(world, 1.0f);
    glm::vec3 inView = glm::vec3(WorldToCameraMatrix() * glm::vec4(world, 1.0f));
    // Avoids dividing by zero for a point level with the camera. Behind it a perspective w stays
    // negative and mirrors x and y, so callers need the sign of z to tell.
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, inView.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const
{
    return ViewportToScreen(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewportPoint) const
{
    glm::vec2 ndc = glm::vec2(viewportPoint) * 2.0f - 1.0f;
    // A point on the far plane in camera space gives the direction through the pixel.
    glm::vec4 far = glm::inverse(ProjectionMatrix()) * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 onFar = glm::vec3(far) / far.w;
    // Orthographic x and y are the same at every depth. In perspective the far point is scaled
    // back along its line through the camera: (500, 0, 1000) at a wanted z of 10 becomes (5, 0,
    // 10).
    glm::vec3 inView =
        orthographic ? glm::vec3(onFar.x, onFar.y, viewportPoint.z) : onFar * (viewportPoint.z / onFar.z);
    return glm::vec3(glm::inverse(WorldToCameraMatrix()) * glm::vec4(inView, 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const
{
    return ViewportToWorldPoint(ScreenToViewport(screen));
}

Engine::Ray Camera::ViewportPointToRay(const glm::vec3& viewportPoint) const
{
    glm::vec3 nearPoint = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, nearClipPlane});
    glm::vec3 farPoint = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, farClipPlane});
    // The direction handed over spans the whole way from the near to the far plane and is not of
    // unit length.
    return {nearPoint, farPoint - nearPoint};
}

Engine::Ray Camera::ScreenPointToRay(const glm::vec3& screen) const
{
    return ViewportPointToRay(ScreenToViewport(screen));
}

glm::vec3 Camera::ScreenToViewport(const glm::vec3& screen) const
{
    glm::vec4 rect = PixelRect();
    // Undoes ViewportToScreen: in an area starting at x 960 and 960 wide, pixel 1440 becomes 0.5.
    // The floor on the size keeps an empty viewport from dividing by zero.
    return {(screen.x - rect.x) / std::max(rect.z, 1e-6f), (screen.y - rect.y) / std::max(rect.w, 1e-6f), screen.z};
}

glm::vec3 Camera::ViewportToScreen(const glm::vec3& viewportPoint) const
{
    glm::vec4 rect = PixelRect();
    return {rect.x + viewportPoint.x * rect.z, rect.y + viewportPoint.y * rect.w, viewportPoint.z};
}

CameraView Camera::View() const
{
    CameraView view;
    view.view = WorldToCameraMatrix();
    view.projection = ProjectionMatrix();
    view.viewport = viewport;
    view.clear = clearFlags;
    view.clearColour = backgroundColour;
    view.layerMask = cullingMask;
    view.depth = depth;
    view.grade = grade;
    view.source = _drawId;
    return view;
}
}
