/*
 * Holds the chest logic apart from screens and profile: the chest's data, the time and the random
 * source all come in as arguments. CanOpen builds on RemainingCooldown, and RollChest combines the
 * single draws into one result. Each draw advances the caller's random source.
 */
#include "game/meta/chest/ChestRules.h"

namespace Korvane::ChestRules
{
// With a cooldown of 2 hours, an opening 30 minutes ago leaves 1:30.
Engine::TimeSpan RemainingCooldown(const ChestData& data, Engine::DateTime utcNow, Engine::TimeSpan cooldown)
{
    const auto elapsed = utcNow - data.lastOpenTime;
    if (elapsed >= cooldown)
        return Engine::TimeSpan::Zero();
    return cooldown - elapsed;
}

bool CanOpen(ChestType kind, const ChestData& data, Engine::DateTime utcNow, Engine::TimeSpan cooldown)
{
    if (RemainingCooldown(data, utcNow, cooldown) > Engine::TimeSpan::Zero())
        return false;
    return kind != ChestType::Premium || data.dailyOpenCount < PREMIUM_DAILY_LIMIT;
}

RewardType RandomReward(Engine::Random& random)
{
    if (random.Value() <= 0.25f)
        return RewardType::Gem;
    // A second, separate draw, so each torpedo kind ends up with about a quarter of all items:
    // 0.75 x 0.33 is roughly 0.25.
    const float second = random.Value();
    if (second <= 0.33f)
        return RewardType::Guided;
    if (second <= 0.66f)
        return RewardType::Homing;
    return RewardType::Triple;
}

int RollCoins(Engine::Random& random)
{
    // The limits are inclusive: 30 still gives 50 coins, 31 gives 100 and 91 gives 500.
    const int r = random.Range(0, 100);
    if (r <= 30)
        return 50;
    if (r <= 60)
        return 100;
    if (r <= 80)
        return 150;
    if (r <= 90)
        return 200;
    return 500;
}

int RollAmount(ChestType chest, RewardType type, Engine::Random& random)
{
    const bool premium = chest == ChestType::Premium;
    if (type != RewardType::Gem)
        return premium ? 2 : 1;
    // A draw of 75 gives 50 gems in a premium chest and 10 in a normal one.
    const int r = random.Range(0, 100);
    if (premium)
        return r <= 70 ? 30 : r <= 90 ? 50 : 100;
    return r <= 50 ? 5 : r <= 80 ? 10 : 20;
}

Roll RollChest(ChestType chest, Engine::Random& random)
{
    // An amount depends on its kind, so the kind is drawn first. Nothing keeps the two items from
    // being the same kind.
    Roll roll;
    roll.coin = RollCoins(random);
    roll.typeA = RandomReward(random);
    roll.a = RollAmount(chest, roll.typeA, random);
    roll.typeB = RandomReward(random);
    roll.b = RollAmount(chest, roll.typeB, random);
    return roll;
}
}
