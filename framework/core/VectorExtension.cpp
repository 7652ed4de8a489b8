/*
 * Measures directions with atan2 and turns vectors on the x-y plane, the 2D turn going through the
 * 3D one so that both share one formula.
 */
#include "framework/core/VectorExtension.h"

#include <cmath>

namespace Marrowkit::VectorExtension
{
namespace
{
constexpr float Rad2Deg = 57.29578f;
constexpr float Deg2Rad = 0.017453292f;
}

float GetAngleInRadian(Engine::Vector2 a, Engine::Vector2 b)
{
    // The two-argument arctangent keeps the quadrant and copes with b straight above a; coinciding
    // points give 0.
    return std::atan2(b.y - a.y, b.x - a.x);
}

float GetAngleInDegree(Engine::Vector2 a, Engine::Vector2 b)
{
    return GetAngleInRadian(a, b) * Rad2Deg;
}

float GetAngleInDegree(Engine::Vector2 a)
{
    return std::atan2(a.y, a.x) * Rad2Deg;
}

Engine::Vector2 Rotate(Engine::Vector2 v, float angle)
{
    auto turned = Rotate(Engine::Vector3(v, 0), angle);
    return {turned.x, turned.y};
}

float GetAngleInRadian(Engine::Vector3 a, Engine::Vector3 b)
{
    return std::atan2(b.y - a.y, b.x - a.x);
}

float GetAngleInDegree(Engine::Vector3 a, Engine::Vector3 b)
{
    return GetAngleInRadian(a, b) * Rad2Deg;
}

float GetAngleInDegree(Engine::Vector3 a)
{
    return std::atan2(a.y, a.x) * Rad2Deg;
}

// A turn about the axis pointing away from the viewer is clockwise as the viewer sees it.
Engine::Vector3 Rotate(Engine::Vector3 v, float angle)
{
    float radians = angle * Deg2Rad;
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    // Turning (0, 1) by 90 gives (1, 0), the opposite sense to VectorHelper::RotateVector2.
    return {v.x * cosine + v.y * sine, -v.x * sine + v.y * cosine, v.z};
}
}
