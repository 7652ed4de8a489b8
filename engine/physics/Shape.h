// A collider's solid placed in the world: an oriented box or a sphere, with the tests that the
// queries and the trigger contacts are made of. Touching counts as overlapping everywhere.
#pragma once

#include "engine/physics/Bounds.h"

#include <glm/mat3x3.hpp>

namespace Engine
{
struct Shape
{
    enum class Kind
    {
        Box,
        Sphere,
    };
    Kind kind = Kind::Box;
    Vector3 center{0};
    // The box's unit axes, as columns.
    glm::mat3 axes{1};
    Vector3 halfSize{0};
    float radius = 0;

    static Shape Box(const Vector3& center, const glm::mat3& axes, const Vector3& halfSize);
    static Shape Sphere(const Vector3& center, float radius);

    Bounds Aabb() const;
    // Half the shape's thinnest width.
    float Thinness() const;
    Shape Moved(const Vector3& offset) const
    {
        Shape moved = *this;
        moved.center += offset;
        return moved;
    }
    // The point of the solid nearest to `point` (the point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;
};

bool Overlap(const Shape& a, const Shape& b);

// A ray from outside the shape along a unit direction; a ray that starts inside hits nothing.
bool RayHit(const Shape& shape, const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
            Vector3& normal);

// Whether `a`, arriving where it is now after moving by `motion` relative to `b`, touched `b` on
// the way. The path is tested at steps of half the thinnest width of either, so only a graze
// shorter than that can slip through.
bool SweptOverlap(const Shape& a, const Vector3& motion, const Shape& b);
}
