/*
 * Holds the geometry behind the colliders: overlap, ray and sweep tests between spheres and turned
 * boxes. Overlap and RayHit pick a routine by kind, and the box routines work in a box's own axes,
 * which must be unit length and square to each other. Touching counts as overlap. SweptOverlap is
 * built on Overlap, testing it at poses along the path.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{
namespace
{
constexpr int MostSweepSamples = 256;

bool SphereSphere(const Shape& a, const Shape& b)
{
    Vector3 between = a.center - b.center;
    float reach = a.radius + b.radius;
    // Squared lengths are compared, which spares the root; this holds because neither radius is
    // negative.
    return glm::dot(between, between) <= reach * reach;
}

bool SphereBox(const Shape& sphere, const Shape& box)
{
    Vector3 nearest = box.ClosestPoint(sphere.center) - sphere.center;
    return glm::dot(nearest, nearest) <= sphere.radius * sphere.radius;
}

// Separating axes: the three of each box and the nine crossings of one with the other.
bool BoxBox(const Shape& a, const Shape& b)
{
    // Two nearly parallel edges cross to almost zero, and rounding could then report a false gap.
    // The small addition widens the reach a little to prevent that.
    constexpr float Parallel = 1e-6f;
    glm::mat3 r, absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            // r[j][i] is axis i of a against axis j of b, since glm indexes the column first. It
            // turns b's axes into a's space.
            r[j][i] = glm::dot(a.axes[i], b.axes[j]);
            absR[j][i] = std::abs(r[j][i]) + Parallel;
        }
    Vector3 offset = b.center - a.center;
    Vector3 t(glm::dot(offset, a.axes[0]), glm::dot(offset, a.axes[1]), glm::dot(offset, a.axes[2]));
    const Vector3& ea = a.halfSize;
    const Vector3& eb = b.halfSize;
    for (int i = 0; i < 3; ++i)
    {
        float rb = eb[0] * absR[0][i] + eb[1] * absR[1][i] + eb[2] * absR[2][i];
        if (std::abs(t[i]) > ea[i] + rb)
            return false;
    }
    for (int j = 0; j < 3; ++j)
    {
        float ra = ea[0] * absR[j][0] + ea[1] * absR[j][1] + ea[2] * absR[j][2];
        // The offset is projected on b's axis j through r, as t is held in a's axes.
        float tj = t[0] * r[j][0] + t[1] * r[j][1] + t[2] * r[j][2];
        if (std::abs(tj) > ra + eb[j])
            return false;
    }
    for (int i = 0; i < 3; ++i)
    {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j)
        {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The crossing of a's axis i with b's axis j is square to both, so neither box's half
            // size along its own axis enters its reach.
            float ra = ea[i1] * absR[j][i2] + ea[i2] * absR[j][i1];
            float rb = eb[j1] * absR[j2][i] + eb[j2] * absR[j1][i];
            float dist = std::abs(t[i2] * r[j][i1] - t[i1] * r[j][i2]);
            if (dist > ra + rb)
                return false;
        }
    }
    return true;
}

bool RaySphere(const Shape& sphere, const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
               Vector3& normal)
{
    Vector3 m = origin - sphere.center;
    float c = glm::dot(m, m) - sphere.radius * sphere.radius;
    // The origin is inside or on the surface, which counts as no hit.
    if (c <= 0)
        return false;
    float b = glm::dot(m, direction);
    if (b > 0)
        return false;
    // The direction must be of unit length, which drops the squared term of the quadratic. From 5
    // before the centre of a sphere of radius 1, b = -5 and c = 24, so the root is 1 and the hit
    // lies at 4.
    float discriminant = b * b - c;
    if (discriminant < 0)
        return false;
    float t = -b - std::sqrt(discriminant);
    if (t > maxDistance)
        return false;
    distance = std::max(t, 0.0f);
    normal = glm::normalize(origin + direction * distance - sphere.center);
    return true;
}

bool RayBox(const Shape& box, const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
            Vector3& normal)
{
    // The transpose undoes the turn because the axes are orthonormal, so the box can be tested as
    // three pairs of flat faces.
    Vector3 o = glm::transpose(box.axes) * (origin - box.center);
    Vector3 d = glm::transpose(box.axes) * direction;
    // Only a strictly inner origin is turned away; one on a face that heads inward hits at
    // distance 0.
    if (glm::all(glm::lessThan(glm::abs(o), box.halfSize)))
        return false;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = maxDistance;
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i)
    {
        // A ray parallel to this pair of faces would divide by almost zero; it either misses here
        // or is not limited by this axis.
        if (std::abs(d[i]) < 1e-12f)
        {
            if (std::abs(o[i]) > box.halfSize[i])
                return false;
            continue;
        }
        float t1 = (-box.halfSize[i] - o[i]) / d[i];
        float t2 = (box.halfSize[i] - o[i]) / d[i];
        if (t1 > t2)
            std::swap(t1, t2);
        // The ray is inside once it has passed the last of its entry faces, so the largest entry
        // wins and its axis gives the normal.
        if (t1 > enter)
        {
            enter = t1;
            enterAxis = i;
        }
        leave = std::min(leave, t2);
    }
    // A box behind the origin enters at a negative distance.
    if (enterAxis < 0 || enter > leave || enter < 0)
        return false;
    distance = enter;
    Vector3 local(0);
    // The normal faces against the ray along the entry axis, then is turned back to world space.
    local[enterAxis] = d[enterAxis] > 0 ? -1.0f : 1.0f;
    normal = box.axes * local;
    return true;
}
}

Shape Shape::Box(const Vector3& center, const glm::mat3& axes, const Vector3& halfSize)
{
    Shape shape;
    shape.kind = Kind::Box;
    shape.center = center;
    shape.axes = axes;
    shape.halfSize = glm::abs(halfSize);
    return shape;
}

Shape Shape::Sphere(const Vector3& center, float radius)
{
    Shape shape;
    shape.kind = Kind::Sphere;
    shape.center = center;
    shape.radius = std::abs(radius);
    return shape;
}

Bounds Shape::Aabb() const
{
    if (kind == Kind::Sphere)
        return Bounds(center, Vector3(radius * 2));
    // Each half axis adds its absolute share: a box with half sizes of 1 turned by 45 degrees
    // about z reaches 0.71 + 0.71 = 1.41 in x.
    Vector3 reach = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
    return Bounds(center, reach * 2.0f);
}

float Shape::Thinness() const
{
    if (kind == Kind::Sphere)
        return radius;
    return std::min({halfSize.x, halfSize.y, halfSize.z});
}

Vector3 Shape::ClosestPoint(const Vector3& point) const
{
    if (kind == Kind::Sphere)
    {
        Vector3 out = point - center;
        float length = glm::length(out);
        // A point inside comes back unchanged, which also keeps a zero length out of the division.
        return length <= radius ? point : center + out * (radius / length);
    }
    Vector3 local = glm::transpose(axes) * (point - center);
    return center + axes * glm::clamp(local, -halfSize, halfSize);
}

bool Overlap(const Shape& a, const Shape& b)
{
    if (a.kind == Shape::Kind::Sphere)
        return b.kind == Shape::Kind::Sphere ? SphereSphere(a, b) : SphereBox(a, b);
    return b.kind == Shape::Kind::Sphere ? SphereBox(b, a) : BoxBox(a, b);
}

bool RayHit(const Shape& shape, const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
            Vector3& normal)
{
    if (shape.kind == Shape::Kind::Sphere)
        return RaySphere(shape, origin, direction, maxDistance, distance, normal);
    return RayBox(shape, origin, direction, maxDistance, distance, normal);
}

// Shape a stands at the end of its motion, so subtracting the motion gives the pose it came from.
// Only its position is swept; its turn and size stay as they are now.
bool SweptOverlap(const Shape& a, const Vector3& motion, const Shape& b)
{
    float length = glm::length(motion);
    // Steps no longer than the thinner solid's thinness keep the samples close; the floor of 0.001
    // avoids dividing by zero for flat ones.
    float spacing = std::max(std::min(a.Thinness(), b.Thinness()), 1e-3f);
    if (length <= spacing)
        return Overlap(a, b) || Overlap(a.Moved(-motion), b);
    Bounds swept = a.Aabb();
    // One box around both ends rejects distant pairs before any sampling.
    swept.Encapsulate(a.Moved(-motion).Aabb());
    if (!swept.Intersects(b.Aabb()))
        return false;
    // A motion of 1 with a spacing of 0.3 makes 4 steps of 0.25, tested at 5 poses from the start
    // to the present one.
    int samples = std::min(static_cast<int>(std::ceil(length / spacing)), MostSweepSamples);
    for (int k = samples; k >= 0; --k)
        if (Overlap(a.Moved(-motion * (static_cast<float>(k) / static_cast<float>(samples))), b))
            return true;
    return false;
}
}
