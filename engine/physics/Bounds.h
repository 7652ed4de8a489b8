// Boxes along the world axes and rays: what a collider's bounds, a camera's pointer ray and the
// physics queries speak in.
#pragma once

#include "engine/core/Space.h"

#include <glm/geometric.hpp>

namespace Engine
{
struct Bounds
{
    Vector3 center{0};
    Vector3 extents{0};

    Bounds() = default;
    Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}
    static Bounds FromMinMax(const Vector3& min, const Vector3& max) { return Bounds((min + max) * 0.5f, max - min); }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }

    // Touching counts.
    bool Contains(const Vector3& point) const
    {
        return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
    }
    bool Intersects(const Bounds& other) const
    {
        return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
    }
    void Encapsulate(const Vector3& point) { *this = FromMinMax(glm::min(min(), point), glm::max(max(), point)); }
    void Encapsulate(const Bounds& other)
    {
        *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }
    void Expand(float amount) { extents += Vector3(amount * 0.5f); }
};

struct Ray
{
    Vector3 origin{0};
    // Unit length, or zero for a ray that hits nothing.
    Vector3 direction{0, 0, 1};

    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction) : origin(origin), direction(Normalized(direction)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

private:
    static Vector3 Normalized(const Vector3& direction)
    {
        float length = glm::length(direction);
        return length > 1e-12f ? direction / length : Vector3(0);
    }
};
}
