// Every screen and popup of the game, opened the way a player opens them, in each of its five
// languages and at the three shapes it is laid out for (9:16, 3:4 and 9:21). On each one no label
// may be clipped or miss a glyph, nothing to press may be smaller than a thumb (96 canvas units),
// lie off the screen or lie in the bottom 150 units, which the banner covers.
// With KORVANE_SHOTS=<folder> it also writes a picture of each.
#include "engine/core/Scene.h"
#include "framework/ui/UIManager.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"
#include "tools/playtest/driver/Driver.h"
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Korvane;

namespace
{
constexpr float ThumbUnits = 96;
constexpr float BannerUnits = 150;
constexpr float TextUnits = 30;

struct Shape
{
    const char* name;
    int width;
    int height;
};

class EveryScreen : public ::testing::Test
{
protected:
    void TearDown() override
    {
        driver.reset();
        std::filesystem::remove_all(folder);
    }
    void Start(const std::string& tongue, const Shape& shape)
    {
        driver.reset();
        language = tongue;
        size = shape;
        folder = std::filesystem::temp_directory_path() /
                 fmt::format("every_screen_{}_{}-{}", tongue, shape.name, ::getpid());
        std::filesystem::remove_all(folder);
        Host::HeadlessOptions options;
        options.dataFolder = folder.string();
        options.language = tongue;
        options.width = shape.width;
        options.height = shape.height;
        driver = std::make_unique<Playtest::Driver>(options);
        Run("wait 1");
        Run("tap AcceptButton");
        Run("wait 4");
    }
    nlohmann::json Run(const std::string& line)
    {
        auto answer = driver->Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << Where() << line << ": " << answer.dump();
        return answer;
    }
    // A press that the screen may refuse; the check that follows says what is wrong.
    void Tap(const std::string& path) { Record("tap " + path, driver->Execute("tap " + path)); }
    void Record(const std::string& what, const nlohmann::json& answer)
    {
        if (!answer.value("ok", false))
            faults.push_back(Where() + what + ": " + answer.value("error", std::string()));
    }
    std::string Where() const { return fmt::format("[{} {}] ", language, size.name); }

    // Looks at what is on screen now, as `name`.
    void Check(const std::string& name, const char* view = nullptr, bool pressable = true)
    {
        const auto screen = Run("screen");
        if (auto shots = std::getenv("KORVANE_SHOTS"))
            Run(fmt::format("shot {}/{}_{}_{}.png", shots, name, language, size.name));
        const std::string where = Where() + name + ": ";
        if (view)
        {
            auto& views = screen["views"];
            if (std::find(views.begin(), views.end(), view) == views.end())
                faults.push_back(where + "does not show " + view + " (" + views.dump() + ")");
        }
        // Pixels per canvas unit: the reference canvas just fits, the other axis grows.
        const float scale = std::min(size.width / 1080.0f, size.height / 1920.0f);
        for (auto& text : screen["texts"])
        {
            const auto label = text["path"].get<std::string>() + " \"" + text["text"].get<std::string>() + "\"";
            if (text["overflow"].get<bool>())
                faults.push_back(where + "label overflows: " + label);
            const float letters = text["size"].get<float>() / scale;
            if (letters + 0.5f < TextUnits)
                faults.push_back(where +
                                 fmt::format("text smaller than {} units: {} at {:.0f}", TextUnits, label, letters));
        }
        const float banner = size.height - BannerUnits * scale;
        int buttons = 0;
        for (auto& button : screen["buttons"])
        {
            const auto rect = button["rect"];
            const float x = rect[0], y = rect[1], w = rect[2], h = rect[3];
            const auto path = button["path"].get<std::string>();
            // A button that is off now, or covered by a popup, is still one to press later.
            buttons += button["enabled"].get<bool>();
            // Half a pixel of slack for rounding.
            if (std::min(w, h) + 0.5f < ThumbUnits * scale)
                faults.push_back(where + fmt::format("button smaller than {} units: {} {}x{}", ThumbUnits, path,
                                                     w / scale, h / scale));
            if (y + h > banner + 0.5f)
                faults.push_back(where + "button in the banner's strip: " + path);
            if (x < -0.5f || y < -0.5f || x + w > size.width + 0.5f)
                faults.push_back(where + "button off the screen: " + path);
        }
        if (buttons == 0 && pressable)
            faults.push_back(where + "nothing to press");
    }

    // The home screen built afresh, with no popup open and no stage behind it.
    void Home(int level)
    {
        for (auto* view : UIManager::I()->GetAllOpenedViews())
            UIManager::I()->Close(view, true);
        // The old screens go at the end of the frame; the new home must not meet them.
        Run("wait 0.1");
        UserData::I()->SetLevelMax(level);
        UserData::I()->SetLevelIndex(level);
        UIManager::I()->Open("HomeMenu");
        Run("wait 0.8");
    }
    // A popup or screen opened from home by its button.
    void FromHome(const std::string& button, const std::string& name, const char* view = nullptr)
    {
        Home(Level);
        Tap(button);
        Run("wait 1.2");
        Check(name, view);
    }
    // Plays from home into the stage at `index`, through the loadout and the boost.
    void Stage(int index, const std::string& name, const char* view, bool pressable = true)
    {
        Home(index);
        Tap("PlayButton");
        Run("wait 0.8");
        if (UIManager::I()->IsSpecificViewShown("LoadoutMenu"))
        {
            Check("loadout", "LoadoutMenu");
            Tap("LoadoutMenu/NormalButton");
            Run("wait 0.8");
        }
        if (UIManager::I()->IsSpecificViewShown("BoostMenu"))
        {
            Check("boost", "BoostMenu");
            Tap("BoostMenu/ContinueButton");
        }
        Run("wait 6");
        Check(name, view, pressable);
    }

    // A player this far has every feature open and has met every tutorial.
    static constexpr int Level = 30;
    std::string language;
    Shape size{};
    std::filesystem::path folder;
    std::unique_ptr<Playtest::Driver> driver;
    std::vector<std::string> faults;
};

TEST_F(EveryScreen, NoLabelOverflowsAndEverythingToPressIsLargeAndClearOfTheBanner)
{
    const Shape shapes[] = {{"9x16", 540, 960}, {"3x4", 540, 720}, {"9x21", 540, 1260}};
    for (const char* tongue : {"en", "ja", "pt", "zh-Hans", "zh-Hant"})
        for (const auto& shape : shapes)
        {
            Start(tongue, shape);
            // The first stage's screen with its tutorial line.
            Check("battle_tutorial", "GameplayMenu");
            Engine::SceneManager::UnloadScene(MainManager::BattleScene);
            UserData::SetUserRanking(1);
            UserData::SetTutorialAmmo(1);

            Home(3);
            Check("home_locked", "HomeMenu");
            Home(Level);
            Check("home", "HomeMenu");
            UserData::SetLives(2);
            FromHome("LivesButton", "lives");
            UserData::SetLives(5);
            FromHome("LoginBonusButton", "login");
            FromHome("MissionsButton", "missions");
            FromHome("RouletteButton", "wheel");
            FromHome("ChestsButton", "chests");
            FromHome("IslandButton", "island");
            FromHome("MapButton", "map", "MapMenu");
            // Once hard mode opens, its switch takes the map's title bar.
            UserData::SetHardMode(1);
            FromHome("MapButton", "map_hard", "MapMenu");
            UserData::SetHardMode(0);
            FromHome("StreakButton", "streak");
            FromHome("NavigationBar/AmmoButton", "upgrades", "AmmoMenu");
            FromHome("NavigationBar/RankingButton", "ranking", "RankingMenu");
            FromHome("NavigationBar/ChestButton", "chest_tab", "TreasureBoxMenu");

            for (const char* screen : {"WinMenu", "LoseMenu"})
            {
                Home(Level);
                UIManager::I()->Close("HomeMenu", true);
                UIManager::I()->Open(screen);
                Run("wait 1.5");
                Check(screen, screen);
            }
            Home(4);
            UIManager::I()->Open("BonusMenu");
            Run("wait 1");
            Check("bonus_ammo", "BonusMenu");

            Stage(29, "battle_torpedo", "GameplayMenu");
            Tap("PauseButton");
            Run("wait 0.6");
            Check("pause", "GameplayMenu");
            Tap("QuitButton");
            Run("wait 0.6");
            Check("pause_quit", "GameplayMenu");
            Tap("ClosePopupButton");
            Run("wait 0.6");
            for (int i = 0; i < 20; ++i)
                UserData::OnReduceHP();
            Run("wait 1");
            Check("offer", "GameplayMenu");
            // The free continue is once; the next offer asks coins or a video, and giving up
            // shows the defeat with the stage's own figures.
            Tap("ContinueFree");
            Run("wait 1.5");
            for (int i = 0; i < 20; ++i)
                UserData::OnReduceHP();
            Run("wait 1");
            Check("offer_paid", "GameplayMenu");
            Tap("ContinueCancel");
            Run("wait 1.5");
            Check("lose_stage", "LoseMenu");
            Engine::SceneManager::UnloadScene(MainManager::BattleScene);
            Stage(32, "battle_air", "GameplayAirDefenseMenu");
            Engine::SceneManager::UnloadScene(MainManager::BattleScene);
            Stage(37, "battle_submarine", "GameplaySubmarineMenu");
            Engine::SceneManager::UnloadScene(MainManager::BattleScene);
            // The bonus stage is played by tapping the sea: its screen has nothing to press.
            Stage(35, "battle_bonus", "GameplayBonusMenu", false);
            Engine::SceneManager::UnloadScene(MainManager::BattleScene);

            auto errors = Run("state")["errors"];
            EXPECT_TRUE(errors.empty()) << Where() << errors.dump();
            driver.reset();
            std::filesystem::remove_all(folder);
        }
    std::string report;
    for (auto& fault : faults)
        report += fault + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << report;
}
}
