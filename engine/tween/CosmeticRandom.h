// The dice of looks only: shakes and other flourishes draw from here, never from the generator
// that gameplay draws from, so a shake more or less never changes how a stage plays out. Each run
// starts from the same seed; Tweens::SeedCosmetic sets another.
#pragma once

#include <cstdint>

namespace Engine
{
class CosmeticRandom
{
public:
    static constexpr std::uint64_t DefaultSeed = 0x6b6f7276616e6531ull;

    explicit CosmeticRandom(std::uint64_t seed = DefaultSeed) : _state(seed) {}
    void Seed(std::uint64_t seed) { _state = seed; }

    std::uint64_t Next();
    // In [0, 1).
    float Value();
    // In [min, max).
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    std::uint64_t _state;
};
}
