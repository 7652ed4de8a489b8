/*
 * Advances two sequences of hints from events of the running battle. TutorialUi is a chain of
 * subscriptions: a handler drops its own, swaps the hints and begins to wait for the next event,
 * in the order shot, enemy count, camera yaw, zoom ratio, shot. AmmoTutorial moves on through its
 * public Step methods and one timer, and the hint now visible serves as its state. Both check the
 * profile's level index in OnEnable and stay hidden on other stages.
 */
#include "game/combat/screens/StageTutorials.h"

#include "engine/tween/Tweens.h"
#include "game/Shown.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/stage/LevelController.h"
#include "game/combat/torpedo/PlayerController.h"
#include "game/profile/UserData.h"

namespace Korvane
{
void TutorialUi::ShowHint(ETutorialState state, bool shown)
{
    // The enum value doubles as the list index: Fire (3) picks the fourth hint, while Complete
    // (1000) lies beyond a list of four and shows nothing.
    auto index = static_cast<std::size_t>(state);
    if (index < _tutorialGroup.size())
        Show(_tutorialGroup[index], shown);
}

void TutorialUi::OnEnable()
{
    if (auto manager = GameManager::I())
    {
        _playerController = Ref<PlayerController>(manager->PlayerController());
        _levelController = Ref<LevelController>(manager->LevelController());
        _cameraController = Ref<CameraController>(manager->CameraController());
    }
    for (auto& hint : _tutorialGroup)
        Show(hint, false);
    auto user = UserData::I();
    if (user && user->LevelIndex() == 0 && UserData::GetGameMode() == 0)
    {
        State = ETutorialState::DestroyAllBattleships;
        ShowHint(State, true);
        if (_playerController)
            _shotSub = _playerController->OnShot.Subscribe(this, [this] { OnFirstShot(); });
    }
}

void TutorialUi::OnDisable()
{
    if (_playerController)
    {
        _playerController->OnShot.Unsubscribe(_shotSub);
        _playerController->OnShot.Unsubscribe(_lastShotSub);
    }
    if (_levelController)
        _levelController->OnEnemyRemainCountChanged.Unsubscribe(_remainSub);
    if (_cameraController)
        _cameraController->OnZoomRatioChanged.Unsubscribe(_zoomSub);
}

void TutorialUi::OnFirstShot()
{
    if (_playerController)
        _playerController->OnShot.Unsubscribe(_shotSub);
    // The enemy count is listened to only after the first shot, so a change announced earlier
    // cannot skip the opening hint. The handler ignores both arguments: any change counts as a
    // sinking.
    if (_levelController)
        _remainSub =
            _levelController->OnEnemyRemainCountChanged.Subscribe(this, [this](int, bool) { OnFirstSinking(); });
    ShowHint(ETutorialState::DestroyAllBattleships, false);
}

void TutorialUi::OnFirstSinking()
{
    State = ETutorialState::Move;
    if (_levelController)
        _levelController->OnEnemyRemainCountChanged.Unsubscribe(_remainSub);
    ShowHint(State, true);
    StartRoutine(CRWaitForTurn(this));
}

Routine TutorialUi::CRWaitForTurn(TutorialUi* self)
{
    for (;;)
    {
        auto manager = GameManager::I();
        if (auto rig = manager ? manager->CameraController() : nullptr)
        {
            // The yaw is polled once per frame and must lie within 90 to 100 degrees, ends
            // included: 95 ends the wait, 89 or 101 continues it.
            float yaw = rig->Transform().LocalEulerAngles().y;
            if (yaw >= 90 && yaw <= 100)
                break;
        }
        co_await NextFrame();
    }
    self->ShowHint(ETutorialState::Move, false);
    self->StartZoom();
}

void TutorialUi::StartZoom()
{
    State = ETutorialState::Zoom;
    ShowHint(State, true);
    // Fetched again because GameManager::OnStart opens the first stage's screen before it sets the
    // camera controller, so the reference taken in OnEnable can be empty.
    if (auto manager = GameManager::I())
        _cameraController = Ref<CameraController>(manager->CameraController());
    if (_cameraController)
        _zoomSub = _cameraController->OnZoomRatioChanged.Subscribe(this, [this](float ratio) { OnZoom(ratio); });
}

void TutorialUi::OnZoom(float ratio)
{
    // The rig's current ratio replaces the one the event carried whenever a rig is available. A
    // ratio of 0.79 keeps the hint, 0.8 moves on to firing.
    if (auto manager = GameManager::I())
        if (manager->CameraController())
            ratio = manager->CameraController()->GetZoomRatio();
    if (ratio < 0.8f)
        return;
    if (_cameraController)
        _cameraController->OnZoomRatioChanged.Unsubscribe(_zoomSub);
    ShowHint(ETutorialState::Zoom, false);
    State = ETutorialState::Fire;
    ShowHint(State, true);
    // Subscribed only at this step, so shots fired while turning or zooming do not complete the
    // tutorial.
    if (_playerController)
        _lastShotSub = _playerController->OnShot.Subscribe(this, [this] { OnLastShot(); });
}

void TutorialUi::OnLastShot()
{
    if (_playerController)
        _playerController->OnShot.Unsubscribe(_lastShotSub);
    ShowHint(ETutorialState::Fire, false);
    State = ETutorialState::Complete;
}

void AmmoTutorial::OnEnable()
{
    auto user = UserData::I();
    if (!user || user->LevelIndex() != UserData::GetUnlockAmmoLevel() || user->HomingAmmo() <= 0 || !Tut1)
        return;
    // Drawn beside this overlay rather than inside it, so it sits over the slot it points at.
    if (auto parent = Owner().Parent())
    {
        // The parent is set before the sibling index, because the index counts among the children
        // of that parent.
        Tut1->SetParent(parent, false);
        Tut1->SetSiblingIndex(Owner().SiblingIndex());
    }
    Tut1->SetActive(true);
}

void AmmoTutorial::Step1()
{
    // Acts only while its own hint is visible, so a repeated call, or one on a stage without this
    // tutorial, changes nothing. Step2 and Step4 are guarded in the same way.
    if (!Shown(Tut1))
        return;
    Show(Tut1, false);
    Show(Tut2, true);
}

void AmmoTutorial::Step2()
{
    if (!Shown(Tut2))
        return;
    Show(Tut2, false);
    Show(Tut11, true);
    _timer.Kill();
    // The ammunition index is read when the 1.5 seconds are over, not when the step begins; an
    // index of 0 at that moment does not lead on to Step3.
    _timer = Tweens::Sequence(*this).AppendInterval(1.5f).AppendCallback([this] {
        auto manager = GameManager::I();
        auto controller = manager ? manager->PlayerController() : nullptr;
        if (controller && controller->AmmoIdx() != 0)
            Step3();
    });
}

void AmmoTutorial::Step3()
{
    // Tut11 stays up for another half second, so Tut3 appears about 2 seconds after Step2 when its
    // timer leads here.
    _timer = Tweens::Sequence(*this).AppendInterval(0.5f).AppendCallback([this] {
        Show(Tut11, false);
        Show(Tut3, true);
    });
}

void AmmoTutorial::Step4()
{
    if (Shown(Tut3))
        Show(Tut3, false);
}
}
