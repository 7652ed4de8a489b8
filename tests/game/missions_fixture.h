// A fresh game past the consent popup, for the daily missions and login bonus tests: it opens the
// home screen at a chosen stage, moves the wall clock, and quits and starts again on the same data
// folder with the clock where it was.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/storage/Preferences.h"
#include "framework/ui/UIManager.h"
#include "game/meta/HomeMenu.h"
#include "game/profile/UserData.h"
#include "tools/playtest/driver/Driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

class DailyGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("daily_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                  std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        Start();
        Run("tap AcceptButton");
        Run("wait 4");
    }
    void TearDown() override
    {
        driver.reset();
        std::filesystem::remove_all(folder);
    }
    void Start()
    {
        Host::HeadlessOptions options;
        options.dataFolder = folder.string();
        options.language = language;
        options.now = now;
        driver = std::make_unique<Playtest::Driver>(options);
        Run("wait 1");
    }
    // Quits as a player would and starts again where the clock stood.
    void Restart()
    {
        now = Engine::DateTime(driver->Host().Clock().UtcTicks(), Engine::DateTimeKind::Utc).ToString("o");
        driver->Quit();
        driver.reset();
        Start();
        Run("wait 3");
    }
    nlohmann::json Run(const std::string& line)
    {
        auto answer = driver->Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
        return answer;
    }
    bool Tap(const std::string& path) { return driver->Execute("tap " + path).value("ok", false); }
    // Whether a visible button whose path ends in `name` takes a press: interactable and not covered.
    bool Pressable(const std::string& name)
    {
        const auto screen = Run("screen");
        for (auto& button : screen["buttons"])
        {
            const auto path = button["path"].get<std::string>();
            if (path.size() >= name.size() + 1 &&
                path.compare(path.size() - name.size() - 1, std::string::npos, "/" + name) == 0)
                return button["enabled"].get<bool>();
        }
        return false;
    }
    // The home screen opened afresh at the given stage.
    Korvane::HomeMenu* OpenHome(int level)
    {
        using namespace Korvane;
        UIManager::I()->CloseAll("HomeMenu", true);
        UIManager::I()->DestroyAllViewCanDestroy();
        Run("wait 0.1");
        UserData::I()->SetLevelMax(level);
        UserData::I()->SetLevelIndex(level);
        auto* home = UIManager::I()->Open<HomeMenu>("HomeMenu");
        Run("wait 0.5");
        return home;
    }
    // The wall clock moved by hours, the game left in the background meanwhile.
    void Away(double hours) { Run("away " + std::to_string(hours * 3600)); }
    static std::string Pref(const std::string& key) { return Engine::Preferences::GetString(key, ""); }
    static int Int(const std::string& key) { return Engine::Preferences::GetInt(key, 0); }

    std::string language = "en";
    std::string now = "2026-01-05T12:00:00Z";
    std::filesystem::path folder;
    std::unique_ptr<Playtest::Driver> driver;
};
