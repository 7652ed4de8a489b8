// The game's tuning numbers: torpedo damage and upgrade cost curves, and for each level template
// its torpedo allowance, reward and the hull points, speed and return fire of each enemy ship.
// The numbers themselves are a table under assets/, read by the content.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane
{
struct EnemyData
{
    int HP = 1000;
    float Speed = 0;
    // "Whether enemy can attack or not"
    bool CanAttack = false;
};

struct LevelData
{
    std::string Name;
    // "Required torpedoes number"
    int TorpedorLimit = 0;
    std::int64_t Reward = 200;
    std::int64_t Ticket = 1;
    std::vector<EnemyData> Enemies;
};

struct MasterData
{
    // "Base torpedoes damage"
    int BaseDamage = 500;
    // "Increased damage for each upgrade"
    int DamagePerLevel = 50;
    // "Base upgrade cost"
    int BaseCost = 500;
    // "Increased cost for each upgrade"
    int CostPerLevel = 25;
    // "Hide or show ammo type and HP bar"
    bool HideUI = false;
    std::vector<LevelData> Level;
};
}
