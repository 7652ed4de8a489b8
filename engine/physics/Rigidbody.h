// A body that the weapons' ray casts find behind a collider ("the rigid body attached to the hit
// collider"), with a pose and a centre of mass. The engine runs no dynamics: every body is
// kinematic and goes exactly where its transform is put. Trigger contacts do not need one.
#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Rigidbody : public Component
{
public:
    // Always true here; kept so that the templates read as they were made.
    bool isKinematic = true;
    // In the object's own space.
    Vector3 centerOfMass{0};

    // The object's world pose.
    Vector3 Position() const { return Transform().Position(); }
    void SetPosition(const Vector3& position) { Transform().SetPosition(position); }
    Quaternion Rotation() const { return Transform().Rotation(); }
    void SetRotation(const Quaternion& rotation) { Transform().SetRotation(rotation); }
    Vector3 WorldCenterOfMass() const { return Transform().TransformPoint(centerOfMass); }
};

// The same on the UI's plane.
class Rigidbody2D : public Component
{
public:
    bool isKinematic = true;
    Vector2 centerOfMass{0};

    Vector2 Position() const { return Vector2(Transform().Position()); }
    void SetPosition(const Vector2& position) { Transform().SetPosition(Vector3(position, Transform().Position().z)); }
    // Degrees about the axis out of the screen.
    float Rotation() const;
    void SetRotation(float degrees);
};
}
