// Where an object is: a position, rotation and scale relative to its parent. Every scene object
// has one. World values are worked out through the parents on demand.
#pragma once

#include "engine/core/Space.h"

namespace Engine
{
// Declared and not included, because SceneObject.h includes this header to hold a Transform by
// value.
class SceneObject;

// Stores only local values; the world getters and setters go through the owner's parent.
class Transform
{
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}

    SceneObject& Owner() const { return _owner; }
    Transform* Parent() const;

    const Vector3& LocalPosition() const { return _position; }
    void SetLocalPosition(const Vector3& position) { _position = position; }
    const Quaternion& LocalRotation() const { return _rotation; }
    // The matrix and inverse calculations expect a unit quaternion, so the input is normalized
    // here.
    void SetLocalRotation(const Quaternion& rotation) { _rotation = glm::normalize(rotation); }
    const Vector3& LocalScale() const { return _scale; }
    void SetLocalScale(const Vector3& scale) { _scale = scale; }
    Vector3 LocalEulerAngles() const { return Space::EulerAngles(_rotation); }
    void SetLocalEulerAngles(const Vector3& angles) { _rotation = Space::Euler(angles); }

    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return Space::EulerAngles(Rotation()); }
    void SetEulerAngles(const Vector3& angles) { SetRotation(Space::Euler(angles)); }
    Vector3 LossyScale() const;

    // The three axes come from the rotation alone, so they keep unit length whatever the scale.
    Vector3 Forward() const { return Rotation() * Space::Forward; }
    Vector3 Right() const { return Rotation() * Space::Right; }
    Vector3 Up() const { return Rotation() * Space::Up; }
    // Uses the default up direction, so any roll the object had is lost.
    void SetForward(const Vector3& forward) { SetRotation(Space::LookRotation(forward)); }

    Matrix4 LocalMatrix() const;
    Matrix4 LocalToWorld() const;
    // Needs non-zero scales along the whole parent chain, since a matrix flattened on one axis has
    // no inverse.
    Matrix4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Directions are rotated but neither moved nor scaled, unlike points in TransformPoint.
    Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const { return glm::inverse(Rotation()) * direction; }

    // The offset is in world axes; a rotated object does not move along its own forward here.
    void Translate(const Vector3& offset) { SetPosition(Position() + offset); }
    // Turns by Euler degrees about the object's own axes.
    void Rotate(const Vector3& degrees) { SetLocalRotation(_rotation * Space::Euler(degrees)); }
    void LookAt(const Vector3& target, const Vector3& up = Space::Up);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation)
    {
        SetPosition(position);
        SetRotation(rotation);
    }

private:
    // Set once for life. SceneObject passes itself in when it constructs its transform, so both
    // have the same lifetime.
    SceneObject& _owner;
    Vector3 _position{0};
    // The constructor takes w first, so this is the identity rotation.
    Quaternion _rotation{1, 0, 0, 0};
    Vector3 _scale{1};
};
}
