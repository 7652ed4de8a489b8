// The islands of the island event's scene, start island first, with the place and size each one
// was laid out at, so that the event screen can raise sunk islands again on every opening.
#pragma once

#include "framework/core/SingletonComponent.h"
#include "game/Prelude.h"

#include <vector>

namespace Korvane
{
class IslandController : public SingletonComponent<IslandController>
{
public:
    // Set by the scene.
    std::vector<Ref<SceneObject>> Islands;
    std::vector<Vector3> Position;
    std::vector<Vector3> Scale;

    // Takes the islands' current world positions and local scales as their saved layout.
    void FetchData();
};
}
