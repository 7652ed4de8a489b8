// The bonus stage in the real game: it starts from home under its own rules on the air-defence
// rig, is played by pointer to a win that pays on the win screen, and always ends in a win: with
// the last coin, the last bullet or the end of the clock.
#include <unistd.h>

#include "engine/input/gestures/ScaleGestureRecognizer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIManager.h"
#include "game/combat/airdefense/PlayerControllerAirDefense.h"
#include "game/combat/airdefense/TimerCounter.h"
#include "game/combat/bonus/BonusStageReadout.h"
#include "game/combat/bonus/EnemyCoin.h"
#include "game/combat/bonus/PlayerControllerBonus.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/enemies/HealthComponent.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/weapons/MachineGun.h"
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
// Helpers for a bonus stage running in the real game. They look the level and the screen up again
// at each call instead of keeping pointers, since both go away when the stage is left.
class BonusStage : public Testing::StageGame
{
protected:
    static bool Shown(const char* identifier) { return UIManager::I()->IsSpecificViewShown(identifier); }
    static PlayerControllerBonus* Rules()
    {
        auto level = GameManager::I()->LevelController();
        // The bonus rules sit somewhere below the level's object. The result is null when there is
        // no level or when its stage has no such rules.
        return level ? level->Owner().GetComponentInChildren<PlayerControllerBonus>().Get() : nullptr;
    }
    static BonusStageReadout* Readout()
    {
        BaseUIView* view = nullptr;
        // The view stays null when the bonus screen is not shown, and the caller then gets null as
        // well.
        UIManager::I()->IsSpecificViewShown("GameplayBonusMenu", view);
        return view ? view->GetComponent<BonusStageReadout>().Get() : nullptr;
    }
    static int Taken()
    {
        auto level = GameManager::I()->LevelController();
        // Coins count as the level's enemies, so 25 in total with 20 remaining means 5 taken. A
        // level must be loaded.
        return level->TotalEnemyCount() - level->EnemyRemainCount();
    }
    void SweepToTheEnd(int capacity, float clock);
};

using BonusStageJa = Testing::InJapanese<BonusStage>;
}

TEST_F(BonusStage, TheStageStartsOnTheRigUnderItsOwnRulesAndIsWonByPointerAndPaid)
{
    PlayStage(8);
    auto stage = Run("state")["stage"];
    // An ASSERT, since the checks below use objects that belong to a bonus stage.
    ASSERT_EQ(stage["type"], "Bonus");
    EXPECT_EQ(stage["state"], "Playing") << "playing once the screen is open and the gun is live";
    auto manager = GameManager::I();
    auto rig = manager->AirDefenseController();
    ASSERT_TRUE(rig && Rules());
    // Only the component is switched off. Its object stays active because the bonus stage borrows
    // its camera, gun and clock, as the next checks show.
    EXPECT_FALSE(rig->Enabled()) << "the air-defence rules do not act in a bonus stage";
    EXPECT_TRUE(rig->Owner().ActiveInHierarchy());
    EXPECT_EQ(manager->CameraController(), rig->CameraControllerInstance());
    EXPECT_EQ(Rules()->MachineGun(), rig->MachineGun());
    auto level = manager->LevelController();
    const int coins = level->TotalEnemyCount();
    EXPECT_GE(coins, 20);
    EXPECT_EQ(rig->MachineGun()->RemainBullet(), level->MachineGunCapacity());
    EXPECT_TRUE(rig->TimerCounter()->IsPlaying());
    // Strictly less than the full time: the clock has to be counting already, not just set.
    EXPECT_LT(rig->TimerCounter()->RemainTime(), level->Timer());

    auto readout = Readout();
    ASSERT_TRUE(readout);
    EXPECT_EQ(readout->_stageTMP->Text(), "STAGE-9");
    EXPECT_EQ(readout->_coinTakenTMP->Text(), "0/" + std::to_string(coins));
    EXPECT_EQ(readout->_bulletRemainTMP->Text(), std::to_string(level->MachineGunCapacity()));

    // A press anywhere fires, and the gun never heats up here.
    Run("down 270 300");
    Run("wait 1");
    EXPECT_GT(manager->HeatLevel(), -1);
    EXPECT_EQ(manager->HeatLevel(), 0);
    EXPECT_LT(rig->MachineGun()->RemainBullet(), level->MachineGunCapacity());
    Shot("bonus-firing");
    Run("up");
    // Gives the readout time to catch up with the last shots before it is compared with the gun.
    Run("wait 0.5");
    EXPECT_EQ(readout->_bulletRemainTMP->Text(), std::to_string(rig->MachineGun()->RemainBullet()));
    Shot("bonus-start");

    // Read after the burst above, which may already have taken coins. The pay is therefore checked
    // against the coins taken from here on.
    const int money = UserData::I()->Money_1();
    const int taken = Taken();
    auto played = Run("autoplay");
    EXPECT_EQ(played["result"], "win") << played.dump();
    EXPECT_GT(Taken(), taken + 5) << "the bot shoots coins down by pointer";
    EXPECT_EQ(UserData::I()->Money_1(), money + Taken() - taken) << "one unit for each coin taken";
    EXPECT_TRUE(Shown("WinMenu"));
    EXPECT_FALSE(Shown("GameplayBonusMenu"));
    Run("wait 1");
    Shot("bonus-win");

    const int cash = UserData::I()->Cash();
    Run("tap WinMenu/HomeButton");
    Run("wait 5");
    // The stage index of 8 times 10, plus 200, gives 280 coins. They are checked after the return
    // home, so the payment has been made by then.
    EXPECT_EQ(UserData::I()->Cash(), cash + 8 * 10 + 200) << "the win screen pays as for every stage";
    EXPECT_EQ(UserData::I()->LevelIndex(), 9);
}

// Sweeps the gun across the coins with the pointer held, on a gun of `capacity` bullets and a
// clock of `clock` seconds, and checks that the stage ends in a win.
void BonusStage::SweepToTheEnd(int capacity, float clock)
{
    PlayStage(20);
    auto manager = GameManager::I();
    ASSERT_EQ(Run("state")["stage"]["type"], "Bonus");
    ASSERT_EQ(Run("state")["stage"]["state"], "Playing");
    auto gun = manager->AirDefenseController()->MachineGun();
    // Replaces the capacity the stage began with. -1 stands for an unlimited gun, which is why the
    // checks below differ by sign.
    gun->SetMachineGUnCapacity(capacity);
    manager->AirDefenseController()->TimerCounter()->SetTimer(clock);
    // Read before the first shot, when no coin has been taken, so the total in Taken can be
    // compared with it directly.
    const int money = UserData::I()->Money_1();
    Run("down 270 480");
    // Eight small steps to the right, from x 270 to 270 + 7 * 6 = 312, at one height.
    for (int i = 0; i < 8; ++i)
        Run("move " + std::to_string(270 + i * 6) + " 480");
    Run("wait 1");
    Run("up");
    // Bullets in the air fly out their time.
    Run("wait 1.5");
    EXPECT_EQ(Run("state")["stage"]["state"], "Win");
    // With a limited gun the stage ends once its bullets are finished, so none may remain active.
    // One bullet takes at most one coin, hence no more than `capacity` coins.
    if (capacity > 0)
    {
        EXPECT_LE(gun->ActiveBulletRemain(), 0);
        EXPECT_LE(Taken(), capacity);
    }
    else
        EXPECT_GT(gun->RemainBullet(), 1000) << "an unlimited gun never runs dry";
    EXPECT_EQ(UserData::I()->Money_1(), money + Taken());
    // The state turns to Win first and the win screen follows after a pause, so the screen is
    // checked later than the state.
    Run("wait 2");
    EXPECT_TRUE(Shown("WinMenu"));
    EXPECT_FALSE(Shown("LoseMenu")) << "a bonus stage is never lost";
}

TEST_F(BonusStage, TheEndOfTheClockWinsTheStage)
{
    // The unlimited gun cannot run dry, and the clock of 0.6 seconds runs out while the pointer is
    // still held, so only the clock can end the stage this way.
    SweepToTheEnd(-1, 0.6f);
}

TEST_F(BonusStage, TheLastBulletFinishedWinsTheStage)
{
    // A clock of 60 seconds far outlasts the sweep, so here the end has to come from the ten
    // bullets.
    SweepToTheEnd(10, 60);
}

TEST_F(BonusStage, ACoinHitTwicePaysOnceAndLetsLaterBulletsThrough)
{
    PlayStage(35);
    ASSERT_EQ(Run("state")["stage"]["type"], "Bonus");
    auto level = GameManager::I()->LevelController();
    auto& first = level->EnemyList().front();
    auto coin = first->GetComponent<EnemyCoin>();
    ASSERT_TRUE(coin);
    // One point of health means that the first hit of 25 already takes the coin, and the second
    // lands on a coin that is gone.
    EXPECT_EQ(first->MaxHealth(), 1);
    auto mesh = first->Owner().Find("CoinMesh");
    auto fx = first->Owner().Find("HitFx");
    ASSERT_TRUE(mesh && fx);
    EXPECT_FALSE(fx->ActiveSelf());
    const int money = UserData::I()->Money_1();
    first->Health()->TakeDamage(25, false);
    first->Health()->TakeDamage(25, false);
    EXPECT_EQ(UserData::I()->Money_1(), money + 1);
    EXPECT_FALSE(mesh->ActiveSelf());
    EXPECT_TRUE(fx->ActiveSelf());
    // With its collider off the coin no longer stops bullets, while its object stays active to
    // show the hit effect.
    EXPECT_FALSE(first->Owner().GetComponent<Engine::Collider>()->Enabled());
    // The level's count and the readout are read a moment after the hit, unlike the money, which
    // is right at once.
    Run("wait 0.1");
    EXPECT_EQ(level->EnemyRemainCount(), level->TotalEnemyCount() - 1);
    EXPECT_EQ(Readout()->_coinTakenTMP->Text(), "1/" + std::to_string(level->TotalEnemyCount()));

    // Every coin taken wins the stage through the level.
    for (auto& enemy : level->EnemyList())
        enemy->Health()->TakeDamage(1, false);
    // The loop hits the first coin a third time, yet the sum is one unit for each coin in the
    // stage and not one more.
    EXPECT_EQ(UserData::I()->Money_1(), money + level->TotalEnemyCount());
    EXPECT_EQ(Run("state")["stage"]["state"], "Win");
}

// The rules' own firing toggle: while it is set the gun fires every frame its cooldown allows and
// a pinch cannot zoom; cleared, the gun stops and the pinch comes back.
TEST_F(BonusStage, TheFiringToggleFiresWithoutAPressAndHoldsThePinch)
{
    // Needs a stage in play, as the gun is fired through the rules and not by the pointer.
    PlayStage(20);
    ASSERT_EQ(Run("state")["stage"]["state"], "Playing");
    auto rules = Rules();
    ASSERT_TRUE(rules);
    auto gun = rules->MachineGun();
    auto pinch = rules->CameraControllerInstance()->ScaleGesture();
    ASSERT_TRUE(pinch && pinch->Enabled());
    const int before = gun->RemainBullet();
    rules->ToggleFiringMachineGun(true);
    EXPECT_FALSE(pinch->Enabled());
    Run("wait 0.5");
    // No time passes between this reading and the switch-off below, so a single later shot would
    // break the final comparison.
    const int during = gun->RemainBullet();
    // More than three bullets in half a second shows repeated fire without a pointer press.
    EXPECT_LT(during, before - 3) << "a stream of shots, not one";
    rules->ToggleFiringMachineGun(false);
    EXPECT_TRUE(pinch->Enabled());
    Run("wait 0.5");
    EXPECT_EQ(gun->RemainBullet(), during);
}

TEST_F(BonusStageJa, TheScreenSpeaksThePlayersLanguage)
{
    PlayStage(45);
    ASSERT_EQ(Run("state")["stage"]["type"], "Bonus");
    Run("down 270 480");
    // The pointer moves left and towards smaller y, from 270, 480 to 230, 430, so the picture is
    // taken with the gun turned.
    for (int i = 0; i < 6; ++i)
        Run("move " + std::to_string(270 - i * 8) + " " + std::to_string(480 - i * 10));
    Run("wait 0.4");
    Shot("bonus-firing");
    Run("up");
    auto screen = Run("screen");
    bool title = false;
    for (auto& text : screen["texts"])
    {
        // An entry without an "overflow" key counts as fitting its box, so only a reported
        // overflow fails.
        EXPECT_FALSE(text.value("overflow", false)) << text.dump();
        if (text["text"] == "ボーナスステージ")
            title = true;
    }
    // Checked after the loop because the title may stand anywhere in the list of texts.
    EXPECT_TRUE(title);
}
