// The fresh game for the chest and wheel tests: the home screen at a chosen
// stage, taps through the pointer, a calendar clock to move, and a restart on the same data
// folder that carries the clock on.
#pragma once

#include "engine/base/DateTime.h"
#include "framework/ui/UIManager.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"
#include "tests/game/fresh_game.h"
#include "tools/playtest/driver/Driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

class ChestGame : public Testing::FreshGame
{
protected:
    // Starts the game on the test's data folder on the given day and lets it settle.
    void Boot(const std::string& day)
    {
        now = day;
        Start();
        Run("wait 1");
    }
    // Quits as a player would and starts again where the clock stood.
    void Restart()
    {
        Relaunch();
        Run("wait 4");
    }
    bool Tap(const std::string& path) { return driver->Execute("tap " + path).value("ok", false); }
    // Whether a visible button whose path ends so can take a press (it is interactable and
    // nothing covers it).
    bool Pressable(const std::string& suffix)
    {
        const auto screen = Run("screen");
        for (auto& button : screen["buttons"])
        {
            const std::string path = button["path"];
            if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
                return button["enabled"];
        }
        return false;
    }
    // Moves the calendar on without running the game.
    void Later(double seconds) { driver->Host().Clock().Advance(seconds); }
    // The home screen afresh, with the given stage reached, the stage behind it gone.
    void Home(int level)
    {
        using namespace Korvane;
        for (auto* view : UIManager::I()->GetAllOpenedViews())
            UIManager::I()->Close(view, true);
        Run("wait 0.1");
        UserData::I()->SetLevelMax(level);
        UserData::I()->SetLevelIndex(level);
        // A player this far has long met the upgrade screen.
        UserData::SetTutorialAmmo(1);
        MainManager::I()->StartRoutine(MainManager::CRBackToHome(nullptr));
        Run("wait 2");
    }
};
