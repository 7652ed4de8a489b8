// The lose screen: it ends the win streak, leaves the battle scene, shows what the stage would
// have paid and how many ships were left, and sends the player home, or back to the island event,
// which a lost stage fails.
#pragma once

#include "framework/ui/BaseUIView.h"
#include "game/Prelude.h"

#include <vector>

namespace Engine
{
class Button;
class Label;
}

namespace Korvane
{
class LoseMenu : public BaseUIView
{
public:
    // Set by the template.
    std::vector<Ref<Engine::Label>> _stageLevelTMP;
    Ref<Engine::Label> _rewardTMP;
    std::vector<Ref<Engine::Label>> _enemyRemainingCountTMP;
    Ref<Engine::Button> _retryButton;
    int _reward = 0;

    void OnOpen() override;
    void OnRetry();

protected:
    void OnCreate() override;
};
}
