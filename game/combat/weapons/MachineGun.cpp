/*
 * Each update settles the heat, reads the pointer, fires if the gun is ready and then runs the
 * cooldown down; the physics step moves the bullets. Heat is kept in GameManager, so without one
 * it reads as zero and writes are dropped. Bullets are counted twice: _bulletRemain falls at the
 * shot, _activeBulletRemain in the callback handed to the pool's Step.
 */
#include "game/combat/weapons/MachineGun.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/stage/GameManager.h"

#include <algorithm>

using namespace Korvane;

namespace
{
bool StagePlaying()
{
    // Without a manager the stage counts as not playing, so Fire refuses.
    auto manager = GameManager::I();
    return manager && manager->CurState.Value() == EGameState::Playing;
}

bool BonusStage()
{
    auto manager = GameManager::I();
    auto level = manager ? manager->LevelController() : nullptr;
    return level && level->GameType() == LevelController::GamePlayType::Bonus;
}

float Heat()
{
    auto manager = GameManager::I();
    return manager ? manager->HeatLevel() : 0;
}

void SetHeat(float heat)
{
    if (auto manager = GameManager::I())
        manager->SetHeatLevel(heat);
}

// The primary pointer: the left button, or the first finger.
bool PointerWentDown()
{
    if (Input::GetMouseButtonDown(Input::LeftButton))
        return true;
    auto& touches = Input::AllTouches();
    return !touches.empty() && touches.front().phase == TouchPhase::Began;
}

bool PointerWentUp()
{
    if (Input::GetMouseButtonUp(Input::LeftButton))
        return true;
    auto& touches = Input::AllTouches();
    // A canceled touch counts as a release; otherwise an interrupted finger would leave the gun
    // firing.
    return !touches.empty() &&
           (touches.front().phase == TouchPhase::Ended || touches.front().phase == TouchPhase::Canceled);
}
}

void MachineGun::SetMachineGUnCapacity(int capacity)
{
    // Unlimited gets no special handling in Fire: it is counted down like any other number.
    if (capacity == -1)
        capacity = Unlimited;
    bulletCapacity = capacity;
    _bulletRemain = capacity;
    _activeBulletRemain = capacity;
}

void MachineGun::TryFiringMachineGun()
{
    if (_cooldown <= 0 && _bulletRemain > 0 && !_overheat)
        Fire();
}

void MachineGun::RegisterMachineGunEvent(const Engine::Object* owner,
                                         std::function<void(int)> remainBulletChangedCallback,
                                         std::function<void()> shootCallback)
{
    if (remainBulletChangedCallback)
        onRemainBulletChanged.Subscribe(owner, std::move(remainBulletChangedCallback));
    if (shootCallback)
        onShoot.Subscribe(owner, std::move(shootCallback));
}

void MachineGun::UnregisterMachineGunEvent(const Engine::Object* owner)
{
    onRemainBulletChanged.Unsubscribe(owner);
    onShoot.Unsubscribe(owner);
}

void MachineGun::OnStart()
{
    if (auto manager = GameManager::I())
        _cameraController = Ref<CameraController>(manager->CameraController());
    // The pool does not exist before this, which is why Fire and BatchUpdateBullets test for it.
    _bulletPool = std::make_unique<ProjectileFlight<Bullet>>(PoolSize, PoolStep, bulletPrefab);
    _cooldown = 0;
    _bulletRemain = bulletCapacity;
}

void MachineGun::OnEnable()
{
    if (auto updates = UpdateManager::Instance())
        updates->Register(this, UpdateType::Update);
}

void MachineGun::OnDisable()
{
    if (auto updates = UpdateManager::Instance())
        updates->Unregister(this);
}

void MachineGun::OnUpdate()
{
    float dt = Time::DeltaTime();

    if (_firing && !_overheat)
    {
        // A bonus stage adds no heat, though heat already present still cools once firing stops.
        if (!BonusStage())
        {
            SetHeat(Heat() + dt);
            if (Heat() >= HeatLimit)
            {
                // Clearing this means a button that is merely held on does not resume after the
                // cool-down; it takes a new press.
                _firing = false;
                _overheat = true;
                if (barrel)
                    barrel->Pause();
            }
        }
    }
    else
    {
        // Heat falls by one a second, or by five when overheated: from 5 that is five seconds
        // against one.
        float heat = Heat() - (_overheat ? 5 * dt : dt);
        if (heat <= 0)
            heat = 0;
        SetHeat(heat);
        // The lock lifts at zero and not just below the limit, so an overheated gun has to cool
        // down completely.
        if (_overheat && heat <= 0)
            _overheat = false;
    }

    if (PointerWentDown())
    {
        // Set even while overheated, so a press made then and held starts firing once the lock
        // lifts.
        _firing = true;
        if (StagePlaying() && !_overheat && barrel)
            barrel->Play();
    }
    else if (PointerWentUp())
    {
        _firing = false;
        if (barrel)
            barrel->Pause();
    }

    if (!StagePlaying() && barrel && barrel->Enabled())
        barrel->SetEnabled(false);

    if ((Input::GetKey(KeyCode::J) || _firing) && _cooldown <= 0 && _bulletRemain >= 1 && !_overheat)
        Fire();

    // Runs after the shot, so the current frame already counts toward the next. With a rate of 10
    // and frames of 0.04, the 0.1 goes to 0.06, 0.02 and -0.02, and the next shot falls on the
    // third frame after.
    _cooldown -= dt;
}

void MachineGun::Fire()
{
    // Neither caller checks the stage, so it is done here, before a bullet or any cooldown is
    // spent.
    if (!StagePlaying() || !_bulletPool)
        return;
    // Falls back to the gun's own transform when no firing point is set; the heading below does
    // the same without a camera rig.
    auto from = gunPoint_1 ? gunPoint_1->transform.Position() : Transform().Position();
    auto heading = _cameraController ? _cameraController->Transform().Rotation() : Transform().Rotation();
    _bulletPool->Launch(from, heading);
    _bulletRemain -= 1;
    // The rate is in shots per second and must be above zero.
    _cooldown = 1 / fireRate;
    onRemainBulletChanged.Invoke(_bulletRemain);
    onShoot.Invoke();
    if (muzzle)
        muzzle->Play();
}

void MachineGun::OnPhysicsStep()
{
    BatchUpdateBullets(Time::FixedDeltaTime());
}

void MachineGun::BatchUpdateBullets(float dt)
{
    if (!_bulletPool)
        return;
    // The callback runs inside Step and touches a member, so it is not kept beyond this object's
    // own call.
    _bulletPool->Step(dt, bulletSpeed, bulletLifeSpan, enemyLayerMask, [this] { _activeBulletRemain -= 1; });
}
