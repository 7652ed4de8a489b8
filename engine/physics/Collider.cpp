/*
 * Joins colliders to the physics system while they are enabled and builds their solids in world
 * space on demand. WorldShape reads the transform anew at each call, so bounds, closest points and
 * ray casts follow the object without any cached state.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Engine
{
namespace
{
// The object's world axes and the scale along each, from its matrix.
struct Frame
{
    Vector3 origin;
    glm::mat3 axes;
    Vector3 scale;
};

Frame FrameOf(const Engine::Transform& transform, const Vector3& localPoint)
{
    Matrix4 matrix = transform.LocalToWorld();
    Frame frame;
    frame.origin = Vector3(matrix * Vector4(localPoint, 1));
    for (int i = 0; i < 3; ++i)
    {
        Vector3 column(matrix[i]);
        float length = glm::length(column);
        frame.scale[i] = length;
        // A flattened axis keeps a direction so that the box stays a box, only thin.
        frame.axes[i] = length > 1e-12f ? column / length : Vector3(0);
    }
    for (int i = 0; i < 3; ++i)
        if (frame.scale[i] <= 1e-12f)
        {
            // The lost axis is rebuilt square to the other two: with a scale of (2, 0, 3) and no
            // turn, z cross x gives y back. If a second axis is flat too, the cross product is
            // zero and the plain unit axis stands in.
            Vector3 axis = glm::cross(frame.axes[(i + 1) % 3], frame.axes[(i + 2) % 3]);
            frame.axes[i] = glm::length(axis) > 1e-12f ? glm::normalize(axis) : Vector3(i == 0, i == 1, i == 2);
        }
    return frame;
}
}

Collider::~Collider()
{
    if (_system)
        _system->Unregister(*this);
}

Ref<Rigidbody> Collider::attachedRigidbody() const
{
    return GetComponentInParent<Rigidbody>();
}

bool Collider::Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const
{
    return RayHit(WorldShape(), ray.origin, ray.direction, maxDistance, distance, normal);
}

void Collider::OnEnable()
{
    PhysicsSystem::Current().Register(*this);
}

void Collider::OnDisable()
{
    if (_system)
        _system->Unregister(*this);
}

Shape BoxCollider::WorldShape() const
{
    auto frame = FrameOf(Transform(), center);
    // The half goes to Shape::Box: a size of 1 under a scale of 4 reaches 2 either way.
    return Shape::Box(frame.origin, frame.axes, size * frame.scale * 0.5f);
}

Shape SphereCollider::WorldShape() const
{
    auto frame = FrameOf(Transform(), center);
    return Shape::Sphere(frame.origin, radius * std::max({frame.scale.x, frame.scale.y, frame.scale.z}));
}
}
