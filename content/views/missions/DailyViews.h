// The home screen's two daily panels: the daily missions list with its all-done reward popup, and
// the seven-day login bonus. Each is wired onto its home feature button and carries its popups
// over the whole home screen. The mission catalogue is the table tables/missions.json.
#pragma once

#include "content/kit/Kit.h"
#include "engine/platform/Application.h"
#include "game/Prelude.h"
#include "game/meta/missions/MissionData.h"

#include <memory>
#include <string>

namespace Engine
{
class Button;
}

namespace Korvane
{
class HomeMenu;
}

namespace Korvane::Content
{
// A catalogue from the table's text with each name in `language`. Throws std::runtime_error for a
// malformed table: not JSON, fewer than five rows, a key that is not a lowercase GUID, a target
// below 1 or a name missing in one of the five languages.
std::shared_ptr<const MissionScriptableObject> ParseMissionCatalogue(const std::string& text,
                                                                     Engine::Application::SystemLanguage language);
// The catalogue asset in the device's language.
std::shared_ptr<const MissionScriptableObject> LoadMissionCatalogue();

void WireMissionsButton(Engine::Button& button, HomeMenu& home);
void WireLoginBonusButton(Engine::Button& button, HomeMenu& home);

namespace Daily
{
// A first-time pointer: a bobbing hand under `place` and one short line beside it; inactive.
SceneObject& Pointer(SceneObject& parent, const std::string& name, const std::string& line, const Kit::Place& place,
                     Vector2 lineOffset);
// A red dot at the top right of a feature button; inactive.
SceneObject& Badge(SceneObject& button);
// A dimmed popup with a card, inactive; returns the card and sets `popup` to the popup itself.
SceneObject& Popup(SceneObject& parent, const std::string& name, Vector2 size, Engine::Button** close,
                   SceneObject*& popup);
// The countdown line under a popup's title: white prefix, cyan clock, in every language's font.
Engine::Label& TimerLine(SceneObject& parent, const Kit::Place& place);
// The home screen's coin counter, where paid coins fly.
SceneObject* CoinCounter(HomeMenu& home);
}
}
