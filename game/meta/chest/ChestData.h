// A chest kind's timing: when it was last opened by video and how many premium video openings
// today.
#pragma once

#include "engine/base/DateTime.h"

namespace Korvane
{
enum class ChestType
{
    Normal = 0,
    Premium = 1,
};

enum class RewardType
{
    Gem = 0,
    Triple = 1,
    Homing = 2,
    Guided = 3,
};

struct ChestData
{
    Engine::DateTime lastOpenTime;
    int dailyOpenCount = 0;
};
}
