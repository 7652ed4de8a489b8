// An enemy deck gun that lobs bursts of shells at the player's ship at the scene's origin. Each
// shell lands at a random point about the bow and raises UserData::OnHit there, which drives the
// battle screen's hit flash. Bursts last until the next pause; a repeating call pauses the gun.
#pragma once

#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

namespace Korvane
{
class ShipGun : public Component, public IUpdatable
{
public:
    // Set by the template.
    Template Prefab;
    Ref<SceneObject> Fx;

    void Stop();
    void OnUpdate() override;
    float Delay() const { return _delay; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    float _timer = 0;
    float _delay = 1;
};

// A turning warning beacon: its local yaw grows by Speed degrees a second.
class WarningLight : public Component, public IUpdatable
{
public:
    float Speed = 1;
    void OnUpdate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
}
