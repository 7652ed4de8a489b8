/*
 * Turns a level index into a template in two steps: PickRealIndex chooses a real index, and
 * GetNextLevel records it in UserData::RealIndex before looking it up. Above 49 the choice can be
 * a random draw, so a second call may give another level.
 */
#include "game/combat/stage/LevelRorationAsset.h"

#include "engine/base/Random.h"
#include "game/profile/UserData.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

namespace Korvane
{
namespace
{
int RandomOf(std::span<const int> list)
{
    return list[Engine::Rng().Range(0, static_cast<int>(list.size()))];
}

bool Contains(std::span<const int> list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Redraws until the value is not excluded; high itself can be drawn. The exclusions must leave at
// least one value in the range, or the loop would not end.
int UniformExcept(int low, int high, std::span<const int> excluded)
{
    int drawn;
    do
        drawn = Engine::Rng().Range(low, high + 1);
    while (Contains(excluded, drawn));
    return drawn;
}

constexpr std::array<int, 4> Hard{14, 24, 34, 44};
constexpr std::array<int, 8> HardAndHarder{14, 24, 34, 44, 19, 29, 39, 49};
constexpr std::array<int, 11> Fixed{59, 64, 69, 74, 79, 84, 89, 94, 99, 104, 109};
constexpr std::array<int, 6> EvenHardest{60, 58, 56, 54, 52, 50};
constexpr std::array<int, 5> OddHardest{59, 57, 55, 53, 51};
constexpr std::array<int, 19> AllHard{14, 24, 34, 44, 19, 29, 39, 49, 59, 57, 55, 53, 51, 60, 58, 56, 54, 52, 50};
}

int LevelRorationAsset::PickRealIndex(int i)
{
    // Zero or less repeats the recorded choice instead of drawing again.
    if (i <= 0)
        return UserData::RealIndex;
    if (i <= 49)
        return i;
    if (i <= 58)
        return (i + 1) % 10 == 5 ? RandomOf(Hard) : UniformExcept(14, 48, HardAndHarder);
    // The position in Fixed gives the template: 59 plays 50, 64 plays 51, 109 plays 60. This test
    // must come before the modulo rules, which 59 and 64 would also match.
    if (auto fixed = std::find(Fixed.begin(), Fixed.end(), i); fixed != Fixed.end())
        return 50 + static_cast<int>(fixed - Fixed.begin());
    if ((i + 1) % 10 == 0)
        return RandomOf(EvenHardest);
    if ((i + 1) % 10 == 5)
        return RandomOf(OddHardest);
    return UniformExcept(30, 48, AllHard);
}

const Template& LevelRorationAsset::GetNextLevel(int levelIndex, int, int) const
{
    if (levelIndex == 0)
        return tutprial_level;
    int real = PickRealIndex(levelIndex);
    UserData::RealIndex = real;
    if (real < 0 || real >= static_cast<int>(levels.size()))
        throw std::out_of_range("the level table has no template " + std::to_string(real));
    return levels[real];
}
}
