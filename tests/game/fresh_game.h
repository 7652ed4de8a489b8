// A fresh game past the consent popup, played through the test driver as a new player would: each
// test has a data folder of its own, named after the test and the process, and removed after it.
#pragma once

#include "engine/base/DateTime.h"
#include "framework/ui/BaseUIView.h"
#include "framework/ui/UIManager.h"
#include "game/profile/UserData.h"
#include "tools/playtest/driver/Driver.h"
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace Testing
{
class FreshGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 (std::string(test->test_suite_name()) + "_" + test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        Start();
        Run("wait 1");
        Run("tap AcceptButton");
        Run("wait 4");
    }
    void TearDown() override
    {
        driver.reset();
        std::filesystem::remove_all(folder);
    }
    // Starts the game (again) on the test's data folder, as a new launch.
    void Start()
    {
        driver.reset();
        Host::HeadlessOptions options;
        options.dataFolder = folder.string();
        options.language = language;
        options.now = now;
        driver = std::make_unique<Playtest::Driver>(options);
    }
    // Quits as a player would and starts the game again on the same data, the wall clock going on
    // from where it stood. The caller waits for the screen it expects next.
    void Relaunch()
    {
        now = Engine::DateTime(driver->Host().Clock().UtcTicks(), Engine::DateTimeKind::Utc).ToString("o");
        driver->Quit();
        Start();
        Run("wait 1");
    }
    // Every error line of the run so far, for tests whose game must log none.
    void ExpectNoErrorLines()
    {
        auto errors = Run("state")["errors"];
        EXPECT_TRUE(errors.empty()) << errors.dump();
    }
    // Runs a driver command that must succeed.
    nlohmann::json Run(const std::string& line)
    {
        auto answer = driver->Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
        return answer;
    }
    // Closes and destroys every open view, as a screen opened afresh expects.
    static void CloseEveryView()
    {
        auto* views = Marrowkit::UIManager::I().Get();
        for (auto* view : views->GetAllOpenedViews())
            views->Close(view, true);
    }
    static bool ViewShown(const char* identifier) { return Marrowkit::UIManager::I()->IsSpecificViewShown(identifier); }
    template <class T>
    static T* View(const char* identifier)
    {
        Marrowkit::BaseUIView* view = nullptr;
        Marrowkit::UIManager::I()->IsSpecificViewShown(identifier, view);
        return dynamic_cast<T*>(view);
    }
    // Starts the stage at level index `index` by the home screen's Play button, as a profile that
    // far on would, and lets it run `settle` seconds.
    void PlayStage(int index, double settle = 3)
    {
        auto* views = Marrowkit::UIManager::I().Get();
        views->CloseAll("HomeMenu", true);
        views->Close("GameplayMenu", true);
        Korvane::UserData::I()->SetLevelMax(index);
        Korvane::UserData::I()->SetLevelIndex(index);
        views->Open("HomeMenu");
        Run("wait 0.5");
        Run("tap PlayButton");
        Run("wait " + std::to_string(settle));
    }
    // Writes the picture `prefix` + `name` + the language when KORVANE_SHOTS names a folder.
    void Shot(const std::string& name, const std::string& prefix = "")
    {
        if (auto shots = std::getenv("KORVANE_SHOTS"))
            Run("shot " + std::string(shots) + "/" + prefix + name + "-" + language + ".png");
    }

    // Set before SetUp to play in another language, or to start on another day.
    std::string language = "en";
    std::string now = Host::HeadlessOptions().now;
    std::filesystem::path folder;
    std::unique_ptr<Playtest::Driver> driver;
};

// Any of these fixtures on a device set to Japanese.
template <class Fixture>
class InJapanese : public Fixture
{
protected:
    void SetUp() override
    {
        this->language = "ja";
        Fixture::SetUp();
    }
};

// A fresh game whose stages are played to their end: the player tops the week's board, so no climb
// popup covers the win screen, and the run must log no error.
class StageGame : public FreshGame
{
protected:
    void SetUp() override
    {
        FreshGame::SetUp();
        Korvane::UserData::SetUserRanking(1);
    }
    void TearDown() override
    {
        ExpectNoErrorLines();
        FreshGame::TearDown();
    }
};
}
