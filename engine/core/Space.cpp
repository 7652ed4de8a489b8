/*
 * Converts between quaternions, Euler angles in degrees and look directions, in the axes that the
 * header sets out. The functions keep no state, and EulerAngles undoes the yaw, pitch, roll
 * product that Euler builds.
 */
#include "engine/core/Space.h"

#include <cmath>

namespace Engine::Space
{
namespace
{
float Wrap360(float degrees)
{
    // fmod keeps the sign of its input, so -30 stays -30 and becomes 330 below.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0)
        wrapped += 360.0f;
    // fmod can hand back exactly 360 after the addition for tiny negatives.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}

Quaternion AngleAxis(float degrees, const Vector3& axis)
{
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quaternion Euler(float pitch, float yaw, float roll)
{
    // The rightmost factor acts first, which gives the order roll, pitch, yaw.
    return AngleAxis(yaw, Up) * AngleAxis(pitch, Right) * AngleAxis(roll, Forward);
}

Vector3 EulerAngles(const Quaternion& rotation)
{
    auto q = glm::normalize(rotation);
    Vector3 right = q * Right;
    Vector3 up = q * Up;
    Vector3 forward = q * Forward;
    // Rounding can push the value slightly past 1, where asin would return NaN.
    float sinPitch = glm::clamp(-forward.y, -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    // Near the poles forward has almost no horizontal part, so its yaw would be noise. There, a
    // pitch of 90 with yaw 50 and roll 20 reads back as yaw 30 and roll 0.
    if (std::abs(std::cos(pitch)) > 1e-5f)
    {
        yaw = std::atan2(forward.x, forward.z);
        roll = std::atan2(right.y, up.y);
    }
    else
    {
        // Looking straight up or down: the roll folds into the yaw.
        yaw = std::atan2(-right.z, right.x);
        roll = 0;
    }
    return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up)
{
    if (glm::dot(forward, forward) < 1e-12f)
        return Quaternion(1, 0, 0, 0);
    Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // When up is parallel to forward their cross product vanishes, so another axis stands in.
    // Looking straight down takes Forward, which leaves the view's up along +z.
    if (glm::dot(r, r) < 1e-12f)
        r = glm::cross(std::abs(f.y) < 0.99f ? Up : Forward, f);
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

float DeltaAngle(float a, float b)
{
    // From 350 to 10 the raw difference is -340, which becomes 20 after the correction.
    float delta = std::fmod(b - a, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    if (delta < -180.0f)
        delta += 360.0f;
    return delta;
}

bool SameRotation(const Quaternion& a, const Quaternion& b)
{
    // The absolute value is needed because q and -q are the same rotation.
    return std::abs(glm::dot(a, b)) > 0.999999f;
}
}
