// The level table: which template a level index plays and which balance row its enemies read.
// Past index 49 the campaign repeats its harder templates in a fixed and a drawn order.
#pragma once

#include "game/Prelude.h"

#include <vector>

namespace Korvane
{
class LevelRorationAsset
{
public:
    static constexpr int MAIN_GAMEPLAY_TYPE_COUNT = 3;
    int numberOfLevelPerType = 0;
    Template tutprial_level;
    // Templates by real index, 0 to 60.
    std::vector<Template> levels;

    // Sets UserData::RealIndex (except for index 0); the level types are not used.
    const Template& GetNextLevel(int levelIndex, int prevLevelType, int nextLevelType) const;
    // The rule alone: the real index that a level index plays (0 stays with the tutorial).
    static int PickRealIndex(int levelIndex);
};
}
