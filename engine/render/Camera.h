// A camera in a scene: what part of the world it sees (field of view or orthographic size, clip
// planes, the layers in its culling mask), where on the screen it draws (a viewport as fractions of the
// screen), in what order among the other cameras (lowest depth first), and how it clears. It looks along
// its object's forward axis. The helpers turn world points into screen pixels (origin bottom left, z the
// distance in front) and screen pixels into rays, for aiming and for touching 3D objects.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/render/DrawList.h"

namespace Engine
{
class Camera : public Component
{
public:
    Camera();

    // Set by the template.
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view's height in world units
    float depth = 0.0f;
    ClearFlags clearFlags = ClearFlags::Sky;
    glm::vec4 backgroundColour{0.0f, 0.0f, 0.0f, 1.0f};
    std::uint32_t cullingMask = 0xffffffffu;
    ViewportRect viewport;
    ColourGrade grade;

    // The enabled camera tagged "MainCamera" on an active object, or null.
    static Ref<Camera> Main();
    // Every enabled camera on an active object, in hierarchy order.
    static std::vector<Ref<Camera>> AllCameras();

    // Width over height of the camera's part of the screen.
    float Aspect() const;
    // The viewport in pixels: x, y from the bottom left, width, height.
    glm::vec4 PixelRect() const;
    glm::mat4 WorldToCameraMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    // Pixels from the bottom left of the screen; z is the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // 0 to 1 across the camera's viewport; z as above.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // The world point at the screen pixel (x, y) and z in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewportPoint) const;
    // From the near plane through the pixel (x, y).
    Engine::Ray ScreenPointToRay(const glm::vec3& screen) const;
    Engine::Ray ViewportPointToRay(const glm::vec3& viewportPoint) const;

    // Identity of this camera in a draw list (CameraView::source).
    std::uint64_t DrawId() const { return _drawId; }
    // This camera's part of a frame.
    CameraView View() const;

private:
    glm::vec3 ScreenToViewport(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreen(const glm::vec3& viewportPoint) const;

    std::uint64_t _drawId;
};
}
