// The flow manager: the start-up sequence, the moves between the home screen and the battle
// scene under a fade, the pre-stage screens, the resume after a continue, the island scene, the
// font for the device's language, and the clock that brings lives back.
#pragma once

#include "framework/core/SingletonMono.h"
#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

#include <functional>
#include <memory>

namespace Engine
{
class FontAsset;
}

namespace Korvane
{
class MainManager : public SingletonMono<MainManager>, public IUpdatable
{
public:
    using Font = std::shared_ptr<const Engine::FontAsset>;
    // Set by the scene.
    Font FontJP, FontEN, FontPor, FontCNS, FontCNT;

    void StartGame();
    void ShowAmmunitation();
    void ShowMap();
    void ChangeGameMode(std::function<void()> onFadedIn);
    void ReloadGameScene(std::function<void()> onFadedIn);
    void BackToHome(std::function<void()> onFadedIn);
    void ResumeGameScene(int ammo);
    void ShowIsland();
    void HideIsland();
    Font GetFont() const;
    void RegisterAndLoadSave();

    static Routine CRStartGame();
    static Routine CRShowAmmunitation();
    static Routine CRShowMap();
    static Routine CRChangeGameMode(std::function<void()> onFadedIn);
    static Routine CRReloadGameScene(std::function<void()> onFadedIn);
    static Routine CRBackToHome(std::function<void()> onFadedIn);
    static Routine CRResumeGameScene(int ammo);

    static constexpr const char* BattleScene = "Game Mixed";
    static constexpr const char* IslandScene = "Island";

    void OnUpdate() override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;

private:
    static Routine CRStart(MainManager* self);
    void SetIslandShown(bool shown);

    float _timer = 0;
    float _minuteTimer = 0;
};
}
