// Two helpers for scene objects: a billboard that keeps the main camera's orientation, so that a
// flat marker or label always shows its face, and a follower that trails a target with a damped
// spring through the per-frame dispatcher. The follower goes to the target's own position.
#pragma once

#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

namespace Korvane
{
class CameraFacingBillboard : public Component
{
protected:
    void AfterFrame() override;
};

class FollowCamera : public Component, public IUpdatable
{
public:
    Ref<SceneObject> target;
    float smoothTime = 0.3f;
    Vector3 velocity{0};

    void OnUpdate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The critically damped spring toward a target: the standard smooth-damp step with no speed limit.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float dt);
}
