// The enemy fleet: five classes of warship that a player tells apart by outline at 300 units, from a
// 24-unit patrol boat to a 72-unit battleship, in naval grey with a red boot-top. Each template builds the
// whole ship object, bow along local +z and waterline at y = 0:
//
//   <root>            the ship; the stage's own components go here
//     Hull            the model (bobbing on the swell)
//     Guns            Gun1, Gun2, ... at the muzzles, each inactive, each with a "MuzzleFlash" child
//     WarningLight    a red beacon at the masthead, inactive
//     EngineSmoke     smoke from each funnel, active
//     DamageSmoke     black smoke and fire on deck, inactive
//     Wake            foam along the bows and astern ("WakeFoam") and churned water ("SternFoam")
//
// Meshes are made once and shared by every ship of a class; the objects are new on every call.
#pragma once

#include <array>

#include "content/world/ShipAssembly.h"

namespace Korvane::Content
{
enum class EnemyShipClass
{
    PatrolBoat,
    Destroyer,
    Freighter,
    Cruiser,
    Battleship,
};
inline constexpr std::array<EnemyShipClass, 5> EnemyShipClasses{EnemyShipClass::PatrolBoat, EnemyShipClass::Destroyer,
                                                                EnemyShipClass::Freighter, EnemyShipClass::Cruiser,
                                                                EnemyShipClass::Battleship};

const char* EnemyShipName(EnemyShipClass type);
HullBox EnemyHullBox(EnemyShipClass type);
Engine::Ref<Engine::SceneObject> BuildEnemyShip(EnemyShipClass type);

Engine::Ref<Engine::SceneObject> BuildPatrolBoat();
Engine::Ref<Engine::SceneObject> BuildDestroyer();
Engine::Ref<Engine::SceneObject> BuildFreighter();
Engine::Ref<Engine::SceneObject> BuildCruiser();
Engine::Ref<Engine::SceneObject> BuildBattleship();
}
