// The game's scenes, in the build's order: the consent gate, "Main" with its managers, the battle
// scene "Game Mixed" and the island of the island event.
#pragma once

#include <array>
#include <memory>

namespace Korvane
{
struct SkyLook;
}

namespace Korvane::Content
{
inline constexpr const char* ConsentScene = "Consent";
void RegisterScenes();
void BuildConsentScene();
void BuildMainScene();
void BuildBattleScene();

// How a scene's view departs from the stages' skies: a fog range of its own (a negative one keeps
// each look's) and the lowest the sun may stand, in degrees.
struct SkyView
{
    float fogStart = -1;
    float fogEnd = -1;
    float lowestSun = -90;
};
// The world's three skies as a scene's manager takes them, in the stages' order.
std::array<std::shared_ptr<const Korvane::SkyLook>, 3> ManagerSkies(const SkyView& view = {});
}
