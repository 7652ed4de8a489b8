#include "engine/base/Random.h"

#include <bit>
#include <cmath>

namespace Engine
{
namespace
{
std::uint64_t SplitMix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The cosmetic seed is a hash of the gameplay one: seeding both with nearby values would let their
// splitmix seeding walks overlap.
std::uint64_t CosmeticSeed(std::uint64_t seed)
{
    std::uint64_t x = seed ^ 0xC0535E71C5A17ull;
    return SplitMix(x);
}

// Function-local so that another file's static initialiser may already draw.
struct Generators
{
    Random Gameplay{0};
    Random Cosmetic{CosmeticSeed(0)};
};

Generators& Process()
{
    static Generators generators;
    return generators;
}
}

void Random::SetSeed(std::uint64_t seed)
{
    for (auto& word : _state.Words)
        word = SplitMix(seed);
}

void Random::SetState(const RandomState& state)
{
    // xoshiro never leaves the all-zero state; reseed rather than return zeros forever.
    if (state.Words == std::array<std::uint64_t, 4>{})
        SetSeed(0);
    else
        _state = state;
}

std::uint64_t Random::NextBits()
{
    auto& s = _state.Words;
    const std::uint64_t result = std::rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 45);
    return result;
}

std::uint64_t Random::Below(std::uint64_t bound)
{
    // Multiply-shift with rejection of the short first interval.
    unsigned __int128 product = static_cast<unsigned __int128>(NextBits()) * bound;
    auto low = static_cast<std::uint64_t>(product);
    if (low < bound)
    {
        const std::uint64_t threshold = (0 - bound) % bound;
        while (low < threshold)
        {
            product = static_cast<unsigned __int128>(NextBits()) * bound;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

int Random::Range(int minInclusive, int maxExclusive)
{
    if (minInclusive == maxExclusive)
        return minInclusive;
    if (minInclusive < maxExclusive)
    {
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(minInclusive) - maxExclusive);
    return static_cast<int>(minInclusive - static_cast<std::int64_t>(Below(span)));
}

float Random::Value()
{
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes 1 reachable.
    constexpr float scale = 1.0f / 16777215.0f;
    return static_cast<float>(NextBits() >> 40) * scale;
}

float Random::Range(float min, float maxInclusive)
{
    const float t = Value();
    // Written so that t == 1 lands exactly on the upper bound.
    return t == 1.0f ? maxInclusive : min + (maxInclusive - min) * t;
}

glm::vec3 Random::InsideUnitSphere()
{
    for (;;)
    {
        const glm::vec3 p{Signed(), Signed(), Signed()};
        if (glm::dot(p, p) <= 1.0f)
            return p;
    }
}

glm::vec2 Random::InsideUnitCircle()
{
    for (;;)
    {
        const glm::vec2 p{Signed(), Signed()};
        if (glm::dot(p, p) <= 1.0f)
            return p;
    }
}

glm::vec3 Random::OnUnitSphere()
{
    for (;;)
    {
        const glm::vec3 p{Signed(), Signed(), Signed()};
        const float squared = glm::dot(p, p);
        // Points too near the centre would normalise with a visible error.
        if (squared <= 1.0f && squared > 1e-6f)
            return p / std::sqrt(squared);
    }
}

Random& Rng()
{
    return Process().Gameplay;
}

Random& CosmeticRng()
{
    return Process().Cosmetic;
}

void SeedRandom(std::uint64_t seed)
{
    Process().Gameplay.SetSeed(seed);
    Process().Cosmetic.SetSeed(CosmeticSeed(seed));
}

void ResetRandom()
{
    SeedRandom(0);
}
}
