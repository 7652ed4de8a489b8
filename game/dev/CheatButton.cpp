/*
 * Subscribes to the button on its own object and credits the current user at each press; without a
 * button it does nothing.
 */
#include "game/dev/CheatButton.h"

#include "engine/ui/Button.h"
#include "game/profile/UserData.h"

namespace Korvane
{
void CheatButton::OnCreate()
{
    auto button = GetComponent<Engine::Button>();
    if (!button)
        return;
    button->onClick.Subscribe(this, [this] {
        auto user = UserData::I();
        if (IsCoin)
            user->AddCash(Amount, true);
        else
            user->AddGem(Amount, true);
    });
}
}
