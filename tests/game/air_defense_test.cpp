// The air-defence stage in the real game: it starts from home, arms its weapons from the level,
// shows its instruments, is won by shooting every aircraft down and lost when the clock runs out.
#include <unistd.h>

#include "engine/input/gestures/ScaleGestureRecognizer.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "framework/ui/UIManager.h"
#include "game/combat/airdefense/EnemyAirCraft.h"
#include "game/combat/airdefense/PlayerControllerAirDefense.h"
#include "game/combat/airdefense/TimerCounter.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/enemies/HealthComponent.h"
#include "game/combat/screens/GameplayAirDefenseMenu.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/weapons/MachineGun.h"
#include "game/combat/weapons/MissleLauncher.h"
#include "game/profile/UserData.h"
#include "tests/game/fresh_game.h"
#include "tools/playtest/driver/Driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace Korvane;

namespace
{
class AirDefense : public Testing::FreshGame
{
protected:
    void TearDown() override
    {
        // The check comes before the base class's own TearDown, so it runs at the end of each test
        // in this fixture, including those that stopped at a failed ASSERT.
        ExpectNoErrorLines();
        FreshGame::TearDown();
    }
    static GameplayAirDefenseMenu* Menu()
    {
        // The view stays null if the lookup does not fill it in, and dynamic_cast turns a null or
        // a view of another type into null. Callers must therefore check the result before they
        // use it.
        BaseUIView* view = nullptr;
        UIManager::I()->IsSpecificViewShown("GameplayAirDefenseMenu", view);
        return dynamic_cast<GameplayAirDefenseMenu*>(view);
    }
};
}

TEST_F(AirDefense, TheStageStartsArmedFromItsLevelAndIsWonWhenEveryAircraftIsDown)
{
    // Stage numbers passed here count from zero, so index 6 is the stage that the screen calls
    // STAGE-7.
    PlayStage(6);
    auto stage = Run("state")["stage"];
    ASSERT_EQ(stage["type"], "AirDefense");
    EXPECT_EQ(stage["state"], "Playing") << "playing once the screen is open and the controller has started";
    auto manager = GameManager::I();
    auto controller = manager->AirDefenseController();
    ASSERT_TRUE(controller && controller->Started());
    EXPECT_EQ(manager->CameraController(), controller->CameraControllerInstance());
    auto menu = Menu();
    ASSERT_TRUE(menu);
    auto level = manager->LevelController();
    EXPECT_EQ(level->TotalEnemyCount(), 3);
    EXPECT_EQ(menu->_stageTMP->Text(), "STAGE-7");
    EXPECT_EQ(menu->_targetRemainTMP->Text(), "3");
    EXPECT_EQ(menu->_bulletRemainTMP->Text(), "\u221e") << "the gun is unlimited here";
    EXPECT_EQ(menu->_missileRemainTMP->Text(), std::to_string(level->MissileCapacity()));
    EXPECT_EQ(controller->MachineGun()->RemainBullet(), MachineGun::Unlimited);
    EXPECT_EQ(controller->MissleLauncher()->RemainMissile(), level->MissileCapacity());
    float clock = controller->TimerCounter()->RemainTime();
    // Some time has already run off the clock, so it is compared as less than the level's timer,
    // not as equal to it.
    EXPECT_LT(clock, level->Timer());
    // The screen rounds up, so 56.2 seconds left reads 57 and 0 appears only when the time is
    // gone.
    EXPECT_EQ(menu->_timerRemainTMP->Text(), std::to_string(static_cast<int>(std::ceil(clock))));
    Shot("airdefense-start");

    // Aim at the first aircraft: the rig must be able to tilt up to it.
    auto rig = controller->CameraControllerInstance();
    EXPECT_TRUE(rig->_tiltEnabled);
    for (auto& enemy : level->EnemyList())
    {
        auto to = enemy->Transform().Position() - rig->Transform().Position();
        // The angle above the horizon comes from height against horizontal distance: 10 up and 10
        // away is 45 degrees. Upward tilt is negative on the rig, which is why its least angle is
        // negated below, and the 8 degrees allow for what the view shows above its centre.
        float elevation = glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z)));
        EXPECT_LT(elevation, -rig->_minAngleVertical + 8) << "within the tilt and half the view";
        EXPECT_GT(elevation, 0);
    }

    // A missile from the button, then the gun with J: both fire only while Playing.
    Run("tap ButtonFireMissile");
    // The tap is followed by a short run of the game before the stock and its label are read.
    Run("wait 0.1");
    EXPECT_EQ(controller->MissleLauncher()->RemainMissile(), level->MissileCapacity() - 1);
    EXPECT_EQ(menu->_missileRemainTMP->Text(), std::to_string(level->MissileCapacity() - 1));
    Run("key J down");
    Run("wait 0.5");
    Shot("airdefense-firing");
    Run("key J up");
    // Unlimited is a starting stock that is counted down like any other, not a flag that stays
    // put, so firing leaves less than it.
    EXPECT_LT(controller->MachineGun()->RemainBullet(), MachineGun::Unlimited);

    // A hit to half turns the smoke on; the killing hit shows the explosion and counts down.
    auto first = level->EnemyList().front();
    auto health = first->Health();
    auto smoke = first->Owner().Find("DamageSmoke");
    ASSERT_TRUE(smoke);
    // This leaves 60% of full health, just above the point where the smoke starts. With a full
    // health of 1000 the hit takes 400 and leaves 600; the next takes 100 and leaves 500, which is
    // half.
    health->TakeDamage(health->maxHealth - health->maxHealth * 6 / 10, false);
    EXPECT_FALSE(smoke->ActiveSelf());
    health->TakeDamage(health->maxHealth / 10, false);
    EXPECT_TRUE(smoke->ActiveSelf());
    health->TakeDamage(HealthComponent::MaxDamagePerHit, false);
    EXPECT_FALSE(smoke->ActiveSelf());
    EXPECT_TRUE(first->Owner().Find("Explosion")->ActiveSelf());
    Run("wait 0.1");
    EXPECT_EQ(menu->_targetRemainTMP->Text(), "2");

    for (auto& enemy : level->EnemyList())
        enemy->Health()->TakeDamage(HealthComponent::MaxDamagePerHit, false);
    Run("wait 2.5");
    EXPECT_TRUE(ViewShown("WinMenu"));
    EXPECT_FALSE(ViewShown("GameplayAirDefenseMenu"));
}

TEST_F(AirDefense, TheClockRunningOutLosesTheStageAndClosesItsScreen)
{
    PlayStage(12);
    auto stage = Run("state")["stage"];
    ASSERT_EQ(stage["type"], "AirDefense") << stage.dump();
    auto manager = GameManager::I();
    ASSERT_TRUE(manager);
    auto timer = manager->AirDefenseController()->TimerCounter();
    std::vector<EGameState> states;
    // Subscribing after the stage has started leaves the earlier changes out, so the exact
    // comparison below proves that the stage went straight to Lose, once, with no other state
    // between.
    manager->CurState.OnValueChanged.Subscribe([&](EGameState state) { states.push_back(state); });
    timer->SetTimer(0.5f);
    // The two waits straddle the end of the clock: at 0.3 s the stage must still be playing, and
    // at 0.6 s the 0.5 s have run out.
    Run("wait 0.3");
    EXPECT_EQ(Run("state")["stage"]["state"], "Playing");
    Run("wait 0.3");
    EXPECT_EQ(states, std::vector<EGameState>{EGameState::Lose});
    EXPECT_TRUE(ViewShown("LoseMenu"));
    EXPECT_FALSE(ViewShown("GameplayAirDefenseMenu")) << "the loss closes the stage's own screen";
}

TEST_F(AirDefense, TheBotWinsByPointerAndTheGunKeyAndTheWinScreenPays)
{
    UserData::SetUserRanking(1);
    PlayStage(6);
    // Read once the stage has started, so that a later gain comes from playing and winning it.
    const int cash = UserData::I()->Cash();
    auto played = Run("autoplay");
    EXPECT_EQ(played["result"], "win") << played.dump();
    // If the bot reports no time, the fallback of 999 fails the check instead of letting it pass
    // unnoticed.
    EXPECT_LT(played.value("seconds", 999.0), 57) << "within the stage's clock";
    Run("wait 1");
    Run("tap WinMenu/HomeButton");
    Run("wait 5");
    EXPECT_GT(UserData::I()->Cash(), cash) << "the win screen pays";
    // Winning the stage with index 6 moves the player on to index 7.
    EXPECT_EQ(UserData::I()->LevelIndex(), 7);
}

TEST_F(AirDefense, TheLastBulletAndMissileFlownLoseTheStage)
{
    PlayStage(12);
    auto controller = GameManager::I()->AirDefenseController();
    ASSERT_TRUE(controller);
    // The stocks are cut after the stage has armed itself, since the level's own capacities would
    // take far longer to use up.
    controller->MachineGun()->SetMachineGUnCapacity(3);
    controller->MissleLauncher()->SetMissileCapacity(1);
    Run("key K down");
    Run("key K up");
    Run("key J down");
    Run("wait 2");
    Run("key J up");
    EXPECT_EQ(controller->MachineGun()->RemainBullet(), 0);
    EXPECT_EQ(controller->MissleLauncher()->RemainMissile(), 0);
    // Both stocks already read 0 at this point, but the loss is looked for only 4 s later, which
    // leaves time for the last shots in the air to end.
    Run("wait 4");
    EXPECT_TRUE(ViewShown("LoseMenu")) << "nothing left to fire";
    EXPECT_FALSE(ViewShown("GameplayAirDefenseMenu"));
}

TEST_F(AirDefense, SustainedFireMakesNoNewBulletsOnceThePoolHasPeaked)
{
    PlayStage(6);
    auto controller = GameManager::I()->AirDefenseController();
    ASSERT_TRUE(controller);
    // Several bursts with their cooling would outlast the stage's own clock, so it is set far
    // beyond what the test needs.
    controller->TimerCounter()->SetTimer(600);
    auto gun = controller->MachineGun();
    // Bursts as long as the heat allows, again and again, each after the gun has cooled.
    auto burst = [&] {
        Run("key J down");
        for (int frame = 0; frame < 600 && !gun->Overheated(); ++frame)
            Run("wait 0.016");
        Run("key J up");
        for (int frame = 0; frame < 900 && gun->Overheated(); ++frame)
            Run("wait 0.016");
    };
    // Two bursts set the peak: the first begins with a cold gun, the second with one that has only
    // just cooled, as the later ones do.
    burst();
    burst();
    const int peak = gun->BulletPool()->CreatedCount();
    EXPECT_GT(peak, 0);
    for (int round = 0; round < 4; ++round)
        burst();
    // If the stage had ended, the gun would have stopped firing and an unchanged count would prove
    // nothing.
    ASSERT_EQ(Run("state")["stage"]["state"], "Playing");
    EXPECT_EQ(gun->BulletPool()->CreatedCount(), peak) << "every later bullet comes out of the pool";
}

TEST_F(AirDefense, TheScreenWarnsOfHeatAndColoursLowStock)
{
    PlayStage(22);
    auto manager = GameManager::I();
    ASSERT_EQ(Run("state")["stage"]["type"], "AirDefense");
    auto menu = Menu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->_bulletRemainTMP->Text(), std::to_string(manager->LevelController()->MachineGunCapacity()));

    // The heat is set and the screen updated by hand, so no game frame comes between the two to
    // change the level.
    manager->SetHeatLevel(15);
    menu->OnUpdate();
    EXPECT_TRUE(menu->HeatText->ActiveSelf());
    Shot("airdefense-overheat");
    // The order matters: 10.5 is reached from above, where the warning is already on and must
    // stay. It goes off only when the heat is down to 10.
    manager->SetHeatLevel(10.5f);
    menu->OnUpdate();
    EXPECT_TRUE(menu->HeatText->ActiveSelf()) << "kept between 10 and 15";
    manager->SetHeatLevel(10);
    menu->OnUpdate();
    EXPECT_FALSE(menu->HeatText->ActiveSelf());

    struct Case
    {
        int count;
        bool missile;
        bool red;
    };
    // Each pair sits on both sides of a limit: missiles turn red from 4 down, bullets from 20
    // down.
    for (auto c : {Case{5, true, false}, Case{4, true, true}, Case{21, false, false}, Case{20, false, true}})
    {
        auto& label = c.missile ? *menu->_missileRemainTMP : *menu->_bulletRemainTMP;
        if (c.missile)
            menu->OnMissileRemainChanged(c.count);
        else
            menu->OnRemainBulletChanged(c.count);
        EXPECT_EQ(label.Text(), std::to_string(c.count));
        // The green channel tells the colours apart: 0 in the low-stock red, 1 in the usual
        // colour.
        EXPECT_EQ(label.Color().g, c.red ? 0.0f : 1.0f) << c.count;
    }
    // A cooldown that rounds to 0.00 is still a cooldown; the button gets its name back only at
    // exactly 0.
    menu->OnMissileCooldownChanged(0.004f);
    EXPECT_EQ(menu->_missileButtonTextTMP->Text(), "0.00");
    menu->OnMissileCooldownChanged(0);
    EXPECT_EQ(menu->_missileButtonTextTMP->Text(), "Missile");
    // Just over 12 seconds must read 13, which rounding to the nearest second would get wrong.
    menu->OnRemainTimeChanged(12.01f);
    EXPECT_EQ(menu->_timerRemainTMP->Text(), "13");
}

TEST_F(AirDefense, TheGunButtonAddsAShotAndHoldsOffThePinchAndTheCountdownStopsWhilePaused)
{
    PlayStage(42);
    ASSERT_EQ(Run("state")["stage"]["type"], "AirDefense");
    auto controller = GameManager::I()->AirDefenseController();
    auto gun = controller->MachineGun();
    auto pinch = controller->CameraControllerInstance()->ScaleGesture();
    ASSERT_TRUE(pinch);
    const int stock = gun->RemainBullet();
    auto menu = Menu();
    Engine::PointerEventData press;
    menu->OnButtonFireMachineGunDown(press);
    EXPECT_FALSE(pinch->Enabled()) << "no zoom while the gun button is held";
    // One update run by hand spends exactly one bullet and switches the pinch back on, so a single
    // press holds the zoom off only until the controller's next update.
    controller->OnUpdate();
    EXPECT_EQ(gun->RemainBullet(), stock - 1) << "one firing attempt from the controller";
    EXPECT_TRUE(pinch->Enabled());

    auto timer = controller->TimerCounter();
    std::vector<float> told;
    timer->RegisterTimerEvent(&menu->Owner(), [&](float t) { told.push_back(t); });
    timer->SetTimer(100);
    // Five seconds counted while away would leave about 95, well short of the 99 asked for.
    Run("away 5");
    EXPECT_GT(timer->RemainTime(), 99) << "the clock stops while the game is away";
    Run("wait 0.2");
    EXPECT_LT(timer->RemainTime(), 99.9f) << "and runs again on return";

    // Times told during the long countdown are dropped, so the count of zeros covers the short one
    // alone.
    told.clear();
    timer->SetTimer(0.1f);
    // The wait goes well past the 0.1 s on the clock, so a timer that kept telling zero on later
    // frames would be caught, as would one that ended below zero.
    Run("wait 0.3");
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), 0);
    EXPECT_EQ(std::count(told.begin(), told.end(), 0.0f), 1) << "zero is told once";
    EXPECT_TRUE(ViewShown("LoseMenu"));
}

namespace
{
using AirDefenseJa = Testing::InJapanese<AirDefense>;
}

TEST_F(AirDefenseJa, TheMissileButtonSpeaksThePlayersLanguage)
{
    PlayStage(32);
    ASSERT_EQ(Run("state")["stage"]["type"], "AirDefense");
    auto menu = Menu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->_missileButtonTextTMP->Text(), "\u30df\u30b5\u30a4\u30eb");
    // The heat brings the warning up, so that the picture shows it in Japanese as well.
    GameManager::I()->SetHeatLevel(15);
    menu->OnUpdate();
    Shot("airdefense-overheat");
}
