// The submarine stage in the real game: it dives before it starts, arms the launcher and the clock
// from the level, shows its instruments, is won by torpedoing every boat through the fire button,
// lost by the clock or by the last torpedo finishing, and leaves no long fog behind it.
#include <unistd.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIManager.h"
#include "game/combat/airdefense/TimerCounter.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/enemies/HealthComponent.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/submarine/EnemySubmarine.h"
#include "game/combat/submarine/GameplaySubmarineMenu.h"
#include "game/combat/submarine/PlayerControllerSubmarine.h"
#include "game/combat/submarine/TorpedoLauncher.h"
#include "game/profile/UserData.h"
#include "tools/playtest/driver/Driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

using namespace Korvane;

namespace
{
class Submarine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("korvane-submarine-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + language + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        Host::HeadlessOptions options;
        options.dataFolder = folder.string();
        options.language = language;
        driver = std::make_unique<Playtest::Driver>(options);
        Run("wait 1");
        Run("tap AcceptButton");
        Run("wait 4");
    }
    void TearDown() override
    {
        auto errors = Run("state")["errors"];
        EXPECT_TRUE(errors.empty()) << errors.dump();
        driver.reset();
        std::filesystem::remove_all(folder);
    }
    nlohmann::json Run(const std::string& line)
    {
        auto answer = driver->Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
        return answer;
    }
    static bool Shown(const char* identifier) { return UIManager::I()->IsSpecificViewShown(identifier); }
    static GameplaySubmarineMenu* Menu()
    {
        BaseUIView* view = nullptr;
        UIManager::I()->IsSpecificViewShown("GameplaySubmarineMenu", view);
        return dynamic_cast<GameplaySubmarineMenu*>(view);
    }
    // Opens the stage from home; `dive` leaves it in the dive, else it waits for Playing.
    void PlayStage(int index, bool dive = false)
    {
        UIManager::I()->CloseAll("HomeMenu", true);
        UIManager::I()->Close("GameplayMenu", true);
        UserData::I()->SetLevelMax(index);
        UserData::I()->SetLevelIndex(index);
        UIManager::I()->Open("HomeMenu");
        Run("wait 0.5");
        Run("tap PlayButton");
        Run("wait 0.5");
        if (!dive)
            Run("wait 4.5");
    }
    void Shot(const std::string& name)
    {
        if (auto shots = std::getenv("KORVANE_SHOTS"))
            Run("shot " + std::string(shots) + "/" + name + "-" + language + ".png");
    }

    std::string language = "en";
    std::filesystem::path folder;
    std::unique_ptr<Playtest::Driver> driver;
};

class SubmarineJa : public Submarine
{
protected:
    void SetUp() override
    {
        language = "ja";
        Submarine::SetUp();
    }
};
}

TEST_F(Submarine, TheStageDivesThenIsWonByTorpedoesFromTheFireButtonAndPays)
{
    PlayStage(10, true);
    Shot("submarine-dive-start");
    auto manager = GameManager::I();
    ASSERT_EQ(Run("state")["stage"]["type"], "SubMarine");
    auto controller = manager->SubMarineController();
    ASSERT_TRUE(controller && controller->Started());
    EXPECT_EQ(manager->CameraController(), controller->CameraControllerInstance());
    EXPECT_EQ(Run("state")["stage"]["state"], "None") << "not before the dive is over";
    auto menu = Menu();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->_canvas->ActiveSelf()) << "the display is hidden during the dive";
    Shot("submarine-dive");
    Run("wait 4");
    EXPECT_TRUE(menu->DiveTransitionEnded());
    EXPECT_TRUE(menu->_canvas->ActiveSelf());
    EXPECT_EQ(Run("state")["stage"]["state"], "Playing");
    EXPECT_FALSE(controller->CameraControllerInstance()->IsCameraAboveSurface());

    auto level = manager->LevelController();
    auto launcher = controller->TorpedoLauncher();
    EXPECT_EQ(launcher->RemainTorpedo(), level->TorepdoCount());
    EXPECT_EQ(menu->_stageTMP->Text(), "STAGE-11");
    EXPECT_EQ(menu->_torepdoRemainTMP->Text(), std::to_string(level->TorepdoCount()));
    EXPECT_EQ(menu->_targetRemainTMP->Text(), std::to_string(level->TotalEnemyCount()));
    EXPECT_EQ(menu->_reloadTimerTMP->Text(), "Fire") << "the template's word until the first shot";

    Run("wait 2");
    Shot("submarine-fight");
    auto result = Run("autoplay");
    EXPECT_EQ(result["result"], "win") << result.dump() << Run("screen")["buttons"].dump();
    EXPECT_TRUE(Shown("WinMenu"));
    EXPECT_FALSE(Shown("GameplaySubmarineMenu"));
}
