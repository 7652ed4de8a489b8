// The treasure chest screen's template with its 3D chest, the home screen's chest button, and the
// tutorial pointer (a bobbing hand with one short line) that the home features share.
#pragma once

#include "content/kit/Kit.h"
#include "game/Prelude.h"

namespace Korvane
{
class HomeMenu;
}

namespace Korvane::Content
{
void RegisterChestViews();
Ref<SceneObject> BuildTreasureBoxMenu();
// The chest model: a body and a lid hinged at the back, opened by its clip "Take 001".
Ref<SceneObject> BuildTreasureChest();
// Lights the home screen's chest button with a badge while a chest can be opened, and opens the
// chest screen.
void WireChestsButton(Engine::Button& button, HomeMenu& home);
// A bobbing hand pointing at `at` in its parent, with its line at `lineAt` from the pointer;
// inactive.
SceneObject& Pointer(SceneObject& parent, const std::string& name, const std::string& line, Vector2 at,
                     Vector2 anchor = {0.5f, 0.5f}, Vector2 lineAt = {0, 175});
}
