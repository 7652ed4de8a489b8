// One day of the login bonus popup: its reward (coins, or for a value of 0 or less the bundle of a
// premium ticket and one of each special torpedo) and its look: claimable, claimed, or still
// ahead. Pressing the claimable day claims it.
#pragma once

#include "game/Prelude.h"

namespace Engine
{
class Button;
class CanvasGroup;
class Label;
}

namespace Korvane
{
class DailyBonusController;

class DailyBonusItem : public Component
{
public:
    // Set by the template: the day (0 to 6) and its reward.
    int Index = 0;
    int Value = 0;
    Ref<Engine::Label> ValueLable;
    Ref<SceneObject> Icon;
    Ref<SceneObject> Unlocked;
    Ref<SceneObject> FocusFrame;
    Ref<SceneObject> ClearFrame;
    Ref<Engine::CanvasGroup> IconGroup;

    void UpdateValue();
    void OnClaim();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<Engine::Button> _btn;
    Ref<DailyBonusController> _controller;
};
}
