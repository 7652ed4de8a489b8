// The island event scene's sky and fog, chosen by the player's level as a stage chooses its own,
// so that the islands lie under the sky of the stages being played.
#pragma once

#include "game/Prelude.h"
#include "game/combat/stage/StageLook.h"

#include <array>
#include <memory>

namespace Korvane
{
class IslandSceneController : public Component
{
public:
    // Set by the scene: golden morning, red sunset, clear day.
    std::array<std::shared_ptr<const SkyLook>, 3> SkyMats;
    Ref<SceneObject> Water;

    void Apply();

protected:
    // Each showing, since a stage played in between dresses the world for itself.
    void OnEnable() override { Apply(); }
};
}
