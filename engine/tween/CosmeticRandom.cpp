#include "engine/tween/CosmeticRandom.h"

namespace Engine
{
std::uint64_t CosmeticRandom::Next()
{
    // A 64-bit counter run through a mixing function: every seed, zero included, gives a full-period
    // stream.
    std::uint64_t z = (_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

float CosmeticRandom::Value()
{
    // The top 24 bits fill a float's mantissa exactly, so 1 is never reached.
    return static_cast<float>(Next() >> 40) / static_cast<float>(1u << 24);
}
}
