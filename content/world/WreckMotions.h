// How a sunk ship leaves the battle, as two short motions of its whole object: "Wreck_1" heels over until
// it lies keel up and slips under, "Wreck_2" settles by the stern until the bow stands out of the water
// and then plunges. Each is a list of keys over about six seconds (the ship is hidden after six): a time,
// an offset of the position in the ship's own axes (x to starboard, y up, z to the bow) and Euler angles
// in degrees (pitch, yaw, roll) on top of the pose it had when it sank. The keys are meant to be read into
// the engine's animator; Sample reads them directly, evenly between keys.
#pragma once

#include <span>
#include <string_view>

#include <glm/glm.hpp>

namespace Korvane::Content
{
struct WreckKey
{
    float time = 0.0f;
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
};

struct WreckMotion
{
    std::string_view name;
    std::span<const WreckKey> keys;

    float Length() const { return keys.empty() ? 0.0f : keys.back().time; }
};

namespace WreckKeys
{
// Heeling: slow at first while she floods, faster as she goes past her beam ends, then gone.
inline constexpr WreckKey RollOver[] = {
    {0.0f, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},     {0.8f, {0.0f, -0.2f, 0.0f}, {0.5f, 0.0f, 5.0f}},
    {2.0f, {0.4f, -0.9f, 0.0f}, {1.5f, 0.0f, 24.0f}},   {3.2f, {1.0f, -2.4f, 0.0f}, {2.5f, 0.0f, 62.0f}},
    {4.4f, {1.6f, -5.0f, 0.0f}, {3.5f, 0.0f, 112.0f}},  {5.3f, {2.0f, -8.5f, 0.0f}, {4.0f, 0.0f, 145.0f}},
    {6.0f, {2.2f, -13.0f, 0.0f}, {4.5f, 0.0f, 162.0f}},
};

// Down by the stern: a negative pitch lifts the bow. She slides back as she goes.
inline constexpr WreckKey SternFirst[] = {
    {0.0f, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},      {1.0f, {0.0f, -0.4f, -0.4f}, {-2.5f, 0.0f, 1.5f}},
    {2.5f, {0.0f, -1.8f, -1.6f}, {-11.0f, 0.0f, 3.5f}},  {4.0f, {0.0f, -5.0f, -3.5f}, {-26.0f, 0.0f, 5.0f}},
    {5.2f, {0.0f, -12.0f, -5.0f}, {-38.0f, 0.0f, 6.0f}}, {6.0f, {0.0f, -26.0f, -6.0f}, {-50.0f, 0.0f, 6.0f}},
};
}

inline constexpr WreckMotion Wreck1{"Wreck_1", WreckKeys::RollOver};
inline constexpr WreckMotion Wreck2{"Wreck_2", WreckKeys::SternFirst};

// Wreck_1 and Wreck_2, by the number in the name.
inline const WreckMotion* FindWreckMotion(std::string_view name)
{
    if (name == Wreck1.name)
        return &Wreck1;
    if (name == Wreck2.name)
        return &Wreck2;
    return nullptr;
}

// The pose at `time` seconds, held at the first and last keys outside them.
inline WreckKey Sample(const WreckMotion& motion, float time)
{
    if (motion.keys.empty())
        return {time};
    if (time <= motion.keys.front().time)
        return {time, motion.keys.front().position, motion.keys.front().euler};
    for (std::size_t i = 1; i < motion.keys.size(); ++i)
    {
        const WreckKey& a = motion.keys[i - 1];
        const WreckKey& b = motion.keys[i];
        if (time <= b.time)
        {
            float f = b.time > a.time ? (time - a.time) / (b.time - a.time) : 1.0f;
            return {time, glm::mix(a.position, b.position, f), glm::mix(a.euler, b.euler, f)};
        }
    }
    return {time, motion.keys.back().position, motion.keys.back().euler};
}
}
