// The game's scenes, in the build's order: the consent gate, "Main" with its managers, the battle
// scene "Game Mixed" and the island of the island event.
#pragma once

namespace Korvane::Content
{
inline constexpr const char* ConsentScene = "Consent";
void RegisterScenes();
void BuildConsentScene();
void BuildMainScene();
void BuildBattleScene();
}
