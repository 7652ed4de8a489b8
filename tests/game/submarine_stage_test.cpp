// The submarine stage in the real game: it dives before it starts, arms the launcher and the clock
// from the level, shows its instruments, is won by torpedoing every boat through the fire button,
// lost by the clock or by the last torpedo finishing, and leaves no long fog behind it.
#include <unistd.h>

#include "content/levels/Levels.h"
#include "content/world/EffectLifetime.h"
#include "content/world/SkyLook.h"
#include "engine/animation/PathFollower.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIManager.h"
#include "game/combat/airdefense/TimerCounter.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/enemies/HealthComponent.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/stage/StageLook.h"
#include "game/combat/submarine/EnemySubmarine.h"
#include "game/combat/submarine/GameplaySubmarineMenu.h"
#include "game/combat/submarine/PlayerControllerSubmarine.h"
#include "game/combat/submarine/TorpedoLauncher.h"
#include "game/combat/torpedo/Torpedo.h"
#include "game/meta/WinMenu.h"
#include "game/profile/UserData.h"
#include "tests/game/fresh_game.h"
#include "tools/playtest/driver/Driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>

using namespace Korvane;

namespace
{
// The fixture adds the submarine screen's helpers to the shared stage fixture. Its `PlayStage`
// hides the base one of the same name and only turns `dive` into the seconds to wait after
// opening: 0.5 stops in the middle of the dive, 5 is long enough for the stage to be Playing.
class Submarine : public Testing::StageGame
{
protected:
    static bool Shown(const char* identifier) { return UIManager::I()->IsSpecificViewShown(identifier); }
    static GameplaySubmarineMenu* Menu()
    {
        // Starts as null so that a closed screen ends in a null result: `dynamic_cast` of null is
        // null, and a view of another type gives null as well. Callers assert or dereference the
        // result, so the screen has to be open.
        BaseUIView* view = nullptr;
        UIManager::I()->IsSpecificViewShown("GameplaySubmarineMenu", view);
        return dynamic_cast<GameplaySubmarineMenu*>(view);
    }
    // Opens the stage from home; `dive` leaves it in the dive, else it waits for Playing.
    void PlayStage(int index, bool dive = false) { StageGame::PlayStage(index, dive ? 0.5 : 5); }
};

using SubmarineJa = Testing::InJapanese<Submarine>;
}

// Walks one stage from the dive through the fight to the payment at home. Level indices count from
// zero, so index 10 is labelled STAGE-11, and winning it moves the profile to index 11.
TEST_F(Submarine, TheStageDivesThenIsWonByTorpedoesFromTheFireButtonAndPays)
{
    // Only half a second is waited here, so the checks before the 4 s wait below see the dive
    // still under way: the controller has started, the stage state is None and the canvas is off.
    PlayStage(10, true);
    Shot("submarine-dive-start");
    auto manager = GameManager::I();
    ASSERT_EQ(Run("state")["stage"]["type"], "SubMarine");
    auto controller = manager->SubMarineController();
    ASSERT_TRUE(controller && controller->Started());
    EXPECT_EQ(manager->CameraController(), controller->CameraControllerInstance());
    EXPECT_EQ(Run("state")["stage"]["state"], "None") << "not before the dive is over";
    auto menu = Menu();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->_canvas->ActiveSelf()) << "the display is hidden during the dive";
    Shot("submarine-dive");
    Run("wait 4");
    EXPECT_TRUE(menu->DiveTransitionEnded());
    EXPECT_TRUE(menu->_canvas->ActiveSelf());
    EXPECT_EQ(Run("state")["stage"]["state"], "Playing");
    EXPECT_FALSE(controller->CameraControllerInstance()->IsCameraAboveSurface());

    // The expected texts are built from the level's own counts, so a change to the torpedoes or
    // boats of this stage does not break the checks on the display.
    auto level = manager->LevelController();
    auto launcher = controller->TorpedoLauncher();
    EXPECT_EQ(launcher->RemainTorpedo(), level->TorepdoCount());
    EXPECT_EQ(menu->_stageTMP->Text(), "STAGE-11");
    EXPECT_EQ(menu->_torepdoRemainTMP->Text(), std::to_string(level->TorepdoCount()));
    EXPECT_EQ(menu->_targetRemainTMP->Text(), std::to_string(level->TotalEnemyCount()));
    EXPECT_EQ(menu->_reloadTimerTMP->Text(), "Fire") << "the template's word until the first shot";

    Run("wait 2");
    Shot("submarine-fight");
    // Plays the stage to its end through the driver and returns the outcome as JSON. The whole
    // answer is dumped on failure, which tells how the run ended instead of a win.
    auto result = Run("autoplay");
    EXPECT_EQ(result["result"], "win") << result.dump();
    EXPECT_TRUE(Shown("WinMenu"));
    EXPECT_FALSE(Shown("GameplaySubmarineMenu"));
    EXPECT_EQ(UserData::I()->LevelIndex(), 11) << "the next stage is up";
    BaseUIView* view = nullptr;
    ASSERT_TRUE(UIManager::I()->IsSpecificViewShown("WinMenu", view));
    auto win = dynamic_cast<WinMenu*>(view);
    ASSERT_TRUE(win);
    // The reward is copied while the win screen is still open, and the cash is read before the tap
    // on the home button. Read any later, the balance could already hold the payment and the sum
    // at the end would count it twice.
    const std::int64_t reward = win->_reward;
    EXPECT_GT(reward, 0);
    const std::int64_t cash = UserData::I()->Cash();
    Run("wait 1");
    Shot("submarine-win");
    Run("tap WinMenu/HomeButton");
    Run("wait 5");
    EXPECT_EQ(UserData::I()->Cash(), cash + reward) << "the win pays";
}

// The stage's water surface and the frame's sea lie in one plane: a camera that saw both would shade
// the surface twice, and the two would fight over its depth in stripes.
TEST_F(Submarine, TheStageCameraDrawsOneWaterSurface)
{
    PlayStage(10);
    Engine::DrawList list;
    Engine::BuildDrawList(list);
    // The picture is the last camera that clears it; the ones under it are not drawn.
    const Engine::CameraView* shown = nullptr;
    // Cameras that do not clear to sky or colour are passed over. Among the rest the greatest
    // depth wins, and `>=` lets the later of two equal depths replace the earlier, since it is
    // drawn over it.
    for (const auto& view : list.cameras)
        if ((view.clear == Engine::ClearFlags::Sky || view.clear == Engine::ClearFlags::SolidColour) &&
            (!shown || view.depth >= shown->depth))
            shown = &view;
    ASSERT_TRUE(shown);
    // Layers are bits of the camera's mask. Masking with 31 keeps the shift inside 32 bits, so
    // layer 4 tests bit 4 and a layer of 33 would test bit 1.
    auto sees = [&](std::uint32_t layer) { return (shown->layerMask & (1u << (layer & 31))) != 0; };
    // The frame's sea is not in the item list, so it is counted first, as 0 or 1, and the loop
    // adds the visible items with a sea material. A total of 0 would mean no water at all, 2 the
    // doubled surface.
    int surfaces = list.sea.enabled && sees(list.sea.layer) ? 1 : 0;
    for (const auto& item : list.items)
        if (item.material.kind == Engine::MaterialKind::Sea && sees(item.layer))
            ++surfaces;
    EXPECT_EQ(surfaces, 1);
}

// Takes the loss by the clock, then leaves through the retry button to check what the stage leaves
// behind in the global render settings.
TEST_F(Submarine, RunningOutOfTimeLosesAndClosesTheScreenAndTheLongFogEndsWithTheStage)
{
    PlayStage(15);
    // The stage dresses its sky as every stage does, then stretches the fog for the deep.
    auto& sky = *Content::SkyLooks()[static_cast<std::size_t>(StageLook::SkyIndex(15))];
    // These are the fog distances the sky itself asks for. They serve twice: during the stage the
    // fog end must differ from them, and after it both distances must be back at them exactly.
    const float fogStart = sky.fogStart, fogEnd = sky.fogEnd;
    auto manager = GameManager::I();
    ASSERT_EQ(Run("state")["stage"]["type"], "SubMarine");
    ASSERT_EQ(Run("state")["stage"]["state"], "Playing");
    EXPECT_NE(Engine::RenderSettings::FogEndDistance(), fogEnd) << "the stage's own fog";
    auto menu = Menu();
    auto timer = manager->SubMarineController()->TimerCounter();
    // The display rounds the remaining time up to whole seconds, so it reads 0 only when the time
    // is really gone.
    EXPECT_EQ(menu->_timerRemainTMP->Text(), std::to_string(static_cast<int>(std::ceil(timer->RemainTime()))));
    std::vector<EGameState> states;
    manager->CurState.OnValueChanged.Subscribe([&](EGameState state) { states.push_back(state); });
    // Shortens the clock instead of waiting it out. After 0.3 s about 0.2 s remain, which rounds
    // up to "1"; the second 0.3 s goes past the end, at 0.6 s in all.
    timer->SetTimer(0.5f);
    Run("wait 0.3");
    EXPECT_EQ(menu->_timerRemainTMP->Text(), "1");
    Run("wait 0.3");
    // Comparing the whole list proves that the state changed exactly once, straight to Lose. A
    // loss reported twice would fail here.
    EXPECT_EQ(states, std::vector<EGameState>{EGameState::Lose});
    EXPECT_TRUE(Shown("LoseMenu"));
    EXPECT_FALSE(Shown("GameplaySubmarineMenu")) << "the loss closes the stage's own screen";

    Run("tap LoseMenu/RetryButton");
    Run("wait 5");
    // The game manager has to be gone before the fog is compared, otherwise the checks below would
    // still read the stage's own settings.
    EXPECT_FALSE(GameManager::I());
    EXPECT_EQ(Engine::RenderSettings::FogStartDistance(), fogStart);
    EXPECT_EQ(Engine::RenderSettings::FogEndDistance(), fogEnd) << "no long fog on the screens after the stage";
    // A global that was never set passes as well as one put back to zero.
    EXPECT_EQ(Engine::ShaderGlobals::Float("_CausticsWave1_Multiply").value_or(0), 0) << "nor caustics";
}

// Running out of stock is not yet a loss: the stage goes on while a torpedo is still in the water.
// The test follows the fire button through one shot and its reload, then waits for that torpedo to
// finish.
TEST_F(Submarine, TheLastTorpedoFinishingLosesAndTheFireButtonFollowsStockAndReload)
{
    PlayStage(17);
    auto manager = GameManager::I();
    ASSERT_EQ(Run("state")["stage"]["state"], "Playing");
    auto launcher = manager->SubMarineController()->TorpedoLauncher();
    auto menu = Menu();
    struct Case
    {
        int stock;
        bool red;
    };
    // The two cases sit on either side of the warning limit: at 4 the green channel stays at 1, at
    // 3 it drops to 0. The menu's handler is called directly, so no torpedo is spent.
    for (auto c : {Case{4, false}, Case{3, true}})
    {
        menu->PlayerController_OnRemainTorepdoChanged(c.stock);
        EXPECT_EQ(menu->_torepdoRemainTMP->Text(), std::to_string(c.stock));
        EXPECT_EQ(menu->_torepdoRemainTMP->Color().g, c.red ? 0.0f : 1.0f) << c.stock;
    }

    // With a capacity of one, the single shot below empties the stock while its torpedo is still
    // running.
    launcher->SetTorpedoCapacity(1);
    std::vector<float> countdown;
    // Only the countdown callback is given; the other two are left null. The first value told must
    // be the full reload time, so the list is expected to hold something as soon as the shot is
    // fired.
    launcher->RegisterTorpedoWeaponEvent(
        &menu->Owner(), nullptr, [&](float t) { countdown.push_back(t); }, nullptr);
    Run("tap FireButton");
    EXPECT_EQ(launcher->RemainTorpedo(), 0);
    // This count takes in the stock and the torpedoes under way: here 0 in stock plus 1 running.
    EXPECT_EQ(launcher->RemainActiveTorpedo(), 1) << "still running";
    ASSERT_FALSE(countdown.empty());
    EXPECT_EQ(countdown.front(), launcher->reloadTime);
    EXPECT_EQ(menu->_torepdoRemainTMP->Text(), "0");
    EXPECT_FALSE(menu->_fireButton->Interactable());
    EXPECT_NE(menu->_reloadTimerTMP->Text(), "Fire");
    Run("wait 0.5");
    Shot("submarine-running");
    Run("wait 1.2");
    // A frame rarely ends exactly on zero, so the last value may lie a little below it.
    EXPECT_LE(countdown.back(), 0) << "the countdown is told down to zero or below";
    EXPECT_EQ(menu->_reloadTimerTMP->Text(), "Fire");
    EXPECT_TRUE(menu->_fireButton->Interactable()) << "the end of the reload enables it, stock or not";
    EXPECT_EQ(Run("state")["stage"]["state"], "Playing");
    // The button is enabled again although the stock is 0, so it is the launcher that must refuse
    // this shot.
    Run("tap FireButton");
    EXPECT_EQ(launcher->RemainTorpedo(), 0) << "nothing left to fire";
    // The torpedo has already run for about 1.7 s, so waiting a full life span more is sure to
    // outlast it. Its end, with nothing in stock, is what brings the loss.
    Run("wait " + std::to_string(launcher->torpedoLifeSpan));
    EXPECT_TRUE(Shown("LoseMenu")) << "out of torpedoes";
    EXPECT_FALSE(Shown("GameplaySubmarineMenu"));
}

namespace
{
// Runs the submarine fixture once for each level index given in the instantiation below.
class SubmarineLook : public Submarine, public ::testing::WithParamInterface<int>
{
};
}

// Each level group has its own water, grade and fog; a shot of each shows them mid-stage.
TEST_P(SubmarineLook, TheLevelGroupPicksTheWaterTheGradeAndTheFog)
{
    const int index = GetParam();
    PlayStage(index);
    ASSERT_EQ(Run("state")["stage"]["state"], "Playing");
    auto stage = GameManager::I()->SubMarineController();
    const int look = PlayerControllerSubmarine::LookOf(index);
    EXPECT_EQ(stage->Look(), look);
    // One look number indexes both the water materials and the grade profiles, so the two arrays
    // have to keep the same order.
    auto at = static_cast<std::size_t>(look);
    EXPECT_EQ(stage->Water->material.water, stage->WaterMat[at].water);
    EXPECT_EQ(stage->Post->grade.tint, stage->Profile[at].tint);
    EXPECT_TRUE(stage->Post->grade.enabled);
    Run("wait 1");
    EXPECT_EQ(stage->Post->backgroundColour, Engine::Vector4(Engine::RenderSettings::FogColour(), 1))
        << "under water the view clears to the fog";
    Run("key K down");
    Run("wait 0.6");
    Run("key K up");
    Run("wait 0.4");
    // The look number is part of the name, so that the runs do not write over each other's shots:
    // index 10 gives look 0, index 15 look 1 and index 17 look 2.
    Shot("submarine-look" + std::to_string(look));
}

INSTANTIATE_TEST_SUITE_P(Groups, SubmarineLook, ::testing::Values(10, 15, 17, 27));

// Needs no running game, as the mapping is a static function of the index. The cases sit on the
// edges of the groups: 12 is still look 0 and 13 is look 1, 15 and 16 part looks 1 and 2, 17 and
// 18 part looks 2 and 3. Indices on both sides of the range 10 to 17 give look 3.
TEST(SubmarineLooks, LevelIndicesMapToTheirGroup)
{
    struct Case
    {
        int index, look;
    };
    for (auto c : {Case{9, 3}, Case{10, 0}, Case{12, 0}, Case{13, 1}, Case{15, 1}, Case{16, 2}, Case{17, 2},
                   Case{18, 3}, Case{0, 3}, Case{47, 3}})
        EXPECT_EQ(PlayerControllerSubmarine::LookOf(c.index), c.look) << c.index;
}

namespace
{
// Collects the torpedoes in the water in pool order, skipping empty entries. The pointers are
// borrowed from the pool.
std::vector<TorpedoComp*> Running(const TorpedoLauncher& launcher)
{
    std::vector<TorpedoComp*> running;
    for (auto& item : *launcher.TorpedoPool())
        if (auto torpedo = item.Get())
            running.push_back(torpedo);
    return running;
}
}

TEST_F(Submarine, TorpedoesClimbingThroughTheSurfaceRunFlatThereAndOnesAimedDownStayUnder)
{
    PlayStage(10);
    ASSERT_EQ(Run("state")["stage"]["state"], "Playing");
    auto stage = GameManager::I()->SubMarineController();
    auto launcher = stage->TorpedoLauncher();
    auto& rig = stage->CameraControllerInstance()->Transform();

    // A negative pitch points the rig up, so this shot climbs at 30 degrees on heading 200 and
    // meets the surface; the shot at +20 further down dives.
    rig.SetRotation(Space::Euler(-30, 200, 0));
    launcher->TryFiringTorpedo();
    auto up = Running(*launcher);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_FALSE(up[0]->isSurface);
    // Fired at once after the first shot, so it falls within the reload and must cost nothing: the
    // stock is down by one, not two.
    launcher->TryFiringTorpedo();
    EXPECT_EQ(launcher->RemainTorpedo(), launcher->torpedoCapacity - 1) << "not while reloading";
    Run("wait 1.5");
    EXPECT_TRUE(up[0]->isSurface);
    EXPECT_NEAR(up[0]->Transform().Position().y, launcher->waterSurfaceHeight - TorpedoLauncher::SurfaceDraught, 1e-4);
    auto flat = up[0]->Transform().EulerAngles();
    EXPECT_NEAR(std::fmod(flat.x + 360, 360), 0, 1e-3) << "runs flat once surfaced";
    // Adding 360 before the remainder brings a negative angle into the positive range: a heading
    // reported as -160 becomes 200 and compares equal.
    EXPECT_NEAR(std::fmod(flat.y + 360, 360), 200, 1e-2) << "on its heading";

    rig.SetRotation(Space::Euler(20, 160, 0));
    launcher->TryFiringTorpedo();
    auto all = Running(*launcher);
    ASSERT_EQ(all.size(), 2u);
    // Picks the torpedo that is not the first one, so the test does not depend on where the pool
    // puts a new entry.
    auto down = all[0] == up[0] ? all[1] : all[0];
    float from = down->Transform().Position().y;
    Run("wait 1");
    EXPECT_FALSE(down->isSurface);
    // At 20 degrees down a torpedo loses about 0.34 of its run in height, so sinking more than 10
    // in one second takes a speed of roughly 30 or more.
    EXPECT_LT(down->Transform().Position().y, from - 10);
}

// Checks the damage rule first by calculation, then with real shots at a boat that lies still, and
// last times the sinking of the wreck.
TEST_F(Submarine, AHitAmidshipsIsCriticalAndTheWreckSinksThenGoes)
{
    PlayStage(10);
    ASSERT_EQ(Run("state")["stage"]["state"], "Playing");
    auto manager = GameManager::I();
    auto stage = manager->SubMarineController();
    auto launcher = stage->TorpedoLauncher();
    auto level = manager->LevelController();
    // The first boat of this stage lies still.
    auto enemy = level->EnemyList().front();
    auto boat = enemy->GetComponent<EnemySubmarine>();
    ASSERT_TRUE(boat);
    const int max = enemy->MaxHealth();
    const int raised = static_cast<int>(boat->_criticalHitMaxHealthRatio * static_cast<float>(max));
    auto centre = boat->CenterPosZeroY();
    // The limit is half of the zone's length because the distance is measured from the middle
    // towards either end. The point 12 away, tested below, lies beyond it and takes the plain 400.
    EXPECT_NEAR(boat->CriticalHitMaxDistance(), boat->_criticalHitZoneLengthRatio * 34 * 0.5f, 0.5f);
    EXPECT_EQ(enemy->CalculateDamage(centre, 400), raised);
    EXPECT_EQ(enemy->CalculateDamage(centre + Vector3(0, 0, 12), 400), 400) << "off the middle";

    // Aim the tube that fires next at the middle of the hull.
    auto middle = Vector3(centre.x, enemy->Transform().Position().y, centre.z);
    auto to = middle - launcher->CurrentFiringPoint()->transform.Position();
    // Turns the line from a tube to the hull's middle into a rig rotation. Positive pitch looks
    // down, hence the minus: a target 10 below and 10 ahead gives -45 from `atan2` and a pitch of
    // 45. The tube is a parameter because the firing point is read afresh for each shot.
    auto Aim = [&](Vector3 tube) {
        auto at = middle - tube;
        return Space::Euler(-glm::degrees(std::atan2(at.y, std::hypot(at.x, at.z))),
                            glm::degrees(std::atan2(at.x, at.z)), 0);
    };
    auto rig = stage->CameraControllerInstance();
    rig->Transform().SetRotation(Aim(launcher->CurrentFiringPoint()->transform.Position()));
    launcher->TryFiringTorpedo();
    Shot("submarine-aim");
    // The flight time is distance over speed, with 0.1 s to spare: 60 units at a speed of 30 would
    // wait 2.1 s.
    Run("wait " + std::to_string(glm::length(to) / launcher->torpedoSpeed + 0.1f));
    EXPECT_EQ(enemy->CurHealth(), max - raised);
    EXPECT_TRUE(Engine::World::Current().FindObjectOfType<Content::EffectLifetime>()) << "the blast under water";
    // The torpedo that hit is no longer counted as running, so only the remaining stock is left in
    // this number.
    EXPECT_EQ(launcher->RemainActiveTorpedo(), launcher->torpedoCapacity - 1);
    auto banner = Menu()->Owner().Find("PerfectShotUi");
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->ActiveSelf()) << "the hit counts as critical";
    auto menu = Menu();
    Shot("submarine-hit");

    // A rule that gives back the torpedo's own damage makes no critical hit, even amidships.
    std::vector<bool> critical;
    level->OnEnemyTookDamage.Subscribe(&menu->Owner(), [&](EnemyController*, int, bool c) { critical.push_back(c); });
    // Half of 800 is 400, exactly the torpedo's own damage. The share no longer raises anything,
    // so the hit must be reported as not critical though it strikes the same spot.
    boat->_criticalHitMaxHealthRatio = 0.5f;
    boat->_maxHealth = 800;
    // Refills the hull, so that the loss of 400 is measured from full health and not from what the
    // first hit left.
    enemy->Health()->currentHealth = max;
    Run("wait 1");
    rig->Transform().SetRotation(Aim(launcher->CurrentFiringPoint()->transform.Position()));
    launcher->TryFiringTorpedo();
    Run("wait " + std::to_string(glm::length(to) / launcher->torpedoSpeed + 0.1f));
    EXPECT_EQ(enemy->CurHealth(), max - 400);
    EXPECT_EQ(critical, std::vector<bool>{false});

    // Killed without a path: the wreck 1 s later, gone 3 s after that.
    auto wreck = enemy->Owner().Find("WreckFx");
    enemy->Health()->TakeDamage(HealthComponent::MaxDamagePerHit, false);
    // The waits close in on the two moments from both sides. The wreck is still off at 0.9 s and
    // on at 1.1 s; the boat is still there at 3.8 s and gone at 4.2 s.
    Run("wait 0.9");
    EXPECT_FALSE(wreck->ActiveSelf());
    Run("wait 0.2");
    EXPECT_TRUE(wreck->ActiveSelf());
    Run("wait 1");
    Shot("submarine-wreck");
    Run("wait 1.7");
    EXPECT_TRUE(enemy->Owner().ActiveSelf());
    Run("wait 0.4");
    EXPECT_FALSE(enemy->Owner().ActiveSelf());
    EXPECT_EQ(level->EnemyRemainCount(), level->TotalEnemyCount() - 1);
}

// Torpedoes that run out of time in the same step all go back to the pool in that step, each
// counted once, and the one after them in the pool flies on just as the one before them does.
TEST_F(Submarine, TorpedoesExpiringTogetherAreAllGivenBackAndTheRestFlyOn)
{
    PlayStage(10);
    ASSERT_EQ(Run("state")["stage"]["state"], "Playing");
    auto stage = GameManager::I()->SubMarineController();
    auto launcher = stage->TorpedoLauncher();
    // Straight down at the sea bed, clear of every boat.
    stage->CameraControllerInstance()->Transform().SetRotation(Space::Euler(80, 0, 0));
    // Without a reload the four shots leave in one loop with no frame between them, so all of them
    // start at the same age.
    launcher->reloadTime = 0;
    for (int i = 0; i < 4; ++i)
        launcher->TryFiringTorpedo();
    auto running = Running(*launcher);
    ASSERT_EQ(running.size(), 4u);
    EXPECT_EQ(launcher->RemainActiveTorpedo(), launcher->torpedoCapacity);
    // Two neighbours in the pool are set to expire in the next step. Taking out the first moves
    // the second up, which is where a loop over the pool could skip an entry.
    running[1]->liveDuration = launcher->torpedoLifeSpan;
    running[2]->liveDuration = launcher->torpedoLifeSpan;
    auto first = running[0], last = running[3];
    auto from = last->Transform().Position();
    Run("wait 0.05");
    EXPECT_EQ(Running(*launcher), (std::vector<TorpedoComp*>{first, last}));
    // Four were fired and two are back: the stock is the capacity less 4, plus the 2 still
    // running.
    EXPECT_EQ(launcher->RemainActiveTorpedo(), launcher->torpedoCapacity - 2);
    EXPECT_GT(last->liveDuration, 0);
    EXPECT_FLOAT_EQ(last->liveDuration, first->liveDuration) << "aged in every step, the expiries' one too";
    // The start position was taken before any step ran, so the whole distance must equal age times
    // speed. A step in which the torpedo aged but did not move, or the reverse, would show here.
    EXPECT_NEAR(glm::length(last->Transform().Position() - from), last->liveDuration * launcher->torpedoSpeed, 1e-3f)
        << "and moved in every one";
    EXPECT_EQ(Run("state")["stage"]["state"], "Playing");
}

// A boat sunk on its course slows to a stop over a second, then plays its wreck and is gone
// three seconds later.
TEST_F(Submarine, ABoatSunkOnItsCourseStopsThenWrecks)
{
    PlayStage(10);
    ASSERT_EQ(Run("state")["stage"]["state"], "Playing");
    auto level = GameManager::I()->LevelController();
    // Takes the last boat with a path follower; which one does not matter, only that it moves.
    EnemyController* enemy = nullptr;
    for (auto& candidate : level->EnemyList())
        if (candidate->GetComponent<Engine::PathFollower>())
            enemy = candidate.Get();
    ASSERT_TRUE(enemy) << "a boat on a course";
    auto follower = enemy->GetComponent<Engine::PathFollower>();
    const float cruise = follower->speed;
    ASSERT_GT(cruise, 0);
    auto wreck = enemy->Owner().Find("WreckFx");
    ASSERT_TRUE(wreck);
    enemy->Health()->TakeDamage(HealthComponent::MaxDamagePerHit, false);
    // Half a second in, the speed must lie strictly between zero and cruise. At 1.1 s it is
    // exactly zero and the wreck plays; the boat is still active at 3.8 s and gone at 4.2 s.
    Run("wait 0.5");
    EXPECT_GT(follower->speed, 0);
    EXPECT_LT(follower->speed, cruise) << "slowing down";
    EXPECT_FALSE(wreck->ActiveSelf());
    Run("wait 0.6");
    EXPECT_EQ(follower->speed, 0);
    EXPECT_TRUE(wreck->ActiveSelf());
    Run("wait 2.7");
    EXPECT_TRUE(enemy->Owner().ActiveSelf());
    Run("wait 0.4");
    EXPECT_FALSE(enemy->Owner().ActiveSelf());
}

// Every boat of every submarine stage can be brought under the cross: the rig tilts far enough up
// and down from the depth it dives to.
TEST_F(Submarine, EveryBoatOfEveryStageIsWithinTheTilt)
{
    // One stage is opened only to read the rig's depth and tilt limits; the boats of the other
    // stages are checked from the level data against that same eye height.
    PlayStage(10);
    Run("wait 2");
    auto rig = GameManager::I()->SubMarineController()->CameraControllerInstance();
    const float eye = rig->Transform().Position().y;
    EXPECT_NEAR(eye, 4 - rig->_diveAmountAtStart, 1) << "the dive is over";
    // The upper limit is stored as a negative angle and turned positive here. With a minimum of
    // -40, `up` is 40 and a pitch must stay above -35, five degrees inside the stop.
    const float up = -rig->_minAngleVertical, down = rig->_maxAngleVertical;
    int stages = 0;
    for (auto& row : Content::Levels().levels)
    {
        if (row.type != LevelController::GamePlayType::SubMarine)
            continue;
        ++stages;
        EXPECT_GE(row.submarines.size(), 2u);
        // Leaves more than two torpedoes for each boat: a stage with 2 boats needs at least 5.
        EXPECT_GT(row.torpedoes, 2 * static_cast<int>(row.submarines.size()));
        for (auto& boat : row.submarines)
        {
            auto path = Content::SubmarineCourse(boat);
            for (auto& point : path.Points())
            {
                // Positive pitch is down, as on the rig: a point 20 below the eye and 20 away
                // gives 45. The distance is taken from the origin of the level, across x and z.
                float pitch = -glm::degrees(std::atan2(point.y - eye, std::hypot(point.x, point.z)));
                EXPECT_LT(pitch, down - 5);
                EXPECT_GT(pitch, -up + 5);
                EXPECT_GT(point.y, -70) << "above the sea bed";
            }
        }
    }
    // Guards the loop itself: if no row had the submarine type, all the checks above would be
    // skipped and the test would still pass.
    EXPECT_EQ(stages, 6);
}

TEST_F(SubmarineJa, TheDisplaySpeaksThePlayersLanguageWithNothingClipped)
{
    PlayStage(15);
    ASSERT_EQ(Run("state")["stage"]["state"], "Playing");
    auto menu = Menu();
    ASSERT_TRUE(menu);
    // The ready word comes from two places, the screen as first opened and the end of a reload, so
    // it is checked here and again after the shot.
    EXPECT_EQ(menu->_reloadTimerTMP->Text(), "\u767a\u5c04");
    Run("tap FireButton");
    Run("wait 0.8");
    Shot("submarine-fight");
    auto screen = Run("screen");
    // `get<bool>` throws when the entry is missing, so a label without the flag fails the test
    // instead of passing unnoticed.
    for (auto& label : screen["texts"])
        EXPECT_FALSE(label["overflow"].get<bool>()) << label.dump();
    Run("wait 1");
    EXPECT_EQ(menu->_reloadTimerTMP->Text(), "\u767a\u5c04") << "the ready word after a reload too";
}

// A torpedo of the surface stages striking a boat: amidships it takes the raised share of the hull
// except on the first stage and after stage 11, where the torpedo's own damage holds; inside the
// zone the hit is flagged critical either way.
TEST_F(Submarine, ASurfaceTorpedoAmidshipsFollowsTheStageRule)
{
    PlayStage(10);
    ASSERT_EQ(Run("state")["stage"]["state"], "Playing");
    auto level = GameManager::I()->LevelController();
    auto enemy = level->EnemyList().front();
    auto boat = enemy->GetComponent<EnemySubmarine>();
    auto health = enemy->Health();
    auto carrier = SceneObject::Create("SurfaceTorpedo");
    // The torpedo never flies: its carrier is inactive before the component is added, and the test
    // hands it to the boat itself. It only supplies a damage and a position.
    carrier->SetActive(false);
    auto& torpedo = carrier->AddComponent<Torpedo>();
    torpedo._damage = 300;
    std::vector<bool> critical;
    level->OnEnemyTookDamage.Subscribe(carrier.Get(), [&](EnemyController*, int, bool c) { critical.push_back(c); });
    const int raised = static_cast<int>(boat->_criticalHitMaxHealthRatio * static_cast<float>(boat->_maxHealth));
    struct Case
    {
        int levelIndex;
        float offset;
        int damage;
        bool critical;
    };
    // Index 5 takes the raised share at the middle. Indices 12 and 0 keep the 300 but are still
    // flagged critical. Index 5 again, 12 units off the middle, keeps the 300 without the flag.
    for (auto c : {Case{5, 0, raised, true}, Case{12, 0, 300, true}, Case{0, 0, 300, true}, Case{5, 12, 300, false}})
    {
        // Only the profile's index changes; the loaded stage and its boat stay the same for all
        // the cases.
        UserData::I()->SetLevelIndex(c.levelIndex);
        // Each case starts from a full hull and an empty list, so neither the damage nor the flag
        // of the case before it carries over.
        health->currentHealth = health->maxHealth;
        carrier->transform.SetPosition(boat->CenterPosZeroY() + Vector3(0, 3, c.offset));
        critical.clear();
        boat->TakeDamage(torpedo);
        EXPECT_EQ(health->currentHealth, health->maxHealth - c.damage) << c.levelIndex << " " << c.offset;
        EXPECT_EQ(critical, std::vector<bool>{c.critical}) << c.levelIndex << " " << c.offset;
    }
    // Puts back the index the stage was opened with before the test ends.
    UserData::I()->SetLevelIndex(10);
    Destroy(*carrier);
}
