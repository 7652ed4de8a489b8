/*
 * Turns one kind of object to match the main camera after each frame, and moves another toward its
 * target on the update dispatcher. The follower keeps its spring velocity between updates, since
 * each step continues from the last one.
 */
#include "game/combat/camera/FollowCamera.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Korvane
{
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float dt)
{
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // This approximates exp(-x). With a smooth time of 0.3 and a step of 0.02, x is 0.133 and the
    // decay 0.875, so a resting object 10 units away moves to about 9.92.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    auto change = current - target;
    auto temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    auto result = target + (change + temp) * decay;
    // No overshoot past the target.
    if (glm::dot(target - current, result - target) > 0)
    {
        result = target;
        velocity = Vector3(0);
    }
    return result;
}

void CameraFacingBillboard::AfterFrame()
{
    auto camera = Engine::Camera::Main();
    if (!camera)
        return;
    auto rotation = camera->Transform().Rotation();
    auto& own = Transform();
    // The look point follows the camera's direction, not its position, so all billboards stay
    // parallel to one another.
    own.LookAt(own.Position() + rotation * Space::Forward, rotation * Space::Up);
}

void FollowCamera::OnEnable()
{
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Register(this, UpdateType::Update);
}

void FollowCamera::OnDisable()
{
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Unregister(this);
}

void FollowCamera::OnUpdate()
{
    if (!target)
        return;
    auto& own = Transform();
    own.SetPosition(
        SmoothDamp(own.Position(), target->transform.Position(), velocity, smoothTime, Engine::Time::DeltaTime()));
}
}
