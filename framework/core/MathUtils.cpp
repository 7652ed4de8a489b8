/*
 * Stateless angle, distance and rounding helpers in single precision. The trigonometric ones
 * convert between degrees and radians at their edges, and the point-to-line distance rests on the
 * projection onto the segment.
 */
#include "framework/core/MathUtils.h"

#include "engine/base/Mathf.h"

#include <cmath>
#include <cstdint>

namespace Marrowkit::MathUtils
{
float Remap(float x, float A, float B, float C, float D)
{
    // A and B must differ, as their difference is the divisor. Remap(5, 0, 10, 100, 200) gives 0.5
    // * 100 + 100 = 150.
    return (x - A) / (B - A) * (D - C) + C;
}

float ClampAngle(float angle, float minimumAngle, float maximumAngle)
{
    if (angle < -360)
        angle += 360;
    if (angle > 360)
        angle -= 360;
    // With limits -90 and 90, 370 wraps to 10 and stays, while 800 wraps only to 440 and ends at
    // 90.
    return Engine::Mathf::Clamp(angle, minimumAngle, maximumAngle);
}

float AngleBetween2D(Engine::Vector2 vectorA, Engine::Vector2 vectorB)
{
    float lengths =
        std::sqrt((vectorA.x * vectorA.x + vectorA.y * vectorA.y) * (vectorB.x * vectorB.x + vectorB.y * vectorB.y));
    float angle = 0;
    if (lengths >= 1e-15f)
    {
        float dot = vectorA.x * vectorB.x + vectorA.y * vectorB.y;
        // Rounding can push the quotient just past 1, where acos would return NaN, hence the
        // clamp.
        angle = std::acos(Engine::Mathf::Clamp(dot / lengths, -1.0f, 1.0f)) * Rad2Deg;
    }
    float cross = vectorA.x * vectorB.y - vectorA.y * vectorB.x;
    // A positive cross product puts b counter-clockwise of a, so the clockwise way is the rest of
    // the circle: (1, 0) to (0, 1) gives 360 - 90 = 270.
    return cross > 0 ? 360 - angle : angle;
}

Engine::Vector3 DirectionFromAngle(float angle)
{
    float radians = angle * Deg2Rad;
    return {std::sin(radians), 0, std::cos(radians)};
}

Engine::Vector3 DirectionFromAngle2D(float angle)
{
    float radians = angle * Deg2Rad;
    return {std::cos(radians), std::sin(radians), 0};
}

Engine::Vector3 ProjectPointOnLine(Engine::Vector3 point, Engine::Vector3 lineStart, Engine::Vector3 lineEnd)
{
    auto along = lineEnd - lineStart;
    float length = glm::length(along);
    if (length > 1e-6f)
        along /= length;
    // Limiting t to 0..length keeps the result between the ends of the segment.
    float t = Engine::Mathf::Clamp(glm::dot(point - lineStart, along), 0.0f, length);
    return lineStart + along * t;
}

float DistanceBetweenPointAndLine(Engine::Vector3 point, Engine::Vector3 lineStart, Engine::Vector3 lineEnd)
{
    return glm::length(ProjectPointOnLine(point, lineStart, lineEnd) - point);
}

float NormalizeFloat(float value, int fractNum)
{
    float power = static_cast<float>(std::pow(10.0, fractNum));
    float rounded = std::nearbyint(power * value);
    // Beyond a 32-bit whole number (or not a number at all) there is nothing to round.
    if (!(rounded >= -2147483648.0f && rounded < 2147483648.0f))
        return value;
    // Passing through an integer also turns a negative zero into plain zero: (-0.001, 2) gives 0.
    return static_cast<float>(static_cast<std::int32_t>(rounded)) / power;
}

float GetAngle(Engine::Vector3 start, Engine::Vector3 end)
{
    // With start at the origin and end at +x, the difference points to -x and the result is 180.
    return std::atan2(start.z - end.z, start.x - end.x) * Rad2Deg;
}

float GetAngle(Engine::Vector2 start, Engine::Vector2 end)
{
    return std::atan2(start.y - end.y, start.x - end.x) * Rad2Deg;
}
}
