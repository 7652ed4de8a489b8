/*
 * Carries a shot from the chosen slot to the reload. Shoot spawns the slot's template, hands it
 * the lock volume's target, writes the count back and then starts the reload countdown or the wait
 * for the last torpedo. The slot choice and the guided camera hand-over arrive as UserData events,
 * subscribed while the component is enabled. Slots 1 to 4 are copies of UserData's counts, while
 * slot 0 is seeded from it and then counted here.
 */
#include "game/combat/torpedo/PlayerController.h"

#include "engine/core/Time.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/screens/GameplayMenu.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/targeting/TargetLockTrigger.h"
#include "game/combat/torpedo/Torpedo.h"
#include "game/profile/AudioController.h"
#include "game/profile/MissionCounters.h"
#include "game/profile/UserData.h"

namespace Korvane
{
void PlayerController::OnStart()
{
    // These counters are static and outlive the component, so they are zeroed for CalculateRating
    // to judge this stage alone.
    UserData::CritCount = 0;
    UserData::ShootCount = 0;
    if (auto manager = GameManager::I())
        _levelController = Ref<LevelController>(manager->LevelController());
    _remainTorepdo[0] = UserData::TornadoNumber + UserData::I()->NormalAmmo();
    FillSpecialSlots();
}

void PlayerController::OnEnable()
{
    // The clamp is what lets the slot arrays be indexed unchecked elsewhere: 7 becomes 4 and -1
    // becomes 0.
    UserData::OnAmmoChange.Subscribe(this, [this](int idx) { _ammoIdx = std::clamp(idx, 0, SlotCount - 1); });
    UserData::OnGuiding.Subscribe(this, [this](bool guiding) {
        // The false event is ignored here; the view comes back with OnGuidingEnd, which also
        // brings the torpedo's transform.
        if (!guiding || !MainCam)
            return;
        if (auto rig = MainCam->GetComponent<CameraController>())
            rig->SetEnabled(false);
        MainCam->SetActive(false);
    });
    UserData::OnGuidingEnd.Subscribe(this, [this](Engine::Transform* end) {
        if (!MainCam || !end)
            return;
        // The flattened position serves as a direction, so the camera turns to the bearing on
        // which the torpedo ended, seen from the world origin. Close to the origin there is no
        // usable direction and the old rotation stays.
        auto direction = end->Position();
        direction.y = 0;
        if (glm::length(direction) > 1e-4f)
            MainCam->transform.SetRotation(Space::LookRotation(direction));
        MainCam->SetActive(true);
        if (auto rig = MainCam->GetComponent<CameraController>())
            rig->SetEnabled(true);
    });
}

void PlayerController::OnDisable()
{
    UserData::OnAmmoChange.Unsubscribe(this);
    UserData::OnGuiding.Unsubscribe(this);
    UserData::OnGuidingEnd.Unsubscribe(this);
}

void PlayerController::SetGameplayMenu(GameplayMenu* menu)
{
    _gameplayMenu = Ref<GameplayMenu>(menu);
}

void PlayerController::FillSpecialSlots()
{
    auto user = UserData::I();
    _remainTorepdo[1] = user->HomingAmmo();
    _remainTorepdo[2] = user->TripleAmmo();
    _remainTorepdo[3] = user->GuidedAmmo();
    _remainTorepdo[4] = user->SpreadAmmo();
}

void PlayerController::SetRemainTorepdo(int value)
{
    // Slot 0 takes the default branch below, so its new count stays in this array and is not
    // written to UserData.
    _remainTorepdo[_ammoIdx] = value;
    auto user = UserData::I();
    switch (_ammoIdx)
    {
    case 1:
        user->SetHomingAmmo(value);
        break;
    case 2:
        user->SetTripleAmmo(value);
        break;
    case 3:
        user->SetGuidedAmmo(value);
        break;
    case 4:
        user->SetSpreadAmmo(value);
        break;
    default:
        break;
    }
}

void PlayerController::RefreshAmmo()
{
    auto user = UserData::I();
    _remainTorepdo[0] = UserData::TornadoNumber + user->NormalAmmo();
    // The extra normal torpedoes now sit in slot 0. Zeroing them keeps a second refresh from
    // adding them again: with a base of 10 and 3 extra, the first call gives 13 and the next gives
    // 10.
    user->SetNormalAmmo(0);
    // The normal slot is chosen again, except on the unlock level while homing torpedoes are in
    // stock.
    if (!(user->HomingAmmo() > 0 && user->LevelIndex() == UserData::GetUnlockAmmoLevel()))
        UserData::OnAmmoChange(0);
    FillSpecialSlots();
}

void PlayerController::LoadoutChanged()
{
    _remainTorepdo[0] = UserData::TornadoNumber;
}

void PlayerController::Refill(int value, int idx, bool isContinue)
{
    // A bad index throws here instead of writing outside the array. The value is added to what is
    // left, not put in its place.
    _remainTorepdo.at(idx) += value;
    if (isContinue)
    {
        UserData::OnContinueGame();
        UserData::OnAmmoChange(0);
    }
}

void PlayerController::Shoot()
{
    auto manager = GameManager::I();
    if (!manager || manager->CurState.Value() != EGameState::Playing || RemainTorepdo() <= 0)
        return;
    MissionCounters::Bump(MissionCounters::TorpedoFired);
    if (auto audio = AudioController::Instance())
        audio->PlaySEShoot();
    // Counted per shot, not per warhead: a triple launch adds one.
    ++UserData::ShootCount;
    auto position = Transform().Position();
    float yaw = _cameraController ? _cameraController->Transform().EulerAngles().y : 0;
    // The torpedo takes the ship's x and z but a fixed running depth, and just the camera's yaw,
    // so looking up or down does not tilt its course.
    auto shot =
        GameManager::Spawn(_torepdoPf[_ammoIdx], {position.x, _torepdoPosY, position.z}, Space::Euler(0, yaw, 0));
    // All torpedoes under the spawned object get the target, so a carrier's warheads share it.
    // With no living enemy in the volume, Target stays empty.
    if (auto lock = TargetLockTrigger::Existing())
        if (auto target = lock->GetClosestTarget())
            if (shot)
                for (auto& each : shot->GetComponentsInChildren<Torpedo>(true))
                    each->Target = Ref<SceneObject>(target);
    // Must come before the tests below, which read the count after this shot.
    SetRemainTorepdo(RemainTorepdo() - 1);
    if (RemainTorepdo() > 0)
        StartRoutine(CRReload(this));
    else if (_remainTorepdo[0] <= 0 && shot)
        StartRoutine(CRLastTorpedo(this, shot));
    UserData::RemainTornado = _remainTorepdo[0];
    OnShot();
}

Routine PlayerController::CRReload(PlayerController* self)
{
    // A negative rate becomes zero, which sends one event and ends at once. From 1.5 with frames
    // of 0.5 the listeners get 1.5, 1.0, 0.5 and 0.
    self->_reloadTimer = std::max(UserData::GetReloadRate(), 0.0f);
    self->OnReloadTimerChanged(self->_reloadTimer, self->_reloadTime);
    while (self->_reloadTimer > 0)
    {
        co_await NextFrame();
        self->_reloadTimer = std::max(self->_reloadTimer - Engine::Time::DeltaTime(), 0.0f);
        self->OnReloadTimerChanged(self->_reloadTimer, self->_reloadTime);
    }
}

Routine PlayerController::CRLastTorpedo(PlayerController* self, Ref<SceneObject> torpedo)
{
    // A torpedo ends by being deactivated, so the wait watches its active state as well as the
    // reference.
    while (torpedo && torpedo->ActiveInHierarchy())
        co_await NextFrame();
    // Enemies are counted after this delay, so a ship lost to the last hit in the meantime does
    // not end the game as a failure.
    co_await WaitSeconds(0.75f);
    if (self->_levelController && self->_levelController->EnemyRemainCount() > 0 && self->_gameplayMenu)
        self->_gameplayMenu->OnGameEnd();
}

int PlayerController::CalculateRating() const
{
    // Also keeps the division below from a zero divisor.
    if (UserData::ShootCount <= 0)
        return 1;
    // With 10 shots, 5 criticals give 50 and rate 3, 3 give 30 and rate 2, and 2 give 20 and rate
    // 1.
    double share = UserData::CritCount * 100.0 / UserData::ShootCount;
    return share >= 50 ? 3 : share >= 30 ? 2 : 1;
}
}
