// A test button on the chest screen that opens a chest at once, with no ticket, video or
// cooldown. The screen it belongs to is the controller; any screen with Cheat(int kind) will do
// (0 the standard chest, 1 the premium one), so the button is written once for the chest screen
// and for the tests' stand-in.
#pragma once

#include "engine/ui/Button.h"
#include "game/Prelude.h"
#include "game/meta/chest/ChestData.h"

namespace Korvane
{
class TreasureBoxMenu;

template <class Controller = TreasureBoxMenu>
class CheatChestBoxButton : public Component
{
public:
    // Set by the template.
    Ref<Controller> controller;
    bool IsNormal = true;

protected:
    void OnCreate() override
    {
        auto button = GetComponent<Engine::Button>();
        if (!button)
            return;
        button->onClick.Subscribe(this, [this] {
            if (controller)
                controller->Cheat(static_cast<int>(IsNormal ? ChestType::Normal : ChestType::Premium));
        });
    }
};
}
