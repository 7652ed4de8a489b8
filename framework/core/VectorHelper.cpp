/*
 * Rounds, draws, turns and intersects vectors, mostly as pure functions of their arguments; only
 * the random ones touch shared state, by advancing the engine's generator. The 2D draw goes
 * through the 3D one, and both direction functions normalise such a draw. The segment test rests
 * on the 2D cross product to tell crossing lines from parallel ones, and on dot products to place
 * points along a line.
 */
#include "framework/core/VectorHelper.h"

#include "engine/base/Random.h"

#include <cmath>

namespace Marrowkit::VectorHelper
{
namespace
{
constexpr float Deg2Rad = 0.017453292f;
constexpr float Tolerance = 0.00001f;

float Dot(Engine::Vector2 a, Engine::Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}

// Where a point lies on a segment, if it does.
bool PointOnSegment(Engine::Vector2 point, Engine::Vector2 start, Engine::Vector2 end)
{
    auto along = end - start;
    auto offset = point - start;
    float squared = Dot(along, along);
    // A segment of no length would make the division below one by zero, so it is compared as a
    // point.
    if (squared == 0)
        return std::fabs(offset.x) <= Tolerance && std::fabs(offset.y) <= Tolerance;
    // The cross product is the distance from the line times the segment's length, so a segment 10
    // long accepts a tenth of the offset that one of length 1 does.
    if (std::fabs(CrossProduct2D(along, offset)) > Tolerance)
        return false;
    float t = Dot(offset, along) / squared;
    return t >= 0 && t <= 1;
}
}

Engine::Vector2 RoundVector(Engine::Vector2 vector)
{
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return {std::nearbyint(vector.x), std::nearbyint(vector.y)};
}

Engine::Vector3 RoundVector(Engine::Vector3 vector)
{
    return {std::nearbyint(vector.x), std::nearbyint(vector.y), std::nearbyint(vector.z)};
}

Engine::Vector2 RandomVector(Engine::Vector2 minimum, Engine::Vector2 maximum)
{
    auto drawn = RandomVector(Engine::Vector3(minimum, 0), Engine::Vector3(maximum, 0));
    return {drawn.x, drawn.y};
}

Engine::Vector3 RandomVector(Engine::Vector3 minimum, Engine::Vector3 maximum)
{
    auto& rng = Engine::Rng();
    float x = rng.Range(minimum.x, maximum.x);
    float y = rng.Range(minimum.y, maximum.y);
    float z = rng.Range(minimum.z, maximum.z);
    return {x, y, z};
}

Engine::Vector2 GetRandomDirVector2()
{
    auto drawn = RandomVector(Engine::Vector2(0), Engine::Vector2(1));
    float length = glm::length(drawn);
    // Too short a draw is not divided, which keeps out a division by zero. Normalising points of a
    // unit square favours directions near the diagonal over those near the axes.
    return length > Tolerance ? drawn / length : Engine::Vector2(0);
}

Engine::Vector3 GetRandomDirVector3()
{
    auto drawn = RandomVector(Engine::Vector3(0), Engine::Vector3(1));
    float length = glm::length(drawn);
    return length > Tolerance ? drawn / length : Engine::Vector3(0);
}

Engine::Vector3 RotatePointAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot, float angle)
{
    float radians = angle * Deg2Rad;
    float dx = point.x - pivot.x;
    float dy = point.y - pivot.y;
    return {pivot.x + dx * std::cos(radians) - dy * std::sin(radians),
            pivot.y + dx * std::sin(radians) + dy * std::cos(radians), 0};
}

Engine::Vector3 RotatePointAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot, Engine::Vector3 angle)
{
    return RotatePointAroundPivot(point, pivot, Engine::Space::Euler(angle));
}

Engine::Vector3 RotatePointAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot, Engine::Quaternion quaternion)
{
    // The rotation acts about the origin, so the pivot is moved there and back. Unlike the
    // single-angle form, this one works in all three axes and keeps depth.
    return pivot + quaternion * (point - pivot);
}

Engine::Vector2 RotateVector2(Engine::Vector2 vector, float angle)
{
    if (angle == 0)
        return vector;
    float radians = angle * Deg2Rad;
    return {vector.x * std::cos(radians) - vector.y * std::sin(radians),
            vector.x * std::sin(radians) + vector.y * std::cos(radians)};
}

bool Approximately(float a, float b, float tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

float CrossProduct2D(Engine::Vector2 a, Engine::Vector2 b)
{
    // Positive when b lies counter-clockwise of a, zero when they are parallel or either is zero.
    return a.x * b.y - a.y * b.x;
}

bool IntersectLineSegments2D(Engine::Vector2 p1start, Engine::Vector2 p1end, Engine::Vector2 p2start,
                             Engine::Vector2 p2end, Engine::Vector2& intersection)
{
    intersection = Engine::Vector2(0);
    auto first = p1end - p1start;
    auto second = p2end - p2start;
    auto between = p2start - p1start;
    float squared = Dot(first, first);
    // The collinear case below measures along the first segment, which a point does not have.
    if (squared == 0)
    {
        // The first segment is a point here, so the question becomes whether the second one
        // contains it.
        if (!PointOnSegment(p1start, p2start, p2end))
            return false;
        intersection = p1start;
        return true;
    }
    float denominator = CrossProduct2D(first, second);
    if (std::fabs(denominator) > Tolerance)
    {
        // t and u are the fractions along the first and second segment where their lines cross.
        // For (0, 0)-(4, 0) and (1, -1)-(1, 3) the denominator is 16 and both are 4 / 16 = 0.25,
        // which gives (1, 0).
        float t = CrossProduct2D(between, second) / denominator;
        float u = CrossProduct2D(between, first) / denominator;
        if (t < 0 || t > 1 || u < 0 || u > 1)
            return false;
        intersection = p1start + first * t;
        return true;
    }
    // Parallel segments on different lines cannot meet.
    if (std::fabs(CrossProduct2D(first, between)) > Tolerance)
        return false;
    // Both ends of the second segment as fractions of the first, swapped when it runs the other
    // way. For (0, 0)-(4, 0) and (6, 0)-(2, 0) they are 1.5 and 0.5, then clamped to 0.5 and 1,
    // whose middle 0.75 gives (3, 0).
    float t0 = Dot(between, first) / squared;
    float t1 = t0 + Dot(first, second) / squared;
    if (Dot(first, second) < 0)
        std::swap(t0, t1);
    if (t0 > 1 || t1 < 0)
        return false;
    t0 = std::max(t0, 0.0f);
    t1 = std::min(t1, 1.0f);
    intersection = p1start + first * (t0 + (t1 - t0) * 0.5f);
    return true;
}
}
