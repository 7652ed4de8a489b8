// The instruments of the bonus stage's screen: the stage, the seconds left, the bullets left and
// the coins taken out of all of them. It reads the stage each frame, and gives the coin counter a
// little kick whenever a coin is taken.
#pragma once

#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

namespace Engine
{
class Label;
}

namespace Korvane
{
class BonusStageReadout : public Component, public IUpdatable
{
public:
    // Set by the template.
    Ref<Engine::Label> _stageTMP;
    Ref<Engine::Label> _timerRemainTMP;
    Ref<Engine::Label> _bulletRemainTMP;
    Ref<Engine::Label> _coinTakenTMP;
    // Kicked when a coin is taken.
    Ref<SceneObject> _coinIcon;

    void OnUpdate() override;
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _taken = -1;
};
}
