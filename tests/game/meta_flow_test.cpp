// The meta screens around real stages: the tutorial won and paid through the win screen, home,
// the next stage's loadout, and the boost screen, all through the pointer.
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIManager.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/enemies/HealthComponent.h"
#include "game/combat/stage/GameManager.h"
#include "game/meta/HomeMenu.h"
#include "game/meta/LoadoutMenu.h"
#include "game/meta/WinMenu.h"
#include "game/profile/GameDataController.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"
#include "tests/game/fresh_game.h"
#include "tools/playtest/driver/Driver.h"
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

using namespace Korvane;

namespace
{
class MetaFlow : public Testing::FreshGame
{
protected:
    static int Limit(int realIndex) { return GameDataController::I()->Data2->Level.at(realIndex).TorpedorLimit; }
    // Home with the given progress, then Play.
    void PlayStage(int index)
    {
        UIManager::I()->CloseAll("HomeMenu", true);
        UserData::I()->SetLevelMax(index);
        UserData::I()->SetLevelIndex(index);
        UIManager::I()->Open("HomeMenu");
        Run("wait 0.5");
        Run("tap PlayButton");
        Run("wait 5");
    }
};

TEST_F(MetaFlow, TheTutorialIsWonPaidAndTheNextStageStartsFromHome)
{
    auto manager = GameManager::I();
    ASSERT_TRUE(manager);
    const int ships = manager->LevelController()->TotalEnemyCount();
    for (auto& enemy : manager->LevelController()->EnemyList())
        enemy->Health()->TakeDamage(HealthComponent::MaxDamagePerHit, false);
    Run("wait 2.5");
    auto* win = View<WinMenu>("WinMenu");
    ASSERT_TRUE(win);
    EXPECT_EQ(win->_enemyKilledCountTMP->Text(), std::to_string(ships));
    const int cash = UserData::I()->Cash();
    Run("tap HomeButton");
    Run("wait 5");
    EXPECT_EQ(UserData::I()->Cash(), cash + 200);
    ASSERT_TRUE(ViewShown("HomeMenu"));
    EXPECT_FALSE(ViewShown("WinMenu"));
    EXPECT_EQ(View<HomeMenu>("HomeMenu")->PlayLabel->Text(), "STAGE 2");

    Run("tap PlayButton");
    Run("wait 5");
    auto* loadout = View<LoadoutMenu>("LoadoutMenu");
    ASSERT_TRUE(loadout) << "a torpedo stage past the tutorial opens the loadout";
    const int count = Limit(UserData::RealIndex);
    EXPECT_EQ(loadout->_count, count);
    EXPECT_EQ(loadout->_labels[0]->Text(), std::to_string(count + 3));
    EXPECT_EQ(loadout->_labels[1]->Text(), std::to_string(count + 5));
    EXPECT_EQ(loadout->_titleLabel->Text(), "STAGE 2");
    EXPECT_EQ(UserData::TornadoNumber, count);
    // 200 coins do not buy the full load.
    Run("tap CoinButton");
    Run("wait 0.5");
    EXPECT_TRUE(ViewShown("LoadoutMenu"));
    Run("tap NormalButton");
    Run("wait 1");
    EXPECT_FALSE(ViewShown("LoadoutMenu"));
    EXPECT_TRUE(ViewShown("GameplayMenu")) << "stages up to the fourth start straight away";
    EXPECT_EQ(UserData::TornadoNumber, count);
}

TEST_F(MetaFlow, TheFullLoadCostsTwoThousandAndTheBoostGrantsItsKind)
{
    PlayStage(5);
    ASSERT_TRUE(ViewShown("LoadoutMenu"));
    auto* loadout = View<LoadoutMenu>("LoadoutMenu");
    const int count = loadout->_count;
    UserData::I()->SetCash(2000);
    Run("tap CoinButton");
    Run("wait 1");
    EXPECT_EQ(UserData::I()->Cash(), 0);
    EXPECT_EQ(UserData::TornadoNumber, count + 5);
    ASSERT_TRUE(ViewShown("BoostMenu")) << "later stages offer a boost";
    EXPECT_EQ(View<BoostMenu>("BoostMenu")->_stageLbl->Text(), "STAGE 6");

    // A video that fails grants nothing and brings its button back.
    const int homing = UserData::I()->HomingAmmo();
    Run("ads fail");
    Run("tap 1");
    Run("wait 1");
    EXPECT_EQ(UserData::I()->HomingAmmo(), homing);
    ASSERT_TRUE(ViewShown("BoostMenu"));
    EXPECT_TRUE(View<BoostMenu>("BoostMenu")->_videoButton[1]->Owner().ActiveSelf());

    const int triple = UserData::I()->TripleAmmo();
    Run("ads reward");
    Run("tap 0");
    Run("wait 3");
    EXPECT_EQ(UserData::I()->TripleAmmo(), triple + 3);
    EXPECT_EQ(UserData::I()->Counter(&UserData::SaveData::GA_Triple), 1);
    EXPECT_FALSE(ViewShown("BoostMenu")) << "one boost starts the stage";
    EXPECT_TRUE(ViewShown("GameplayMenu"));
}

TEST_F(MetaFlow, InHardModeEveryStageOffersTheBoostAfterTheLoadout)
{
    PlayStage(2);
    ASSERT_TRUE(ViewShown("LoadoutMenu"));
    UserData::SetGameMode(1);
    MainManager::I()->ShowAmmunitation();
    Run("wait 1");
    UserData::SetGameMode(0);
    EXPECT_FALSE(ViewShown("LoadoutMenu"));
    EXPECT_TRUE(ViewShown("BoostMenu")) << "the third stage starts straight away in normal mode only";
    ASSERT_TRUE(GameManager::I());
    EXPECT_NE(GameManager::I()->CurState.Value(), EGameState::Playing);
}

TEST_F(MetaFlow, ABoostButtonNamedAfterAnyOtherNumberGrantsGuidedTorpedoes)
{
    struct Case
    {
        const char* name;
        bool granted;
    };
    const int guided = UserData::I()->GuidedAmmo();
    for (Case c : {Case{"2", true}, Case{"7", true}, Case{"x", false}})
        EXPECT_EQ(BoostMenu::Grant(c.name), c.granted) << c.name;
    EXPECT_EQ(UserData::I()->GuidedAmmo(), guided + 6);
}
}

// The fade that covers going home may be closed by anything while it runs, in the middle of coming in
// or of going out: the move behind it must then finish without the view, and the game go on.
using FadeFlow = Testing::StageGame;

TEST_F(FadeFlow, AFadeClosedWhileItRunsLeavesTheMoveBehindItWhole)
{
    for (const bool fadingOut : {false, true})
    {
        SCOPED_TRACE(fadingOut ? "closed while fading out" : "closed while fading in");
        if (!GameManager::I())
        {
            Run("tap PlayButton");
            Run("wait 5");
            Run("tap NormalButton");
            Run("wait 1");
        }
        ASSERT_TRUE(GameManager::I());
        for (auto& enemy : GameManager::I()->LevelController()->EnemyList())
            enemy->Health()->TakeDamage(HealthComponent::MaxDamagePerHit, false);
        Run("wait 2.5");
        ASSERT_TRUE(ViewShown("WinMenu"));
        Run("tap HomeButton");
        // Coming in, the battle is still loaded; going out, it is gone and home is open under the fade.
        bool reached = false;
        for (int step = 0; step < 400 && !reached; ++step)
        {
            Run("wait 0.02");
            reached = ViewShown("FadeUi") && (fadingOut ? ViewShown("HomeMenu") && !GameManager::I() : true);
        }
        ASSERT_TRUE(reached);
        CloseEveryView();
        Run("wait 3");
        EXPECT_FALSE(ViewShown("FadeUi"));
        // Home was open under the fade going out and went with the rest: the player is brought back.
        if (!ViewShown("HomeMenu"))
            Marrowkit::UIManager::I()->Open("HomeMenu");
        Run("wait 1");
        EXPECT_TRUE(ViewShown("HomeMenu"));
    }
}
