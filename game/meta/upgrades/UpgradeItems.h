// The rows of the upgrade screen's two lists: one torpedo kind (AmmoItem) or one ship (ShipItem)
// each, showing its level and a bar towards the last one, an arrow while the player can pay for the
// next level, and a frame on the row the screen shows. A press on a row shows it on the screen;
// a ship row also makes that ship the one the battle uses.
#pragma once

#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

namespace Engine
{
class Button;
class Label;
class Slider;
}

namespace Korvane
{
class AmmoMenu;

class AmmoItem : public Component
{
public:
    // Set by the template.
    int _index = 0;
    int _maxLevel = 20;
    Ref<SceneObject> _selectFrame, _lockFrame, _icon, _arrow;
    Ref<Engine::Label> _levelLbl;
    Ref<Engine::Slider> _progressbar;

    Ref<Engine::Button> _btn;
    Ref<AmmoMenu> _menu;
    int _level = 0;

    void UpdateData();
    void Select();
    void Deselect();
    int CalculateCost() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
};

class ShipItem : public Component, public IUpdatable
{
public:
    // Set by the template.
    int _index = 4;
    int _maxLevel = 20;
    Ref<SceneObject> _selectFrame, _lockFrame, _icon, _arrow, _notify;
    Ref<Engine::Label> _levelLbl;
    Ref<Engine::Slider> _progressbar;

    Ref<Engine::Button> _btn;
    Ref<AmmoMenu> _menu;
    int _level = 0;

    void UpdateData();
    void OnUpdate() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
}
