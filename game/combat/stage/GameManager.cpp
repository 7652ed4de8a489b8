/*
 * Carries one stage from loading to its result screen. OnCreate loads the level, and OnStart then
 * reads its type to open a screen, switch on the matching controller and take over its camera.
 * CurState moves from None to Playing at once on the first torpedo stage, and through a waiting
 * coroutine on air-defence and submarine stages. Win and Lose leave Playing exactly once, close
 * the battle screen, restore the time scale and save; a win does so after a delay.
 */
#include "game/combat/stage/GameManager.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/storage/Preferences.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/UIManager.h"
#include "game/combat/airdefense/PlayerControllerAirDefense.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/stage/StageLook.h"
#include "game/combat/submarine/GameplaySubmarineMenu.h"
#include "game/combat/submarine/PlayerControllerSubmarine.h"
#include "game/combat/torpedo/PlayerController.h"
#include "game/profile/AdsController.h"
#include "game/profile/AudioController.h"
#include "game/profile/GAController.h"
#include "game/profile/UserData.h"

namespace Korvane
{
const char* ToString(EGameState state)
{
    switch (state)
    {
    case EGameState::None:
        return "None";
    case EGameState::Playing:
        return "Playing";
    case EGameState::Win:
        return "Win";
    case EGameState::Lose:
        return "Lose";
    }
    // Reached only by a value outside the enumeration, for example one cast from a number.
    return "None";
}

const char* GameManager::ScreenOf(LevelController::GamePlayType type)
{
    switch (type)
    {
    case LevelController::GamePlayType::AirDefense:
        return "GameplayAirDefenseMenu";
    case LevelController::GamePlayType::SubMarine:
        return "GameplaySubmarineMenu";
    case LevelController::GamePlayType::Bonus:
        return "GameplayBonusMenu";
    // Torpedo stages fall here too. OnStart, CRWin and Lose share this mapping, so the name closed
    // at the end has to be the name the battle screen was opened under.
    default:
        return "GameplayMenu";
    }
}

Ref<SceneObject> GameManager::Spawn(const Template& build, const Vector3& position, const Quaternion& rotation)
{
    auto manager = I();
    if (!manager)
        return Instantiate(build, position, rotation);
    // Creating the object under the manager places it in the manager's scene; detaching it then
    // leaves it a root there, no longer tied to the manager's own object.
    auto made = Instantiate(build, position, rotation, &manager->Owner());
    if (made)
        made->SetParent(nullptr, true);
    return made;
}

void GameManager::SetActiveCameraController(Korvane::CameraController* controller)
{
    _cameraController = Ref<Korvane::CameraController>(controller);
}

void GameManager::OnCreate()
{
    // The base class goes first because LoadLevel reaches Spawn, which looks this manager up
    // through I().
    SingletonMono::OnCreate();
    LoadLevel();
    if (auto audio = AudioController::Instance())
        audio->SetBGM(true);
}

void GameManager::LoadLevel()
{
    int i = UserData::I()->LevelIndex();
    // In the editor a level already present is adopted as it is. The early return also skips the
    // stage look, the ammunition gift and the start reports, and _nextLevelType keeps its value.
    if (Engine::Application::IsEditor())
        if (auto existing = Owner().GetScene().RootCount() ? FindObjectOfType<Korvane::LevelController>() : nullptr)
        {
            _levelController = existing;
            return;
        }
    StageLook::Apply(*this, i);

    if (i == UserData::GetUnlockAmmoLevel() && Engine::Preferences::GetInt("BONUS_AMMO", 0) == 0 &&
        UserData::GetGameMode() == 0)
    {
        // The flag is stored before the ammunition is added, so replaying this level finds 1 and
        // gives nothing more. A player with no homing torpedoes leaves with 2. This runs in
        // OnCreate, ahead of the screen opened in OnStart, so AmmoTutorial can find the homing
        // stock it requires.
        Engine::Preferences::SetInt("BONUS_AMMO", 1);
        Engine::Preferences::Save();
        auto user = UserData::I();
        user->SetHomingAmmo(user->HomingAmmo() + 2);
        user->SetGuidedAmmo(user->GuidedAmmo() + 1);
        if (UserData::GetTestMode() <= 0)
            user->SetSpreadAmmo(user->SpreadAmmo() + 1);
        user->SetTripleAmmo(user->TripleAmmo() + 1);
    }

    // _nextLevelType goes into the profile only in CRWin, so a lost stage leaves the stored level
    // type as it was.
    auto& level = _levelRorationAsset->GetNextLevel(i, UserData::I()->LevelType(), _nextLevelType);
    // The level joins the battle scene and goes with it.
    auto root = Spawn(level, Vector3(0), Quaternion(1, 0, 0, 0));
    // Stays empty when the template's root has no LevelController, and OnStart then returns
    // without opening a screen.
    _levelController = root->GetComponent<Korvane::LevelController>();

    // This has to follow the spawn, since the stage type is known only from the level itself.
    // OnDestroy restores the range.
    if (_levelController && _levelController->GameType() == LevelController::GamePlayType::SubMarine)
        StageLook::SetFogRange(0, 3000);

    // Level indices start at 0 and reported stages at 1: index 4 is sent as Stage5, while index 0
    // is sent as the Stage1 tutorial.
    if (i < 1)
        GAController::Instance()->Report("Stage1:WholeProgress:Tutorial:Start");
    else
        GAController::Instance()->Report(fmt::format("Stage{}:WholeProgress:Level:Start", i + 1));
    if (i == 0)
        if (auto ads = AdsController::I())
            ads->ReportFirebaseEvent("tutorial_begin");
}

void GameManager::OnStart()
{
    if (!_levelController)
        return;
    auto views = UIManager::I();
    int i = UserData::I()->LevelIndex();
    switch (_levelController->GameType())
    {
    case LevelController::GamePlayType::Torpedo:
        // Later torpedo stages stop at the loadout menu with CurState still None. The first stage
        // skips that menu and plays at once; its torpedo number is set before LoadoutChanged, so a
        // controller reading it there sees 999.
        if (i != 0)
            views->Open("LoadoutMenu");
        else
        {
            UserData::TornadoNumber = 999;
            if (_playerController)
                _playerController->LoadoutChanged();
            views->Open("GameplayMenu");
            CurState.SetValue(EGameState::Playing);
        }
        if (_playerController)
        {
            _playerController->Owner().SetActive(true);
            _cameraController = Ref<Korvane::CameraController>(_playerController->CameraControllerInstance());
        }
        break;
    case LevelController::GamePlayType::AirDefense:
        views->Open(ScreenOf(_levelController->GameType()));
        if (_airDefenseController)
        {
            _airDefenseController->Owner().SetActive(true);
            _cameraController = Ref<Korvane::CameraController>(_airDefenseController->CameraControllerInstance());
            // Playing is not set here: the coroutine does that once both the controller and the
            // screen are ready.
            StartRoutine(CRStartAirDefense(this));
        }
        break;
    case LevelController::GamePlayType::Bonus:
        // The bonus level brings its own rules and borrows the air-defence rig, whose rules stay off.
        views->Open(ScreenOf(_levelController->GameType()));
        if (_airDefenseController)
        {
            // Disabled before its object is activated; in the opposite order the component would
            // be enabled when the object wakes.
            _airDefenseController->SetEnabled(false);
            _airDefenseController->Owner().SetActive(true);
            _cameraController = Ref<Korvane::CameraController>(_airDefenseController->CameraControllerInstance());
        }
        break;
    case LevelController::GamePlayType::SubMarine:
        views->Open(ScreenOf(_levelController->GameType()));
        if (_subMarineController)
        {
            _subMarineController->Owner().SetActive(true);
            _cameraController = Ref<Korvane::CameraController>(_subMarineController->CameraControllerInstance());
            StartRoutine(CRStartSubmarine(this));
        }
        break;
    default:
        views->Open(ScreenOf(_levelController->GameType()));
        break;
    }
}

// The submarine stage begins once the dive is over and its screen has faded in.
Routine GameManager::CRStartSubmarine(GameManager* self)
{
    // Filled in by IsSpecificViewShown. It lives in the coroutine frame, so the lambda's reference
    // to it remains valid across co_await.
    BaseUIView* view = nullptr;
    auto ready = [self, &view] {
        if (!UIManager::I()->IsSpecificViewShown(ScreenOf(LevelController::GamePlayType::SubMarine), view))
            return false;
        auto menu = dynamic_cast<GameplaySubmarineMenu*>(view);
        return self->_subMarineController->Started() && menu && menu->DiveTransitionEnded();
    };
    // The controller is tested first because ready() dereferences it. If it disappears during the
    // wait, the loop ends and the state is left alone.
    while (self->_subMarineController && !ready())
        co_await NextFrame();
    if (self->_subMarineController && self->CurState.Value() == EGameState::None)
        self->CurState.SetValue(EGameState::Playing);
}

// The stage begins once its screen is up and its controller has armed the weapons.
Routine GameManager::CRStartAirDefense(GameManager* self)
{
    BaseUIView* view = nullptr;
    while (!(self->_airDefenseController && self->_airDefenseController->Started() &&
             UIManager::I()->IsSpecificViewShown(ScreenOf(LevelController::GamePlayType::AirDefense), view)))
    {
        if (!self->_airDefenseController)
            co_return;
        co_await NextFrame();
    }
    // Only None may become Playing, so a state that has moved on during the wait is not
    // overwritten.
    if (self->CurState.Value() == EGameState::None)
        self->CurState.SetValue(EGameState::Playing);
}

void GameManager::OnDestroy()
{
    StageLook::RestoreFogRange();
    SingletonMono::OnDestroy();
}

void GameManager::Win()
{
    // A second call, or a win reported after a loss, ends here because the state has already left
    // Playing.
    if (CurState.Value() != EGameState::Playing)
        return;
    if (UserData::I()->LevelIndex() == 0)
        if (auto ads = AdsController::I())
            ads->ReportFirebaseEvent("tutorial_end");
    // The rating is worked out before the state changes, so listeners to CurState already find the
    // new value.
    if (_playerController)
        UserData::Rating = _playerController->CalculateRating();
    CurState.SetValue(EGameState::Win);
    // Hosted here: a stage left during the wait takes the rest of the sequence with it.
    StartRoutine(CRWin(this));
}

Routine GameManager::CRWin(GameManager* self)
{
    // Counted in real time, so a pause that sets the time scale to 0 does not hold the result
    // back.
    co_await WaitRealtime(2.0f);
    auto views = UIManager::I();
    auto type = self->_levelController ? self->_levelController->GameType() : LevelController::GamePlayType::Torpedo;
    views->Close(ScreenOf(type), true);
    // A pause can have stopped time meanwhile; the result screen never opens frozen.
    Engine::Time::SetTimeScale(1);
    views->Open("WinMenu");
    // Stored before the save, so that the save includes the next level type.
    UserData::I()->SetLevelType(self->_nextLevelType);
    SaveManager::I()->Save(true);
    if (auto audio = AudioController::Instance())
        audio->SetBGM(false);
}

void GameManager::Lose()
{
    if (CurState.Value() != EGameState::Playing)
        return;
    // The state changes before the screen closes, so a Win or Lose call triggered by the closing
    // is ignored. Unlike a win, the result screen follows without a wait.
    CurState.SetValue(EGameState::Lose);
    auto views = UIManager::I();
    auto type = _levelController ? _levelController->GameType() : LevelController::GamePlayType::Torpedo;
    views->Close(ScreenOf(type), true);
    Engine::Time::SetTimeScale(1);
    views->Open("LoseMenu");
    SaveManager::I()->Save(true);
    if (auto audio = AudioController::Instance())
        audio->SetBGM(false);
}
}
