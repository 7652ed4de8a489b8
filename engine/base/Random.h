// Seedable random numbers. Gameplay draws from `Rng()` and everything merely cosmetic (particles, camera
// shake) from `CosmeticRng()`, so that a particle count or a frame-rate change never moves the gameplay
// sequence: one seed and the same input give the same run.
//
// The generator is xoshiro256** seeded through splitmix64; its sequence for a given seed is part of our
// replay and test data, so changing the algorithm or the order of draws inside a method is a breaking
// change. Everything here is for the main thread only.
#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

namespace Engine
{
// The whole state of a generator; restoring it replays the same sequence.
struct RandomState
{
    std::array<std::uint64_t, 4> Words{};
    bool operator==(const RandomState&) const = default;
};

class Random
{
public:
    // A new generator starts at seed 0, like the process-wide ones after ResetRandom().
    Random() : Random(0) {}
    explicit Random(std::uint64_t seed) { SetSeed(seed); }

    void SetSeed(std::uint64_t seed);
    RandomState State() const { return _state; }
    void SetState(const RandomState& state);

    // Uniform in [minInclusive, maxExclusive). Equal bounds give the bound; reversed bounds give a value
    // in (maxExclusive, minInclusive], so the first argument stays the reachable one.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, maxInclusive]; reversed bounds work the same way.
    float Range(float min, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    float Value();

    glm::vec3 InsideUnitSphere();
    glm::vec2 InsideUnitCircle();
    glm::vec3 OnUnitSphere();

    // The raw 64-bit output, for callers that build their own distributions.
    std::uint64_t NextBits();

private:
    // Uniform in [0, bound) without modulo bias; bound must be positive.
    std::uint64_t Below(std::uint64_t bound);
    // Uniform in [-1, 1].
    float Signed() { return Value() * 2.0f - 1.0f; }

    RandomState _state;
};

// The gameplay generator.
Random& Rng();
// The generator for cosmetic effects.
Random& CosmeticRng();
// Seeds the gameplay generator with `seed` and the cosmetic one with a value derived from it.
void SeedRandom(std::uint64_t seed);
// Back to the state of a fresh process (SeedRandom(0)); called when a new application run starts.
void ResetRandom();
}
