// The win streak through the real game: the home meter from stage 31 on, its popups, the ready
// bonus that the next stage announces with a banner and three torpedoes flown into the normal
// slot, the bonus kept across a restart, and the streak lost with a stage.
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIManager.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/enemies/HealthComponent.h"
#include "game/combat/stage/GameManager.h"
#include "game/meta/HomeMenu.h"
#include "game/meta/roulette/RouletteController.h"
#include "game/meta/streak/SuperTornadoWarning.h"
#include "game/meta/streak/SuperTorpedoController.h"
#include "game/profile/UserData.h"
#include "tests/game/fresh_game.h"
#include "tools/playtest/driver/Driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

using namespace Korvane;

namespace
{
class StreakBonus : public Testing::StageGame
{
protected:
    // Quits as a player would and starts the game again on the same data.
    void Restart()
    {
        Start();
        Run("wait 1");
        Run("wait 4");
    }
    static SceneObject* Home()
    {
        auto view = View<BaseUIView>("HomeMenu");
        return view ? &view->Owner() : nullptr;
    }
    static bool Active(const char* path)
    {
        auto home = Home();
        auto object = home ? home->Find(path) : nullptr;
        return object && object->ActiveInHierarchy();
    }
    static SuperTorpedoController* Meter()
    {
        auto home = Home();
        auto button = home ? home->Find("StreakButton") : nullptr;
        return button ? button->GetComponent<SuperTorpedoController>().Get() : nullptr;
    }
    void OpenHome(int index)
    {
        UIManager::I()->CloseAll("HomeMenu", true);
        UIManager::I()->Close("GameplayMenu", true);
        UserData::I()->SetLevelMax(index);
        UserData::I()->SetLevelIndex(index);
        // The closed screen goes at the end of the frame; the new one comes after it.
        Run("wait 0.1");
        UIManager::I()->Open("HomeMenu");
        Run("wait 0.5");
    }
    // From home through the loadout (and the boost, where there is one) into the stage.
    void Sail()
    {
        Run("tap PlayButton");
        Run("wait 3");
        Run("tap NormalButton");
        Run("wait 1");
        if (ViewShown("BoostMenu"))
        {
            Run("tap ContinueButton");
            Run("wait 1");
        }
        ASSERT_TRUE(ViewShown("GameplayMenu"));
    }
    void WinStage()
    {
        for (auto& enemy : GameManager::I()->LevelController()->EnemyList())
            enemy->Health()->TakeDamage(HealthComponent::MaxDamagePerHit, false);
        Run("wait 3");
        ASSERT_TRUE(ViewShown("WinMenu"));
        Run("tap WinMenu/HomeButton");
        Run("wait 5");
        ASSERT_TRUE(ViewShown("HomeMenu"));
    }
    int NormalTorpedoes() { return Run("state")["stage"]["slots"][0].get<int>(); }
    // What the loadout put into the normal slot.
    static int Loaded() { return UserData::TornadoNumber + UserData::I()->NormalAmmo(); }
};

using StreakBonusJa = Testing::InJapanese<StreakBonus>;
}

TEST_F(StreakBonus, AStreakCarriedFromNineEarnsThreeTorpedoesKeepsThemOverARestartAndIsLost)
{
    UserData::SetWinStreak(9);
    // The other home panels' first-time pointers, each of which closes the rest, were seen long
    // ago.
    UserData::SetTutorialAmmo(1);
    UserData::SetTutorialRoulette(RouletteController::TutorialDone);
    UserData::SetTutorialDaily(1);
    UserData::SetTutorialMission(1);
    UserData::SetTutorialQuest(1);
    OpenHome(30);
    auto meter = Meter();
    ASSERT_TRUE(meter);
    EXPECT_EQ(meter->CountLbl->Text(), "9/10");
    EXPECT_FLOAT_EQ(meter->Frame->FillAmount(), 0.9f);
    EXPECT_FALSE(meter->Fx->Enabled());
    EXPECT_TRUE(Active("TutorialSuper")) << "the first visit points at the meter";
    EXPECT_EQ(UserData::GetTutorialSuper(), 1);
    Shot("streak-home");
    Run("tap StreakButton");
    Run("wait 0.5");
    EXPECT_TRUE(Active("StreakPopups/HelpUI"));
    EXPECT_FALSE(Active("TutorialSuper"));
    Shot("streak-help");
    Run("tap HelpUIClose");
    Run("wait 0.3");
    EXPECT_FALSE(Active("StreakPopups/HelpUI"));

    // The tenth win.
    Sail();
    Run("wait 3");
    EXPECT_EQ(NormalTorpedoes(), Loaded()) << "no bonus before ten wins";
    WinStage();
    EXPECT_EQ(UserData::GetWinStreak(), 11) << "the tenth win is announced at home and the bonus is ready";
    meter = Meter();
    EXPECT_TRUE(Active("StreakPopups/ReadyUI"));
    EXPECT_EQ(meter->CountLbl->Text(), "10/10");
    EXPECT_FLOAT_EQ(meter->Frame->FillAmount(), 1);
    EXPECT_TRUE(meter->Fx->Enabled()) << "a full meter glows";
    Run("wait 0.5");
    Shot("streak-ready");
    Run("tap ReadyUIClose");
    Run("wait 0.3");
    EXPECT_FALSE(Active("StreakPopups/ReadyUI"));

    // A restart keeps the bonus; the ready popup is not shown twice.
    Restart();
    EXPECT_EQ(UserData::GetWinStreak(), 11);
    ASSERT_TRUE(ViewShown("HomeMenu"));
    EXPECT_FALSE(Active("StreakPopups/ReadyUI"));
    EXPECT_FALSE(Active("TutorialSuper"));
    EXPECT_EQ(Meter()->CountLbl->Text(), "10/10");

    // The next stage: the banner, then three torpedoes into the normal slot.
    Sail();
    EXPECT_EQ(NormalTorpedoes(), Loaded());
    EXPECT_EQ(UserData::GetWinStreak(), 12);
    BaseUIView* hud = nullptr;
    UIManager::I()->IsSpecificViewShown("GameplayMenu", hud);
    ASSERT_TRUE(hud);
    auto banner = hud->Owner().Find("SuperTornadoWarning/Banner");
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->ActiveInHierarchy());
    Shot("streak-banner");
    Run("wait 1.1");
    Shot("streak-flight");
    EXPECT_FALSE(banner->ActiveInHierarchy());
    Run("wait 1");
    EXPECT_EQ(NormalTorpedoes(), Loaded() + 3);
    EXPECT_EQ(hud->Owner().Find("SuperTornadoWarning")->GetComponent<SuperTornadoWarning>()->Landed(), 3);

    // The stage after: the torpedoes again, without the banner.
    WinStage();
    EXPECT_EQ(UserData::GetWinStreak(), 13);
    // Past the air-defence stage that comes next.
    OpenHome(33);
    Sail();
    Run("wait 0.1");
    UIManager::I()->IsSpecificViewShown("GameplayMenu", hud);
    EXPECT_FALSE(hud->Owner().Find("SuperTornadoWarning/Banner")->ActiveInHierarchy());
    Run("wait 1");
    EXPECT_EQ(NormalTorpedoes(), Loaded() + 3);

    // Leaving the stage loses the streak; home says so once.
    Run("tap PauseButton");
    Run("wait 0.5");
    Run("tap QuitButton");
    Run("wait 0.5");
    Run("tap ConfirmButton");
    Run("wait 6");
    if (!ViewShown("HomeMenu"))
        OpenHome(UserData::I()->LevelIndex());
    EXPECT_EQ(UserData::GetWinStreak(), 0);
    EXPECT_TRUE(Active("StreakPopups/FailUI"));
    EXPECT_EQ(Meter()->CountLbl->Text(), "0/10");
    Shot("streak-lost");
    Run("tap FailUIClose");
    Run("wait 0.3");
    OpenHome(UserData::I()->LevelIndex());
    EXPECT_FALSE(Active("StreakPopups/FailUI")) << "told once";
}

TEST_F(StreakBonus, BelowStageThirtyOneTheMeterHidesAndTheBonusWaits)
{
    UserData::SetWinStreak(10);
    OpenHome(29);
    ASSERT_TRUE(Meter());
    EXPECT_FALSE(Active("StreakButton"));
    EXPECT_FALSE(Active("StreakPopups/ReadyUI"));
    EXPECT_EQ(UserData::GetWinStreak(), 10);
    EXPECT_EQ(UserData::GetTutorialSuper(), 0);

    UserData::SetWinStreak(15);
    OpenHome(40);
    EXPECT_EQ(Meter()->CountLbl->Text(), "10/10") << "the meter stops at ten";
    EXPECT_FALSE(Active("StreakPopups/ReadyUI"));
    EXPECT_EQ(UserData::GetWinStreak(), 15);
}

TEST_F(StreakBonusJa, ThePopupsSpeakThePlayersLanguage)
{
    UserData::SetWinStreak(10);
    UserData::ShowTornadoFail = true;
    OpenHome(33);
    EXPECT_TRUE(Active("StreakPopups/ReadyUI"));
    EXPECT_TRUE(Active("StreakPopups/FailUI"));
    Run("tap FailUIClose");
    Run("wait 0.5");
    Shot("streak-ready");
    auto screen = Run("screen");
    bool title = false;
    for (auto& text : screen["texts"])
    {
        EXPECT_FALSE(text.value("overflow", false)) << text.dump();
        if (text["text"] == "ボーナス準備完了！")
            title = true;
    }
    EXPECT_TRUE(title);
    Run("tap ReadyUIClose");
    Run("wait 0.3");
    Run("tap StreakButton");
    Run("wait 0.5");
    Shot("streak-help");
    auto help = Run("screen");
    for (auto& text : help["texts"])
        EXPECT_FALSE(text.value("overflow", false)) << text.dump();
}
