// The torpedo slots of the battle screen and the bonus-ammunition screen. A slot button shows its
// count, selects its slot, and once a stage offers a rewarded refill of 3 when the slot runs dry
// (special torpedoes) or low (normal ones). The bonus screen announces the one-time gift of
// special torpedoes before stage 5.
#pragma once

#include "framework/ui/BaseUIView.h"
#include "game/Prelude.h"

namespace Engine
{
class Button;
class Label;
}

namespace Korvane
{
class SwitchAmmoButton : public Component
{
public:
    // Set by the template.
    int ID = 0;
    Ref<SceneObject> ActiveFrame, InactiveFrame;
    Ref<SceneObject> LockFrame;
    // Carries a stage-skin text style whose colours the count takes when it is not low.
    Ref<Engine::Label> RemainLable;
    Ref<SceneObject> VideoButton;

    bool Rewarded() const { return _rewarded; }
    void Refresh();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAmmoChange(int idx);
    void OnClick();
    void OnVideo();
    void StopPulse();
    bool Locked() const;

    bool _anim = false;
    bool _init = false;
    bool _active = true;
    bool _rewarded = false;
    Ref<Engine::Button> _button;
};

class UnlockAmmoText : public Component
{
public:
    // Set by the template: its text holds {0} where the stage goes.
    Ref<Engine::Label> _label;

protected:
    void OnCreate() override;
};

class BonusMenu : public BaseUIView
{
public:
    // Set by the template.
    Ref<Engine::Label> _label;
    Ref<Engine::Button> _continueButton;

protected:
    void OnCreate() override;
};
}
