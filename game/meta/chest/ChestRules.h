// The rules the chest screen and the home screen's chest button share: how long a kind still
// cools down after its last video opening, whether it can be opened now, and what a chest holds.
// A roll draws a coin amount and two items (gems or one of the three special torpedo stocks); the
// odds below are the ones the drop-rate tabs state.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/base/TimeSpan.h"
#include "game/meta/chest/ChestData.h"

namespace Korvane::ChestRules
{
inline constexpr int PREMIUM_DAILY_LIMIT = 2;

// Zero once `cooldown` has passed since the kind's last video opening.
Engine::TimeSpan RemainingCooldown(const ChestData& data, Engine::DateTime utcNow, Engine::TimeSpan cooldown);
bool CanOpen(ChestType kind, const ChestData& data, Engine::DateTime utcNow, Engine::TimeSpan cooldown);

// One chest's contents.
struct Roll
{
    int coin = 0;
    RewardType typeA = RewardType::Gem;
    int a = 0;
    RewardType typeB = RewardType::Gem;
    int b = 0;
};

// One item-kind draw: a quarter gems, the rest split in thirds between the torpedo kinds.
RewardType RandomReward(Engine::Random& random);
int RollCoins(Engine::Random& random);
// The amount of an item of the given kind: torpedoes 1 (2 in a premium chest); gems by a fresh draw.
int RollAmount(ChestType chest, RewardType type, Engine::Random& random);
Roll RollChest(ChestType chest, Engine::Random& random);
}
