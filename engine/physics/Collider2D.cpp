/*
 * Places flat colliders on the plane z = 0 as 3D solids, so that they share the overlap tests of
 * Shape. The position, turn and scale come from Physics2DSystem, which asks the placement source
 * if one is set and the object's transform otherwise. Nothing is cached, so a new source counts
 * from the next WorldShape call.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
// Deep enough that two boxes on the plane always meet in depth, whatever their size.
constexpr float PlaneDepth = 1.0f;

struct Frame2D
{
    Vector2 origin;
    Vector2 right;
    Vector2 up;
    Vector2 scale;
};

Frame2D FrameOf(const SceneObject& object, const Vector2& offset)
{
    auto placement = Physics2DSystem::Current().PlacementOf(object);
    float radians = glm::radians(placement.angle);
    Vector2 right(std::cos(radians), std::sin(radians));
    Vector2 up(-right.y, right.x);
    Vector2 scale = glm::abs(placement.scale);
    // The offset keeps the sign of the scale while the size does not, so a mirrored object moves
    // its collider across. At angle 90 and scale (-2, 1), an offset of (1, 0) lands 2 below the
    // position.
    Vector2 scaled = offset * placement.scale;
    return {placement.position + right * scaled.x + up * scaled.y, right, up, scale};
}
}

Placement2D Physics2DSystem::TransformPlacement(const SceneObject& object)
{
    auto& transform = object.transform;
    // The turn is read from where the object's right axis points in x and y; its z part is
    // dropped.
    Vector3 right = transform.Rotation() * Space::Right;
    Vector3 scale = transform.LossyScale();
    return {Vector2(transform.Position()), glm::degrees(std::atan2(right.y, right.x)), Vector2(scale)};
}

namespace Physics2D
{
void SetPlacementSource(std::function<Placement2D(const SceneObject&)> source)
{
    Physics2DSystem::Current().placementSource = std::move(source);
}
}

Collider2D::~Collider2D()
{
    if (_system)
        _system->Unregister(*this);
}

Bounds Collider2D::bounds() const
{
    auto box = WorldShape().Aabb();
    // The solid has depth only for the overlap tests, so it is flattened here.
    box.center.z = 0;
    box.extents.z = 0;
    return box;
}

Ref<Rigidbody2D> Collider2D::attachedRigidbody() const
{
    return GetComponentInParent<Rigidbody2D>();
}

void Collider2D::OnEnable()
{
    Physics2DSystem::Current().Register(*this);
}

void Collider2D::OnDisable()
{
    if (_system)
        _system->Unregister(*this);
}

Shape BoxCollider2D::WorldShape() const
{
    auto frame = FrameOf(Owner(), offset);
    glm::mat3 axes(Vector3(frame.right, 0), Vector3(frame.up, 0), Vector3(0, 0, 1));
    return Shape::Box(Vector3(frame.origin, 0), axes, Vector3(size * frame.scale * 0.5f, PlaneDepth));
}

Shape CircleCollider2D::WorldShape() const
{
    auto frame = FrameOf(Owner(), offset);
    return Shape::Sphere(Vector3(frame.origin, 0), radius * std::max(frame.scale.x, frame.scale.y));
}
}
