// A stage without the battle scene: the game's managers, a level, a player ship with its camera
// rig and the battle screen opened through the view manager, all on the headless host so that
// taps go through the real pointer and pictures can be taken.
#pragma once

#include "framework/ui/UIManager.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/screens/GameplayMenu.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/stage/LevelController.h"
#include "game/combat/torpedo/PlayerController.h"
#include "game/profile/UserData.h"
#include "tools/playtest/driver/Driver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Testing
{
class BattleFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the stage at this level index. Stage 1 starts itself, as the game does: the stage
    // opens its screen before it hands over the camera rig. Any other stage is opened here.
    Korvane::GameplayMenu* StartStage(int levelIndex, int enemies = 8);
    void Run(double seconds);
    nlohmann::json Do(const std::string& command);
    // Taps the named object through the pointer, failing the test when nothing answers.
    void Tap(const std::string& path);
    bool Shown(const std::string& path) const;
    std::string TextOf(const std::string& path) const;
    // Writes a picture when KORVANE_SHOTS names a folder.
    void Shot(const std::string& name);

    Korvane::GameplayMenu* Menu() const;
    Korvane::GameManager& Manager() const { return *Korvane::GameManager::I(); }
    Korvane::PlayerController& Player() const { return *_player; }
    Korvane::LevelController& Level() const { return *_level; }
    Korvane::CameraController& Rig() const { return *_rig; }
    Korvane::UserData& User() const { return *Korvane::UserData::I(); }

    std::string _language = "en";
    std::unique_ptr<Playtest::Driver> _driver;
    Engine::Ref<Korvane::PlayerController> _player;
    Engine::Ref<Korvane::LevelController> _level;
    Engine::Ref<Korvane::CameraController> _rig;
};
}
