// Scalar and vector helpers with the exact behaviour that gameplay code was tuned against: clamped
// interpolation and angles in degrees that wrap at 360. Several of them differ from the std or glm
// function of the same idea on purpose:
// - `Round` and `RoundToInt` round a tie to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2),
//   which is what the rounding of our number formats and tables assumes.
// - `InverseLerp(a, a, v)` is 0, and `Repeat` and `PingPong` wrap negative times forward.
// - `Epsilon` is the smallest positive float (a subnormal); hardware that flushes subnormals reads it as
//   0, so compare with `Approximately`, never against `Epsilon` itself.
#pragma once

#include <cmath>
#include <limits>

#include <glm/glm.hpp>

namespace Engine::Mathf
{
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

constexpr float Clamp(float value, float min, float max)
{
    return value < min ? min : (value > max ? max : value);
}

constexpr int Clamp(int value, int min, int max)
{
    return value < min ? min : (value > max ? max : value);
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}

constexpr float Lerp(float a, float b, float t)
{
    return LerpUnclamped(a, b, Clamp01(t));
}

constexpr float InverseLerp(float a, float b, float value)
{
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// Wraps `t` into [0, length]; the clamp keeps float error from stepping outside.
inline float Repeat(float t, float length)
{
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Goes 0 → length → 0 as `t` grows by 2 × length.
inline float PingPong(float t, float length)
{
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// The shortest signed turn from `current` to `target`, in (-180, 180].
inline float DeltaAngle(float current, float target)
{
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

// Equal up to a relative millionth, or up to a few subnormals near zero.
inline bool Approximately(float a, float b)
{
    return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// Ties go to the even neighbour (see the header note). std::nearbyint follows the rounding mode,
// which nothing in the game changes from its round-to-nearest-even default.
inline float Round(float value)
{
    return std::nearbyint(value);
}

inline int RoundToInt(float value)
{
    return static_cast<int>(std::nearbyint(value));
}
}

namespace Engine::Vec3
{
inline float Distance(const glm::vec3& a, const glm::vec3& b)
{
    return glm::length(b - a);
}

// The unsigned angle in degrees, 0 to 180; 0 when either vector is (nearly) zero.
inline float Angle(const glm::vec3& from, const glm::vec3& to)
{
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f)
        return 0.0f;
    const float cosine = Mathf::Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}
}

namespace Engine::Vec2
{
inline float Distance(const glm::vec2& a, const glm::vec2& b)
{
    return glm::length(b - a);
}

inline float Angle(const glm::vec2& from, const glm::vec2& to)
{
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f)
        return 0.0f;
    const float cosine = Mathf::Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}
}
