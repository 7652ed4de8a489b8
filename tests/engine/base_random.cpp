/*
 * Checks the seeded generator in three ways: exact outputs against known values, replay from a
 * seed or a saved state, and statistics over many draws. The seeds are fixed, so a statistical
 * bound gives the same verdict on every run. Raw 64-bit outputs come through one helper that moves
 * on the generator it is given, so what a comparison means depends on how much was drawn before
 * it. The last test uses the process-wide generators, which are shared state, and therefore seeds
 * or resets them before comparing.
 */
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Random.h"

using Engine::Random;

namespace
{
// Takes the generator by reference: two calls in a row return consecutive stretches of one
// sequence, not the same numbers twice.
std::vector<std::uint64_t> Draw(Random& random, int count)
{
    std::vector<std::uint64_t> values;
    for (int i = 0; i < count; ++i)
        values.push_back(random.NextBits());
    return values;
}

TEST(Random, MatchesTheReferenceGenerator)
{
    // splitmix64 from 0, then xoshiro256** from the state {1, 2, 3, 4}: the published first outputs.
    EXPECT_EQ(Random(0).State().Words, (std::array<std::uint64_t, 4>{0xE220A8397B1DCDAF, 0x6E789E6AA1B965F4,
                                                                     0x06C45D188009454F, 0xF88BB8A8724C81EC}));
    Random random;
    random.SetState({{1, 2, 3, 4}});
    EXPECT_EQ(Draw(random, 4), (std::vector<std::uint64_t>{11520, 0, 1509978240, 1215971899390074240}));
}

TEST(Random, ReplaysFromSeedAndState)
{
    Random a(1234), b(1234), c(1235);
    EXPECT_EQ(Draw(a, 100), Draw(b, 100));
    // a has already given 100 numbers, so this sets its second hundred against the first hundred
    // of c.
    EXPECT_NE(Draw(a, 100), Draw(c, 100));

    const auto saved = a.State();
    const float first = a.Range(0.0f, 10.0f);
    const int second = a.Range(0, 1000);
    // Range uses up the same state as the raw draws, so putting the words back repeats both
    // results, provided they are asked for in the same order.
    a.SetState(saved);
    EXPECT_EQ(a.Range(0.0f, 10.0f), first);
    EXPECT_EQ(a.Range(0, 1000), second);

    a.SetSeed(1234);
    Random fresh(1234);
    EXPECT_EQ(Draw(a, 10), Draw(fresh, 10));

    // The all-zero state would only ever give zeros.
    a.SetState({});
    EXPECT_NE(Draw(a, 4), std::vector<std::uint64_t>(4, 0));
}

TEST(Random, IntegerRangeIsUniformAndHalfOpen)
{
    Random random(7);
    std::array<int, 3> counts{};
    constexpr int draws = 30'000;
    for (int i = 0; i < draws; ++i)
    {
        const int value = random.Range(-1, 2);
        ASSERT_GE(value, -1);
        ASSERT_LT(value, 2);
        // Shifts -1, 0, 1 to the indices 0, 1, 2. The assertions above leave the test first if a
        // value would fall outside the array.
        ++counts[value + 1];
    }
    // Each bucket expects 10000 with a standard deviation of about 82.
    for (int count : counts)
        EXPECT_NEAR(count, draws / 3, 400);

    EXPECT_EQ(random.Range(5, 5), 5);
    std::set<int> reversed;
    // With the bounds swapped the first one is still included and the second still left out: 5, 4
    // and 3 appear, 2 does not.
    for (int i = 0; i < 200; ++i)
        reversed.insert(random.Range(5, 2));
    EXPECT_EQ(reversed, (std::set<int>{3, 4, 5}));

    // The width of this range, 2^32 - 1, does not fit in an int. Among so many values 100 draws
    // hardly ever repeat, so fewer than 96 different ones would point to a collapsed range.
    std::set<int> wide;
    for (int i = 0; i < 100; ++i)
        wide.insert(random.Range(INT_MIN, INT_MAX));
    EXPECT_GT(wide.size(), 95u);
    EXPECT_EQ(wide.count(INT_MAX), 0u);
}

TEST(Random, FloatRangeCoversItsClosedInterval)
{
    Random random(99);
    double sum = 0;
    // Each starts at the opposite end, so the first draws replace them.
    float low = 1, high = 0;
    constexpr int draws = 100'000;
    for (int i = 0; i < draws; ++i)
    {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        low = std::min(low, value);
        high = std::max(high, value);
        const float ranged = random.Range(-2.0f, 6.0f);
        ASSERT_GE(ranged, -2.0f);
        ASSERT_LE(ranged, 6.0f);
        sum += ranged;
    }
    // Of 100,000 draws about ten should fall within 1e-4 of either end.
    EXPECT_LT(low, 1e-4f);
    EXPECT_GT(high, 1 - 1e-4f);
    // The middle of -2 to 6 is 2. One draw deviates by about 2.3, the mean of 100,000 by about
    // 0.007, so 0.05 leaves wide room.
    EXPECT_NEAR(sum / draws, 2.0, 0.05);
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
    const float reversed = random.Range(4.0f, 1.0f);
    EXPECT_TRUE(reversed >= 1.0f && reversed <= 4.0f);
}

TEST(Random, PointsStayInsideOrOnTheirShapes)
{
    Random random(3);
    glm::vec3 sphereSum{0}, surfaceSum{0};
    for (int i = 0; i < 20'000; ++i)
    {
        const glm::vec3 inside = random.InsideUnitSphere();
        ASSERT_LE(glm::length(inside), 1.0f + 1e-6f);
        sphereSum += inside;
        const glm::vec3 on = random.OnUnitSphere();
        ASSERT_NEAR(glm::length(on), 1.0f, 1e-5f);
        surfaceSum += on;
        ASSERT_LE(glm::length(random.InsideUnitCircle()), 1.0f + 1e-6f);
    }
    // Centred: no axis is favoured.
    EXPECT_LT(glm::length(sphereSum / 20'000.0f), 0.02f);
    // Points on the surface lie farther out than points inside, so their mean scatters more and
    // gets the looser bound.
    EXPECT_LT(glm::length(surfaceSum / 20'000.0f), 0.03f);
}

TEST(Random, ProcessGeneratorsFollowOneSeed)
{
    Engine::SeedRandom(42);
    const auto gameplay = Draw(Engine::Rng(), 20);
    Engine::SeedRandom(42);
    // However much the effects draw, gameplay sees the same numbers.
    Draw(Engine::CosmeticRng(), 1000);
    EXPECT_EQ(Draw(Engine::Rng(), 20), gameplay);

    Engine::SeedRandom(42);
    // One seed feeds both generators, yet their sequences must differ.
    EXPECT_NE(Draw(Engine::CosmeticRng(), 20), gameplay);

    // Moves the generator off its start, so that the reset has something to undo.
    Draw(Engine::Rng(), 5);
    Engine::ResetRandom();
    Random fresh;
    EXPECT_EQ(Draw(Engine::Rng(), 20), Draw(fresh, 20));
    const auto cosmeticAfterReset = Draw(Engine::CosmeticRng(), 20);
    Engine::ResetRandom();
    EXPECT_EQ(Draw(Engine::CosmeticRng(), 20), cosmeticAfterReset);
}
}
