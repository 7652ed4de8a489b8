// The chest's timing rules and its odds: cooldowns and the premium limit, and the rolls against
// the rates that the drop-rate popup states, over many seeded draws.
#include "game/meta/chest/ChestRules.h"
#include "game/meta/roulette/RouletteController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace Korvane;
using Engine::DateTime;
using Engine::TimeSpan;

namespace
{
// A fixed moment stands in for the clock, so the cooldown cases give the same answer whenever they
// run.
const DateTime Noon(2026, 1, 5, 12, 0, 0, Engine::DateTimeKind::Utc);
const TimeSpan TwoHours = TimeSpan::FromHours(2);

// Each observed share within five standard errors of its expected chance.
template <class Key>
void ExpectShares(const std::map<Key, int>& counts, const std::map<Key, double>& chances, int draws,
                  const std::string& what)
{
    // The counts must add up to the number of draws, so a wrong divisor from the caller shows up
    // here and does not quietly scale the shares.
    int seen = 0;
    for (const auto& [key, count] : counts)
    {
        seen += count;
        ASSERT_TRUE(chances.count(key)) << what << ": an outcome with no stated chance";
    }
    EXPECT_EQ(seen, draws);
    // Walks the expected chances, not the counts, so an outcome that was never drawn is held to
    // its chance with a share of 0.
    for (const auto& [key, chance] : chances)
    {
        const auto found = counts.find(key);
        const double share = found == counts.end() ? 0.0 : static_cast<double>(found->second) / draws;
        // The standard error of a share is the root of p(1-p)/n. For a chance of 0.31 over 200000
        // draws five of them come to about 0.0052, so shares from about 0.305 to 0.315 pass.
        const double tolerance = 5 * std::sqrt(chance * (1 - chance) / draws);
        EXPECT_NEAR(share, chance, tolerance) << what << " " << static_cast<int>(key);
    }
}
}

TEST(ChestRules, CooldownAndPremiumLimit)
{
    struct Case
    {
        const char* name;
        ChestType kind;
        TimeSpan since;
        int count;
        bool open;
        TimeSpan remaining;
    };
    // Taking this span from Noon gives DateTime::MinValue again, so the first case has a last
    // opening at the earliest date there is.
    const auto never = Noon - DateTime::MinValue();
    // Open and remaining are checked apart because they can differ: a premium chest opened twice
    // today has no cooldown left and still stays shut.
    const Case cases[] = {
        {"never opened", ChestType::Normal, never, 0, true, TimeSpan::Zero()},
        {"a second short", ChestType::Normal, TwoHours - TimeSpan::FromSeconds(1), 0, false, TimeSpan::FromSeconds(1)},
        {"at the mark", ChestType::Normal, TwoHours, 0, true, TimeSpan::Zero()},
        {"standard ignores the count", ChestType::Normal, TwoHours, 5, true, TimeSpan::Zero()},
        {"premium once today", ChestType::Premium, TwoHours, 1, true, TimeSpan::Zero()},
        {"premium twice today", ChestType::Premium, TimeSpan::FromHours(9), 2, false, TimeSpan::Zero()},
        {"premium cooling", ChestType::Premium, TimeSpan::FromMinutes(30), 0, false, TimeSpan::FromMinutes(90)},
    };
    for (const auto& c : cases)
    {
        ChestData data;
        // Each case gives the time since the last opening. Thirty minutes puts it at 11:30, so a
        // two-hour cooldown runs until 13:30 and 90 minutes remain at noon.
        data.lastOpenTime = Noon - c.since;
        data.dailyOpenCount = c.count;
        EXPECT_EQ(ChestRules::CanOpen(c.kind, data, Noon, TwoHours), c.open) << c.name;
        EXPECT_EQ(ChestRules::RemainingCooldown(data, Noon, TwoHours), c.remaining) << c.name;
    }
}

TEST(ChestRules, RollsMatchTheStatedOdds)
{
    constexpr int draws = 200000;
    // The fixed seed makes the test repeatable. One generator serves both chests, so the premium
    // rolls depend on how many numbers the standard ones used.
    Engine::Random random(20260105);
    for (ChestType chest : {ChestType::Normal, ChestType::Premium})
    {
        const bool premium = chest == ChestType::Premium;
        std::map<int, int> coins;
        std::map<RewardType, int> kinds;
        std::map<int, int> gems;
        // Gem amounts are shares of the gem items, not of the draws: a quarter of 400000 items is
        // about 100000.
        int gemItems = 0;
        for (int draw = 0; draw < draws; ++draw)
        {
            const auto roll = ChestRules::RollChest(chest, random);
            ++coins[roll.coin];
            // Both items of a roll go into one tally, so the kinds are measured over two items for
            // each draw.
            for (auto [type, amount] : {std::pair{roll.typeA, roll.a}, std::pair{roll.typeB, roll.b}})
            {
                ++kinds[type];
                if (type == RewardType::Gem)
                {
                    ++gems[amount];
                    ++gemItems;
                }
                else
                    ASSERT_EQ(amount, premium ? 2 : 1) << "torpedoes come one at a time, two in a premium chest";
            }
        }
        // The rates the drop-rate tabs state.
        ExpectShares(coins, {{50, 0.31}, {100, 0.30}, {150, 0.20}, {200, 0.10}, {500, 0.09}}, draws, "coins");
        ExpectShares(kinds,
                     {{RewardType::Gem, 0.25},
                      {RewardType::Triple, 0.255},
                      {RewardType::Homing, 0.2475},
                      {RewardType::Guided, 0.2475}},
                     2 * draws, "item kind");
        if (premium)
            ExpectShares(gems, {{30, 0.71}, {50, 0.20}, {100, 0.09}}, gemItems, "premium gems");
        else
            ExpectShares(gems, {{5, 0.51}, {10, 0.30}, {20, 0.19}}, gemItems, "standard gems");
    }
}

TEST(RouletteRules, SlotsByRunningWeight)
{
    struct Case
    {
        int r, slot;
    };
    // Tries the edges where one slot gives way to the next: 9 is still slot 0 and 10 is slot 1. A
    // value of 100 lies past the last slot and falls back to slot 0.
    for (auto c :
         {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{29, 1}, Case{30, 2}, Case{34, 2}, Case{35, 3}, Case{44, 3},
          Case{45, 4}, Case{55, 5}, Case{74, 5}, Case{75, 6}, Case{84, 6}, Case{85, 7}, Case{99, 7}, Case{100, 0}})
        EXPECT_EQ(RouletteController::SlotOf(c.r), c.slot) << c.r;
}

TEST(RouletteRules, DrawsMatchTheWeights)
{
    constexpr int draws = 200000;
    // GetRandomResultIndex takes no generator, so the engine's shared one is seeded for this test.
    Engine::SeedRandom(7);
    std::map<int, int> slots;
    for (int draw = 0; draw < draws; ++draw)
        ++slots[RouletteController::GetRandomResultIndex()];
    std::map<int, double> chances;
    for (int slot = 0; slot < 8; ++slot)
        chances[slot] = RouletteController::Weights[static_cast<std::size_t>(slot)] / 100.0;
    ExpectShares(slots, chances, draws, "slot");
    // A failed ASSERT inside ExpectShares leaves only that helper, so this line still runs.
    Engine::ResetRandom();
}
