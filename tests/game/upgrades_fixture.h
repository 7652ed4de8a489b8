// A fresh game past the consent popup, for the upgrade tests: it opens a screen at a chosen
// stage and presses through the pointer.
#pragma once

#include "framework/ui/UIManager.h"
#include "game/profile/UserData.h"
#include "tests/game/fresh_game.h"
#include "tools/playtest/driver/Driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

class UpgradeGame : public Testing::FreshGame
{
protected:
    // The screen opened afresh with the given stage reached.
    template <class T>
    T* Open(const char* identifier, int levelMax)
    {
        using namespace Korvane;
        CloseEveryView();
        Run("wait 0.1");
        UserData::I()->SetLevelMax(levelMax);
        UserData::I()->SetLevelIndex(levelMax);
        UIManager::I()->Open(identifier);
        Run("wait 0.5");
        BaseUIView* view = nullptr;
        UIManager::I()->IsSpecificViewShown(identifier, view);
        return dynamic_cast<T*>(view);
    }
};
