/*
 * Sets the stage up once in OnStart, then watches two ways to lose: the countdown's event and, at
 * each update, the launcher's count of unfinished torpedoes. Firing goes from ShootTorpedo to the
 * launcher, whose firing event returns here to shake the camera. The launcher and the countdown
 * must be set before OnStart runs; the water, the grade camera and the camera rig are optional.
 */
#include "game/combat/submarine/PlayerControllerSubmarine.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/combat/airdefense/TimerCounter.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/effects/FogControl.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/submarine/TorpedoLauncher.h"
#include "game/profile/UserData.h"

namespace Korvane
{
namespace
{
bool Playing()
{
    auto manager = GameManager::I();
    return manager && manager->CurState.Value() == EGameState::Playing;
}
}

int PlayerControllerSubmarine::LookOf(int levelIndex)
{
    if (levelIndex >= 10 && levelIndex <= 12)
        return 0;
    if (levelIndex >= 13 && levelIndex <= 15)
        return 1;
    if (levelIndex == 16 || levelIndex == 17)
        return 2;
    return 3;
}

void PlayerControllerSubmarine::OnStart()
{
    _look = LookOf(UserData::I() ? UserData::I()->LevelIndex() : 0);
    auto look = static_cast<std::size_t>(_look);
    // An array too short for the look leaves the scene's own setting in place.
    if (Water && look < WaterMat.size())
        Water->material = WaterMat[look];
    if (Post && look < Profile.size())
        Post->grade = Profile[look];
    if (look < Fog.size())
    {
        // Only red, green and blue are taken from Fog; the haze below keeps its own alpha.
        Engine::RenderSettings::SetFogColour(Vector3(Fog[look]));
        // The haze that closes in under the surface is the same water.
        if (_cameraController && _cameraController->_camera)
            if (auto haze = _cameraController->_camera->GetComponent<UnderWaterFog>())
                haze->fogColor = Vector4(Vector3(Fog[look]), haze->fogColor.a);
    }

    if (auto manager = GameManager::I())
        _levelController = Ref<LevelController>(manager->LevelController());
    // The capacity has to be in place before OnUpdate looks at it during play, since an active
    // count of 0 loses the stage.
    if (_levelController)
    {
        _torpedoLauncher->SetTorpedoCapacity(_levelController->TorepdoCount());
        _timerCounter->SetTimer(_levelController->Timer());
    }
    _torpedoLauncher->RegisterTorpedoWeaponEvent(this, nullptr, nullptr, [this] { OnShootTorpedo(); });
    // Listening begins before the timer starts, so no report is missed.
    _timerCounter->RegisterTimerEvent(this, [this](float remain) { OnRemainTimeChanged(remain); });
    _timerCounter->StartTimer();
    if (_cameraController)
        _cameraController->AnimationDiveAtStart();
    StartRoutine(CRDive(this));
    _started = true;
}

// The tween and the wait share DiveSeconds, so the boat is hidden as it arrives. It is tested
// again after the wait because the object may be gone by then.
Routine PlayerControllerSubmarine::CRDive(PlayerControllerSubmarine* self)
{
    if (!self->_animSubmarineObject)
        co_return;
    auto& boat = self->_animSubmarineObject->transform;
    auto to = boat.LocalPosition();
    to.y = boat.Position().y - self->_animSubmaineDiveHeight;
    Tweens::MoveLocal(boat, to, DiveSeconds).SetEase(Ease::Linear);
    co_await WaitSeconds(DiveSeconds);
    if (self->_animSubmarineObject)
        self->_animSubmarineObject->SetActive(false);
}

void PlayerControllerSubmarine::OnEnable()
{
    if (auto updates = UpdateManager::Instance())
        updates->Register(this, UpdateType::Update);
}

void PlayerControllerSubmarine::OnDisable()
{
    if (auto updates = UpdateManager::Instance())
        updates->Unregister(this);
}

void PlayerControllerSubmarine::OnDestroy()
{
    // The launcher or the timer may be destroyed first, hence the tests; one that lives on must
    // not keep callbacks into this object.
    if (auto launcher = _torpedoLauncher.Get())
        launcher->UnregisterTorpedoWeaponEvent(this);
    if (auto timer = _timerCounter.Get())
        timer->UnregisterTimerEvent(this);
}

void PlayerControllerSubmarine::OnUpdate()
{
    if (!Playing())
        return;
    // This counts torpedoes that have not finished, not those still to be fired, so after the last
    // shot the stage goes on until that run ends. Playing() has already shown that the GameManager
    // exists.
    if (_torpedoLauncher->RemainActiveTorpedo() <= 0)
        GameManager::I()->Lose();
}

void PlayerControllerSubmarine::OnShootTorpedo()
{
    if (auto rig = _cameraController.Get())
        rig->LightShake();
}

void PlayerControllerSubmarine::OnRemainTimeChanged(float remainTime)
{
    if (remainTime == 0)
        if (auto manager = GameManager::I())
            manager->Lose();
}

void PlayerControllerSubmarine::ShootTorpedo()
{
    if (Playing())
        _torpedoLauncher->TryFiringTorpedo();
}
}
