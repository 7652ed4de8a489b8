// The chest screen's two test buttons of the development build: one opens a standard chest at
// once, the other a premium one. The chest screen's template adds them with one call; the
// release build gets none.
#pragma once

#include "content/kit/Kit.h"
#include "engine/platform/Application.h"
#include "game/dev/CheatChestBoxButton.h"

namespace Korvane::Content
{
template <class Menu>
void AddChestCheats(SceneObject& parent, Menu& menu)
{
    if (!Engine::Application::IsDevelopmentBuild())
        return;
    using namespace Kit;
    auto& tools = Rect(parent, "ChestCheats", Place::At({1, 0.5f}, {-90, 300}, {150, 270}));
    for (bool normal : {true, false})
    {
        auto& button = RoundButton(tools.Owner(), normal ? "CheatNormalChest" : "CheatPremiumChest", "chest",
                                   Place::Centre({130, 130}, {0, normal ? 70.0f : -70.0f}),
                                   normal ? ButtonStyle::Secondary : ButtonStyle::Primary);
        auto& cheat = button.Owner().AddComponent<CheatChestBoxButton<Menu>>();
        cheat.controller = Ref<Menu>(&menu);
        cheat.IsNormal = normal;
    }
}
}
