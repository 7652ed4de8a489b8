// The submarine's weapon: pooled torpedoes from two tubes in turn, along the camera's heading, one
// per reload time. A torpedo runs under water until it climbs through the surface, and from then
// on runs flat just under it; each physics step one ray tests the stretch ahead of it. A hit lets
// the target's own rule make the damage critical and leaves a surface or an underwater blast.
#pragma once

#include "game/Prelude.h"
#include "game/combat/enemies/HealthComponent.h"
#include "game/combat/weapons/ProjectileFlight.h"
#include "game/profile/UpdateManager.h"

#include <memory>

namespace Korvane
{
class CameraController;
}

class TorpedoLauncher : public Engine::Component, public Korvane::IUpdatable
{
public:
    static constexpr int PoolSize = 8;
    static constexpr int PoolStep = 4;
    // How far under the surface a surfaced torpedo runs.
    static constexpr float SurfaceDraught = 0.05f;

    // Set by the scene.
    Engine::Ref<Engine::SceneObject> firingPoint_1;
    Engine::Ref<Engine::SceneObject> firingPoint_2;
    Engine::Template torpedoPrefab;
    float waterSurfaceHeight = 0;
    float torpedoSpeed = 60;
    float torpedoLifeSpan = 8;
    float reloadTime = 1.5f;
    int torpedoCapacity = 0;
    Engine::Template explodeSurfaceFx;
    Engine::Template explodeUndwerWaterFx;
    int enemyLayerMask = 0;

    Engine::Event<int> OnRemainTorpedoChanged;
    Engine::Event<float> OnTorpedoTimerChanged;
    Engine::Event<> OnFiringTorpedo;

    void SetTorpedoCapacity(int capacity);
    void TryFiringTorpedo();
    // Listeners tied to their owner; a null one is skipped. Unregistering drops the owner's.
    void RegisterTorpedoWeaponEvent(const Engine::Object* owner, std::function<void(int)> remainTorpedoChangedCallback,
                                    std::function<void(float)> timerChangedCallback,
                                    std::function<void()> firingTorpedoCallback);
    void UnregisterTorpedoWeaponEvent(const Engine::Object* owner);

    int RemainTorpedo() const { return _remainTorpedo; }
    int RemainActiveTorpedo() const { return _remainActiveTorpedo; }
    float RemainCooldown() const { return _reloadingCooldown; }
    Engine::SceneObject* CurrentFiringPoint() const { return _currentFiringPoint.Get(); }
    const GenericPool<TorpedoComp>* TorpedoPool() const { return _torpedoPool ? &_torpedoPool->Pool() : nullptr; }

    // Lays a torpedo flat on the water: just under the surface, turned only about the vertical.
    void RepositionTorpedoToMatchSurface(TorpedoComp& torpedo) const;

    void OnUpdate() override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

private:
    bool Ready() const { return _reloadingCooldown <= 0 && _remainTorpedo > 0; }
    void Fire();
    void InitilizeTorpedo(TorpedoComp& torpedo) const;
    void Impact(TorpedoComp& torpedo, const Korvane::ProjectileFlight<TorpedoComp>::Impact& impact);

    Engine::Ref<Korvane::CameraController> _cameraController;
    std::unique_ptr<Korvane::ProjectileFlight<TorpedoComp>> _torpedoPool;
    Engine::Ref<Engine::SceneObject> _currentFiringPoint;
    float _reloadingCooldown = 0;
    int _remainTorpedo = 0;
    int _remainActiveTorpedo = 0;
};
