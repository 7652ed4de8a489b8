// One row of the daily missions list: the mission's name, its progress as a bar and "n/target",
// and one of three looks: in progress, ready to claim (a button that pays 20 coins with a coin
// flight), or claimed. A ready row moves to the top of the list and a claimed one to the bottom.
#pragma once

#include "game/Prelude.h"

#include <string>

namespace Engine
{
class Button;
class Label;
class Slider;
}

namespace Korvane
{
class MIssionController;

class MissionItem : public Component
{
public:
    static constexpr int Reward = 20;

    // Set by the template.
    Ref<Engine::Label> NameLbl, ProgressLbl;
    Ref<SceneObject> Collected, Available, Unavailable;
    Ref<Engine::Button> CollectBtn;
    Ref<Engine::Slider> ProgressBar;
    Ref<SceneObject> CoinUI;
    Ref<SceneObject> targetTransform;

    // Copied from the chosen catalogue row by the controller.
    std::string Name;
    std::string Key;
    int Target = 1;
    Ref<MIssionController> Controller;

    void UpdateData();
    void OnClaim();

protected:
    void OnCreate() override;
    void OnEnable() override;
};
}
