// What every torpedo upgrade shares, wherever it is bought: the price and damage curves of the
// balance data, and what a video upgrade of each kind reports (a profile counter and two design
// events) and which mission counters it raises.
#pragma once

#include "game/profile/UserData.h"

#include <array>
#include <string_view>

namespace Korvane::Upgrades
{
// The ships of the upgrade screen's second tab by id; the first is the starting ship, always owned.
constexpr int FirstShip = 4;
constexpr int LastShip = 7;

struct Kind
{
    int UserData::SaveData::*counter;
    std::string_view name;
    std::array<std::string_view, 3> missions;
};

// The kind of upgrade index 0 (normal) to 3 (guided); nullptr for any other index.
const Kind* KindOf(int type);

// Price of the next level from `level`, and damage at `level`, from the balance data.
int PriceAt(int level);
int DamageAt(int level);

// The kind's home video counter goes up by one and its two design events go out.
void ReportVideo(const Kind& kind);
}
