// The rapid-fire gun of the air-defence and bonus stages. It fires pooled bullets from its first
// gun point along the camera's heading while the pointer is held (or J is held, or its controller
// asks), spaced by its fire rate, out of a stock that may be unlimited. Sustained fire heats the
// stage's heat level; at the limit the gun overheats and cannot fire until it has cooled to zero.
// Heat does not rise in a bonus stage.
#pragma once

#include "game/Prelude.h"
#include "game/combat/enemies/HealthComponent.h"
#include "game/combat/weapons/ProjectileFlight.h"
#include "game/profile/UpdateManager.h"

#include <limits>
#include <memory>

namespace Engine
{
class ParticleSystem;
class TweenAnimation;
}

namespace Korvane
{
class CameraController;
}

class MachineGun : public Engine::Component, public Korvane::IUpdatable
{
public:
    static constexpr int Unlimited = std::numeric_limits<int>::max();
    static constexpr float HeatLimit = 15;
    static constexpr int PoolSize = 50;
    static constexpr int PoolStep = 50;

    // Set by the scene.
    Engine::Ref<Engine::SceneObject> gunPoint_1;
    Engine::Ref<Engine::SceneObject> gunPoint_2;
    Engine::Template bulletPrefab;
    float bulletSpeed = 300;
    float bulletLifeSpan = 2;
    float fireRate = 12;
    Engine::Ref<Engine::TweenAnimation> barrel;
    Engine::Ref<Engine::ParticleSystem> muzzle;
    int bulletCapacity = -1;
    int enemyLayerMask = 0;

    Engine::Event<int> onRemainBulletChanged;
    Engine::Event<> onShoot;

    // -1: unlimited.
    void SetMachineGUnCapacity(int capacity);
    void TryFiringMachineGun();
    // Listeners tied to their owner; a null one is skipped. Unregistering drops the owner's.
    void RegisterMachineGunEvent(const Engine::Object* owner, std::function<void(int)> remainBulletChangedCallback,
                                 std::function<void()> shootCallback);
    void UnregisterMachineGunEvent(const Engine::Object* owner);

    int RemainBullet() const { return _bulletRemain; }
    // Bullets not yet finished, fired or not: 0 or less once every bullet has flown.
    int ActiveBulletRemain() const { return _activeBulletRemain; }
    bool Firing() const { return _firing; }
    bool Overheated() const { return _overheat; }
    const GenericPool<Bullet>* BulletPool() const { return _bulletPool ? &_bulletPool->Pool() : nullptr; }

    void OnUpdate() override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

private:
    void Fire();
    void BatchUpdateBullets(float dt);

    Engine::Ref<Korvane::CameraController> _cameraController;
    std::unique_ptr<Korvane::ProjectileFlight<Bullet>> _bulletPool;
    Engine::Ref<Engine::SceneObject> _currentGunPoint;
    float _cooldown = 0;
    int _bulletRemain = 0;
    int _activeBulletRemain = 0;
    bool _firing = false;
    bool _overheat = false;
};
