// The heavy weapon of the air-defence stage: pooled missiles from four firing points in turn,
// along the camera's heading, out of a barrel of `missilePerLoad` slots. Each shot empties the
// highest loaded slot and waits the fire interval; the shot that empties slot 0 starts the reload,
// which refills every slot while missiles remain. Missiles fly and hit like the gun's bullets.
#pragma once

#include "game/Prelude.h"
#include "game/combat/enemies/HealthComponent.h"
#include "game/combat/weapons/ProjectileFlight.h"
#include "game/profile/UpdateManager.h"

#include <memory>
#include <vector>

namespace Korvane
{
class CameraController;
}

class MissleLauncher : public Engine::Component, public Korvane::IUpdatable
{
public:
    static constexpr int PoolSize = 8;
    static constexpr int PoolStep = 4;

    // Set by the scene.
    Engine::Ref<Engine::SceneObject> firingPoint_1;
    Engine::Ref<Engine::SceneObject> firingPoint_2;
    Engine::Ref<Engine::SceneObject> firingPoint_3;
    Engine::Ref<Engine::SceneObject> firingPoint_4;
    Engine::Template missilePrefab;
    float missileSpeed = 150;
    float missileLifeSpan = 4;
    float fireInterval = 0.5f;
    float reloadTime = 3;
    int missileCapacity = 0;
    // At least 1.
    int missilePerLoad = 4;
    int enemyLayerMask = 0;

    Engine::Event<int> OnRemainMissileChanged;
    // The slots' loaded states (the launcher's own array) and the slot count.
    Engine::Event<const std::vector<bool>&, int> OnMissileBarrelStateChanged;
    Engine::Event<float> OnMissileTimerChanged;
    Engine::Event<> OnFiringMissile;

    void SetMissileCapacity(int capacity);
    void TryFiringMissile();
    // Listeners tied to their owner; a null one is skipped. Unregistering drops the owner's.
    void RegisterMissileWeaponEvent(
        const Engine::Object* owner, std::function<void(int)> remainMissileChangedCallback,
        std::function<void(const std::vector<bool>&, int)> missileBarrelStateChangedCallback,
        std::function<void(float)> timerChangedCallback, std::function<void()> firingMissileCallback);
    void UnregisterMissileWeaponEvent(const Engine::Object* owner);

    const std::vector<bool>& GetMissileBarrelState();
    int RemainMissile() const { return _remainMissile; }
    int RemainActiveMissile() const { return _remainActiveMissile; }
    float RemainCooldown() const { return std::max(_firingCooldown, _reloadingCooldown); }
    Engine::SceneObject* CurrentFiringPoint() const { return _currentFiringPoint.Get(); }
    const GenericPool<Missile>* MissilePool() const { return _missilePool ? &_missilePool->Pool() : nullptr; }

    void OnUpdate() override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

private:
    bool Ready() const { return _firingCooldown <= 0 && _reloadingCooldown <= 0 && _remainMissile > 0; }
    void Fire();
    void Load();

    Engine::Ref<Korvane::CameraController> _cameraController;
    std::unique_ptr<Korvane::ProjectileFlight<Missile>> _missilePool;
    Engine::Ref<Engine::SceneObject> _currentFiringPoint;
    float _firingCooldown = 0;
    float _reloadingCooldown = 0;
    int _remainMissile = 0;
    int _remainActiveMissile = 0;
    std::vector<int> _missileSlot;
    std::vector<bool> _missileBarrelState;
};
