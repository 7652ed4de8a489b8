// One quick upgrade button of the home screen's upgrade panel: it raises one torpedo kind's
// upgrade level without opening the upgrade screen, paid with coins or, once after each paid
// upgrade, with a rewarded video. The panel goes on to level 29 ("MAX LEVEL"), past the upgrade
// screen's cap.
#pragma once

#include "game/Prelude.h"

#include <string>
#include <vector>

namespace Engine
{
class Button;
class Image;
class Label;
class ParticleSystem;
}

namespace Korvane
{
class HomeMenu;

class AmmoUpgradeItem : public Component
{
public:
    // Set by the template.
    int Type = 0;
    Ref<Engine::ParticleSystem> Fx;
    Ref<Engine::Button> UpgrageBtn;
    std::vector<Ref<SceneObject>> Lock, Unlock;
    Ref<Engine::Label> CostLbl, LevelLbl;
    Ref<Engine::Image> ButtonImg;
    std::string Active, Deactive;
    Ref<SceneObject> CoinGroup, VideoGroup;
    Ref<HomeMenu> Menu;
    Ref<SceneObject> Arrow;
    Ref<SceneObject> Tutorial;
    // The label texts in the player's language; "{0}" stands for the number.
    std::string LevelFormat = "LEVEL {0}", MaxLevelText = "MAX LEVEL", FreeText = "FREE";

    static constexpr int LastLevel = 29;

    void Upgrade();
    void Process(bool report);
    void UpdateData(int value);
    int CalculateCost() const;
    // Whether the price label offers the upgrade for nothing: the normal torpedo's first level.
    bool IsFree() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
}
