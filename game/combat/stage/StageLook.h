// Sky and fog by level index: the one home of that rule. Each level group has its sky (sun, light,
// clouds, sea colours) and its fog colour; a stage's own fog range ends with the stage.
#pragma once

#include "engine/render/DrawList.h"
#include "game/Prelude.h"

namespace Korvane
{
class GameManager;

// What a level group's sky is made of, as the scene sets it.
struct SkyLook
{
    Engine::SkyParameters sky;
    Engine::DirectionalLight sun;
    Engine::AmbientLight ambient;
    Engine::SeaParameters sea;
    float fogStart = 150;
    float fogEnd = 1500;
};

namespace StageLook
{
// 0 golden morning, 1 red sunset, 2 clear day.
int SkyIndex(int levelIndex);
const char* FogColourText(int levelIndex);
// Dresses the scene for the level index from the manager's three skies.
void Apply(const GameManager& manager, int levelIndex);
void SetFogRange(float start, float end);
// Puts back the fog range that the scene had before the stage changed it.
void RestoreFogRange();
}
}
