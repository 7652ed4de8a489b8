// The home screen's lives counter has a button of its own that opens the lives popup; with full
// lives there is nothing to buy and the button is away.
#include <unistd.h>

#include "framework/ui/UIManager.h"
#include "game/meta/HomeMenu.h"
#include "game/profile/UserData.h"
#include "tests/game/fresh_game.h"
#include "tools/playtest/driver/Driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

using namespace Korvane;

namespace
{
class HomeLivesButton : public Testing::FreshGame
{
protected:
    void TearDown() override
    {
        ExpectNoErrorLines();
        FreshGame::TearDown();
    }
    HomeMenu* OpenHome(int lives)
    {
        UIManager::I()->CloseAll("HomeMenu", true);
        UIManager::I()->Close("GameplayMenu", true);
        UserData::SetLives(lives);
        UserData::I()->SetLevelMax(3);
        UserData::I()->SetLevelIndex(3);
        // The closed screen goes at the end of the frame; the new one comes after it.
        Run("wait 0.1");
        auto home = UIManager::I()->Open<HomeMenu>("HomeMenu");
        Run("wait 0.3");
        return home;
    }
    static bool Pressable(const nlohmann::json& screen, const std::string& name)
    {
        for (auto& button : screen["buttons"])
            if (button["path"].get<std::string>().ends_with("/" + name) && button["enabled"].get<bool>())
                return true;
        return false;
    }
};
}

TEST_F(HomeLivesButton, TheCounterButtonOpensTheLivesPopupUnlessLivesAreFull)
{
    auto home = OpenHome(3);
    ASSERT_TRUE(home && home->LivesPopup);
    EXPECT_FALSE(home->LivesPopup->ActiveSelf());
    if (auto shots = std::getenv("KORVANE_SHOTS"))
        Run("shot " + std::string(shots) + "/home-lives-en.png");
    Run("tap LivesButton");
    Run("wait 0.3");
    EXPECT_TRUE(home->LivesPopup->ActiveSelf());
    EXPECT_FALSE(Pressable(Run("screen"), "LivesButton")) << "the popup covers the counter";

    home = OpenHome(5);
    EXPECT_FALSE(Pressable(Run("screen"), "LivesButton")) << "full lives leave nothing to buy";
}
