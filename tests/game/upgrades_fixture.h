// A fresh game past the consent popup, for the upgrade tests: it opens a screen at a chosen
// stage and presses through the pointer.
#pragma once

#include "framework/ui/UIManager.h"
#include "game/profile/UserData.h"
#include "tools/playtest/driver/Driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

class UpgradeGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("upgrades_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                  std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        Host::HeadlessOptions options;
        options.dataFolder = folder.string();
        driver = std::make_unique<Playtest::Driver>(options);
        Run("wait 1");
        Run("tap AcceptButton");
        Run("wait 4");
    }
    void TearDown() override
    {
        driver.reset();
        std::filesystem::remove_all(folder);
    }
    nlohmann::json Run(const std::string& line)
    {
        auto answer = driver->Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
        return answer;
    }
    // The screen opened afresh with the given stage reached.
    template <class T>
    T* Open(const char* identifier, int levelMax)
    {
        using namespace Korvane;
        UIManager::I()->CloseAll("", true);
        UIManager::I()->DestroyAllViewCanDestroy();
        Run("wait 0.1");
        UserData::I()->SetLevelMax(levelMax);
        UserData::I()->SetLevelIndex(levelMax);
        UIManager::I()->Open(identifier);
        Run("wait 0.5");
        BaseUIView* view = nullptr;
        UIManager::I()->IsSpecificViewShown(identifier, view);
        return dynamic_cast<T*>(view);
    }

    std::filesystem::path folder;
    std::unique_ptr<Playtest::Driver> driver;
};
