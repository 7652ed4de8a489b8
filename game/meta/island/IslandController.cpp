/*
 * Rebuilds both layout lists index for index with Islands, giving an empty slot zero position and
 * unit scale.
 */
#include "game/meta/island/IslandController.h"

namespace Korvane
{
void IslandController::FetchData()
{
    Position.clear();
    Scale.clear();
    for (auto& island : Islands)
    {
        Position.push_back(island ? island->transform.Position() : Vector3(0));
        Scale.push_back(island ? island->transform.LocalScale() : Vector3(1));
    }
}
}
