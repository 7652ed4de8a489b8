/*
 * Works out world values by climbing the parents and turns world values back into local ones when
 * they are set. Nothing is cached, so moving a parent needs no update of its children, but each
 * world read costs a walk to the root.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine
{
Transform* Transform::Parent() const
{
    auto parent = _owner.Parent();
    return parent ? &parent->transform : nullptr;
}

Matrix4 Transform::LocalMatrix() const
{
    // Read from right to left, a point is scaled, then rotated, then moved.
    Matrix4 matrix = glm::translate(Matrix4(1), _position) * glm::mat4_cast(_rotation);
    return glm::scale(matrix, _scale);
}

Matrix4 Transform::LocalToWorld() const
{
    auto parent = Parent();
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::Position() const
{
    auto parent = Parent();
    return parent ? parent->TransformPoint(_position) : _position;
}

void Transform::SetPosition(const Vector3& position)
{
    auto parent = Parent();
    // Under an unrotated parent at x = 10 with scale 2, a world x of 14 is stored as 2.
    _position = parent ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const
{
    auto parent = Parent();
    return parent ? parent->Rotation() * _rotation : _rotation;
}

void Transform::SetRotation(const Quaternion& rotation)
{
    auto parent = Parent();
    // Normalizing keeps rounding errors from building up over repeated turns.
    _rotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const
{
    auto parent = Parent();
    // A plain product per axis, which cannot express the skew of a rotated child under an unevenly
    // scaled parent.
    return parent ? parent->LossyScale() * _scale : _scale;
}

Vector3 Transform::TransformPoint(const Vector3& point) const
{
    return Vector3(LocalToWorld() * Vector4(point, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const
{
    return Vector3(WorldToLocal() * Vector4(point, 1));
}

void Transform::LookAt(const Vector3& target, const Vector3& up)
{
    // A target at the object's own position gives a zero direction, and the rotation becomes
    // identity.
    SetRotation(Space::LookRotation(target - Position(), up));
}
}
