/*
 * Moves the game between its screens and scenes through coroutines. Methods such as StartGame
 * start the matching CR routine on this manager, and the three fading moves share CRFaded,
 * differing only in the work done behind the cover. CRStart prepares input and the save, opens the
 * home screen or the battle scene, and loads the island last. OnUpdate and OnPause share the lives
 * countdown in UserData: one runs it down during play, the other makes up for the time away.
 */
#include "game/profile/MainManager.h"

#include "game/combat/stage/GameManager.h"
#include "game/combat/torpedo/PlayerController.h"

#include "engine/base/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "framework/core/SceneUtils.h"
#include "framework/device/DeviceInfo.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/UIManager.h"
#include "game/meta/ranking/RankingTimeUtil.h"
#include "game/profile/FadeUi.h"
#include "game/profile/MissionCounters.h"
#include "game/profile/UserData.h"

namespace Korvane
{
namespace
{
// Dereferenced without a test, so a UIManager must exist before any routine here runs.
UIManager& Views()
{
    return *UIManager::I();
}

// Whole seconds counted in UTC, so a change of time zone does not shift the time away.
int UnixSeconds()
{
    auto now = Engine::DateTime::UtcNow();
    auto epoch = Engine::DateTime(1970, 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc);
    // Kept in 32 bits, as the stored value is.
    return static_cast<int>(static_cast<std::int64_t>((now - epoch).TotalSeconds()));
}

// The shared shape of the fading moves: cover, let the caller act, do the work, uncover.
Routine CRFaded(std::function<void()> onFadedIn, std::function<Routine()> work)
{
    // Held weakly: the work behind the cover may close every view, the fade among them.
    Ref<FadeUi> fade(Views().Open<FadeUi>("FadeUi"));
    if (fade)
        co_await fade->CRFadeIn();
    // When a fade is open, the caller acts only after the fade-in has finished, so its changes
    // stay hidden behind the cover.
    if (onFadedIn)
        onFadedIn();
    co_await work();
    if (fade)
        co_await fade->CRFadeOut();
}

Routine CRUnloadBattle()
{
    co_await SceneUtils::CRUnloadSceneAsync(std::string(MainManager::BattleScene));
}

Routine CRReloadBattle()
{
    co_await SceneUtils::CRUnloadSceneAsync(std::string(MainManager::BattleScene));
    co_await SceneUtils::CRLoadSceneAsync(std::string(MainManager::BattleScene), true, true);
}

Routine CRBackHomeWork()
{
    co_await CRUnloadBattle();
    Views().Open("HomeMenu");
}

// Nothing is awaited here; the co_return makes this a coroutine, so that it fits the Routine shape
// CRFaded takes.
Routine CRReopenMap()
{
    Views().Close("MapMenu", true);
    Views().Open("MapMenu");
    co_return;
}
}

void MainManager::OnStart()
{
    StartRoutine(CRStart(this));
}

void MainManager::OnEnable()
{
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Register(this, UpdateType::Update);
}

void MainManager::OnDisable()
{
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Unregister(this);
}

void MainManager::RegisterAndLoadSave()
{
    SaveManager::RegisterSaveData(*UserData::I());
    SaveManager::I()->Load(true);
}

Routine MainManager::CRStart(MainManager* self)
{
    Engine::Input::SetMultiTouchEnabled(false);
    Engine::Time::SetTargetFrameRate(60);
    // The save must be loaded before LevelIndex is read below to choose the first screen.
    self->RegisterAndLoadSave();
    Views().Open("LoadingUi");
    if (DeviceInfo::IsDevelopment())
        Views().Open("CheatUi");
    co_await NextFrame();
    auto user = UserData::I();
    // Only level 0 in mode 0 skips the home screen and goes straight into battle; level 0 in
    // another mode still opens it.
    const bool home = user->LevelIndex() != 0 || UserData::GetGameMode() != 0;
    if (home)
        Views().Open("HomeMenu");
    else
        co_await SceneUtils::CRLoadSceneAsync(std::string(BattleScene), true, true);
    co_await WaitSeconds(1);
    Views().Close("LoadingUi", true);
    // An ended week shows its result in place of the home screen, never over a running stage.
    if (home && RankingTimeUtil::IsNewRanking() == -1)
    {
        Views().Close("HomeMenu", true);
        Views().Open("RankingResultMenu");
    }
    // Started without co_await, so CRStart ends without waiting for the island.
    self->StartRoutine(SceneUtils::CRLoadSceneAsync(std::string(IslandScene), true, false));
}

Routine MainManager::CRStartGame()
{
    Views().Close("BonusMenu", true);
    Views().Close("BoostMenu", true);
    Views().Open("GameplayMenu");
    if (auto manager = GameManager::I())
    {
        manager->CurState.SetValue(EGameState::Playing);
        if (auto player = manager->PlayerController())
            player->RefreshAmmo();
    }
    co_await NextFrame();
}

Routine MainManager::CRShowAmmunitation()
{
    Views().Close("LoadoutMenu", true);
    auto user = UserData::I();
    int index = user->LevelIndex();
    bool normal = UserData::GetGameMode() == 0;
    // Levels 0 to 3 of mode 0 start at once. Level 4 of mode 0 opens BonusMenu, or starts too when
    // HIDE_BONUS_AMMO is not 0. Other cases get BoostMenu, such as level 5 in mode 0 or level 2 in
    // mode 1.
    if (index >= 0 && index <= 3 && normal)
        I()->StartRoutine(CRStartGame());
    else if (index != 4 || !normal)
        Views().Open("BoostMenu");
    else if (Engine::Preferences::GetInt("HIDE_BONUS_AMMO", 0) != 0)
        I()->StartRoutine(CRStartGame());
    else
        Views().Open("BonusMenu");
    co_await NextFrame();
}

Routine MainManager::CRShowMap()
{
    Views().Close("HomeMenu", true);
    Views().Open("MapMenu");
    co_await NextFrame();
}

Routine MainManager::CRChangeGameMode(std::function<void()> onFadedIn)
{
    co_await CRFaded(std::move(onFadedIn), CRReopenMap);
}

Routine MainManager::CRReloadGameScene(std::function<void()> onFadedIn)
{
    co_await CRFaded(std::move(onFadedIn), CRReloadBattle);
}

Routine MainManager::CRBackToHome(std::function<void()> onFadedIn)
{
    co_await CRFaded(std::move(onFadedIn), CRBackHomeWork);
}

Routine MainManager::CRResumeGameScene(int ammo)
{
    Views().Close("LoseMenu", true);
    if (auto manager = GameManager::I())
    {
        manager->CurState.SetValue(EGameState::Playing);
        if (auto player = manager->PlayerController())
            player->Refill(ammo, 0, true);
    }
    co_await NextFrame();
}

void MainManager::StartGame()
{
    StartRoutine(CRStartGame());
}

void MainManager::ShowAmmunitation()
{
    StartRoutine(CRShowAmmunitation());
}

void MainManager::ShowMap()
{
    StartRoutine(CRShowMap());
}

void MainManager::ChangeGameMode(std::function<void()> onFadedIn)
{
    StartRoutine(CRChangeGameMode(std::move(onFadedIn)));
}

void MainManager::ReloadGameScene(std::function<void()> onFadedIn)
{
    StartRoutine(CRReloadGameScene(std::move(onFadedIn)));
}

void MainManager::BackToHome(std::function<void()> onFadedIn)
{
    StartRoutine(CRBackToHome(std::move(onFadedIn)));
}

void MainManager::ResumeGameScene(int ammo)
{
    StartRoutine(CRResumeGameScene(ammo));
}

void MainManager::SetIslandShown(bool shown)
{
    // CRStart loads the island last, so a call before that finds no scene and does nothing.
    auto island = SceneManager::GetSceneByName(IslandScene);
    if (!island)
        return;
    auto roots = island->RootObjects();
    // Only the first root object is switched, so whatever should hide with the island has to sit
    // under it.
    if (!roots.empty())
        roots.front()->SetActive(shown);
}

void MainManager::ShowIsland()
{
    SetIslandShown(true);
}

void MainManager::HideIsland()
{
    SetIslandShown(false);
}

MainManager::Font MainManager::GetFont() const
{
    using Engine::Application::SystemLanguage;
    switch (UserData::GetDeviceLanguage())
    {
    case SystemLanguage::Japanese:
        return FontJP;
    case SystemLanguage::Portuguese:
        return FontPor;
    case SystemLanguage::ChineseSimplified:
        return FontCNS;
    case SystemLanguage::ChineseTraditional:
        return FontCNT;
    default:
        return FontEN;
    }
}

// ----- lives and play time -----

void MainManager::OnUpdate()
{
    float delta = Engine::Time::DeltaTime();
    _timer += delta;
    _minuteTimer += delta;
    if (_timer >= 1)
    {
        _timer = 0;
        int countdown = UserData::GetLivesCountdown() - 1;
        UserData::SetLivesCountdown(countdown);
        // The countdown also runs at full lives, where it only restarts at 900. With 4 lives and a
        // countdown of 1, the next tick gives 5 lives and 900 seconds.
        if (countdown <= 0)
        {
            int lives = UserData::GetLives();
            if (lives <= 4)
                UserData::SetLives(lives + 1);
            UserData::SetLivesCountdown(900);
        }
    }
    if (_minuteTimer >= 60)
    {
        _minuteTimer = 0;
        MissionCounters::Bump(MissionCounters::MinutePlayed);
    }
}

void MainManager::OnPause(bool paused)
{
    if (paused)
    {
        // Stored and flushed at once, because the system may end a paused app without further
        // notice.
        Engine::Preferences::SetInt("LastActiveTime", UnixSeconds());
        Engine::Preferences::Save();
        return;
    }
    int lives = UserData::GetLives();
    if (lives >= 5)
        return;
    // 32-bit arithmetic, as the stored time is.
    int elapsed = static_cast<int>(static_cast<unsigned>(UnixSeconds()) -
                                   static_cast<unsigned>(Engine::Preferences::GetInt("LastActiveTime", 0)));
    int countdown = UserData::GetLivesCountdown();
    if (elapsed < countdown)
        UserData::SetLivesCountdown(countdown - elapsed);
    else if (elapsed / 900 != 0)
    {
        // Each full 900 seconds away is worth a life, up to 5. With 2 lives and 2000 seconds away,
        // 2000 / 900 adds 2, and the remainder of 200 leaves 900 - 200 = 700 to go.
        UserData::SetLives(std::clamp(lives + elapsed / 900, 0, 5));
        UserData::SetLivesCountdown(900 - elapsed % 900);
    }
    else
    {
        // The countdown ran out in less than 900 seconds away, so one life is due and the overrun
        // shortens the next wait: 300 left and 500 away gives 300 - 500 + 900 = 700. The early
        // return above keeps lives at 4 or less here, so no clamp is needed.
        UserData::SetLives(lives + 1);
        UserData::SetLivesCountdown(countdown - elapsed + 900);
    }
}
}
