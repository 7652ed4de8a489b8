// The campaign's level templates as rows of assets/tables/levels.json: each row gives the stage
// type and the ships, each ship a class and a looped course about a point at a bearing and range
// from the player. A template builds the level's root with its LevelController and the ships
// below it; the ships read their hull, speed and return fire from the balance row of the level
// when they are made.
#pragma once

#include "content/world/EnemyShips.h"
#include "engine/animation/SplinePath.h"
#include "game/combat/stage/LevelController.h"
#include "game/combat/stage/LevelRorationAsset.h"

#include <memory>
#include <vector>

namespace Korvane::Content
{
struct ShipRow
{
    EnemyShipClass type = EnemyShipClass::Destroyer;
    float bearing = 0; // degrees, 0 dead ahead along +z, 90 to starboard
    float range = 200;
    float course = 90; // the leg against the line of sight; 90 is broadside
    float leg = 0;     // length of the loop's straight legs; 0 keeps the ship still
    float width = 0;   // how far apart the two legs run
};

// An aircraft of an air-defence stage: it circles a point at a bearing and range from the player,
// at a height, on a loop of the given radius (0 holds it still).
struct AircraftRow
{
    float bearing = 0;
    float range = 250;
    float height = 60;
    float radius = 60;
};

// A formation of coins of a bonus stage, centred at a bearing, range and height from the player:
// "row" (level, across the line of sight), "arc" (a smile), "ring" (upright, facing the player)
// or "column". `size` is its width (a ring's diameter); `drift` sways it sideways by that much.
struct CoinRow
{
    std::string shape = "row";
    float bearing = 0;
    float range = 160;
    float height = 30;
    int count = 5;
    float size = 40;
    float drift = 0;
};

// An enemy submarine: it cruises back and forth across a point at a bearing and range from the
// player, at a depth below the surface, along a leg of the given length (0 holds it still).
struct SubmarineRow
{
    float bearing = 0;
    float range = 180;
    float depth = 25;
    float course = 90; // the leg against the line of sight; 90 is broadside
    float leg = 0;
};

struct LevelRow
{
    LevelController::GamePlayType type = LevelController::GamePlayType::Torpedo;
    std::vector<ShipRow> ships;
    // Air defence: seconds on the clock, the gun's stock (-1 unlimited), missiles, and the aircraft.
    float timer = 0;
    int machineGun = -1;
    int missiles = 0;
    std::vector<AircraftRow> aircraft;
    // Bonus: the coin formations (with the timer and the gun above).
    std::vector<CoinRow> coins;
    // Submarine: the torpedo stock and the enemy boats (the clock as above).
    int torpedoes = 0;
    std::vector<SubmarineRow> submarines;
};

struct LevelTable
{
    LevelRow tutorial;
    std::vector<LevelRow> levels;
};

// Throws with the row at fault when the table is not what it should be.
LevelTable ParseLevelTable(const std::string& json);
const LevelTable& Levels();

// Where a ship of the row starts and the loop it sails, in the level's space.
Vector3 ShipPosition(const ShipRow& row);
Engine::SplinePath ShipCourse(const ShipRow& row);
Engine::SplinePath FlightPath(const AircraftRow& row);
// An aircraft of the stage, its hull and speed from the balance row of the level as `id`.
Engine::Ref<Engine::SceneObject> BuildStageAircraft(const AircraftRow& row, int id);
Engine::SplinePath SubmarineCourse(const SubmarineRow& row);
// An enemy submarine of the stage, its hull and speed from the balance row of the level as `id`.
Engine::Ref<Engine::SceneObject> BuildStageSubmarine(const SubmarineRow& row, int id);

// One enemy ship of a level: the model under a "Wreck" pivot that the two wreck motions move, a
// box hull tagged "Enemy", its path, its guns with their shells, the warning light and the smoke.
Engine::Ref<Engine::SceneObject> BuildStageShip(const ShipRow& row, int id);
// Where the coins of a formation hang, in the level's space.
std::vector<Vector3> CoinPlaces(const CoinRow& row);
Engine::Ref<Engine::SceneObject> BuildLevel(const LevelRow& row);

// The level table of the battle scene, its templates made from the rows.
std::shared_ptr<const LevelRorationAsset> MakeLevelRotation();
}
