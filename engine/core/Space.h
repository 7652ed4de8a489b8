// The engine's space: left-handed, y up, z forward. Yaw 0 looks along +z and yaw 90 along +x; a
// positive pitch looks down. Euler angles are degrees, applied roll, then pitch, then yaw, and are
// read back in 0 to 360.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine
{
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Space
{
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};

Quaternion Euler(float pitch, float yaw, float roll = 0);
inline Quaternion Euler(const Vector3& angles)
{
    return Euler(angles.x, angles.y, angles.z);
}
// Pitch, yaw and roll in 0 to 360.
Vector3 EulerAngles(const Quaternion& rotation);
// The rotation whose forward is `forward` and whose up leans toward `up`; identity for a zero forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up);
// The signed difference b - a in -180..180.
float DeltaAngle(float a, float b);
// Equal when their dot product exceeds 0.999999, as the camera's smoothing compares them.
bool SameRotation(const Quaternion& a, const Quaternion& b);
Quaternion AngleAxis(float degrees, const Vector3& axis);
}
}
