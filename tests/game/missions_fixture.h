// The fresh game for the daily missions and login bonus tests: it opens the home screen at a chosen
// stage, moves the wall clock, and quits and starts again on the same data folder with the clock
// where it was.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/storage/Preferences.h"
#include "framework/ui/UIManager.h"
#include "game/meta/HomeMenu.h"
#include "game/profile/UserData.h"
#include "tests/game/fresh_game.h"
#include "tools/playtest/driver/Driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

class DailyGame : public Testing::FreshGame
{
protected:
    // Starts the game on the test's data folder and lets it settle.
    void Start()
    {
        FreshGame::Start();
        Run("wait 1");
    }
    // Quits as a player would and starts again where the clock stood.
    void Restart()
    {
        Relaunch();
        Run("wait 3");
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
};
