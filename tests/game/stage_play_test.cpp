// The torpedo stage played in the real game through the test driver: a fresh player goes from the
// consent popup into the tutorial and wins it with the pointer; every torpedo kind sinks a ship
// with a wreck motion; guided shots hand the view back looking at their impact; the win's wait
// survives a pause and a stage left meanwhile; and the campaign tables hold together.
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/Balance.h"
#include "content/Boot.h"
#include "content/kit/Kit.h"
#include "content/levels/Levels.h"
#include "content/views/Views.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "framework/ui/BaseUIView.h"
#include "framework/ui/UIManager.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/enemies/HealthComponent.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/torpedo/PlayerController.h"
#include "game/combat/torpedo/Torpedo.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"
#include "host/render/AssetFolder.h"
#include "tools/playtest/driver/Driver.h"

using namespace Korvane;
using nlohmann::json;

namespace
{
// Plain stand-ins for the screens this stage opens, used only where the game has none of its own
// yet: a battle screen with a fire button, and the two result screens.
void StandInScreens()
{
    namespace Kit = Content::Kit;
    // Registers a screen only when nothing loads from its path, so a screen the game has
    // registered itself is kept.
    auto add = [](const std::string& id, Template build) {
        auto path = std::string(Content::ViewFolder) + "/" + id;
        if (!Engine::Resources::Load(path))
            Engine::Resources::Register(path, std::move(build));
    };
    add("GameplayMenu", [] {
        auto [root, view] = Kit::View<BaseUIView>("GameplayMenu", EUILayer::Menu);
        auto& fire = Kit::RoundButton(*root, "FireButton", "torpedo", Kit::Place::At({1, 0}, {-170, 330}, {240, 240}));
        fire.onClick.Subscribe(&fire, [] {
            // The manager is looked up at each press and may be null, since the screen can still
            // be open when the battle scene has been unloaded.
            if (auto manager = GameManager::I())
                manager->PlayerController()->Shoot();
        });
        return root;
    });
    // The id is captured by value because the builder runs long after this loop; it points at a
    // string literal, which stays valid.
    for (const char* id : {"WinMenu", "LoseMenu"})
        add(id, [id] { return Kit::View<BaseUIView>(id, EUILayer::Popup).first; });
}

class StagePlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test's name and the process id keep runs side by side out of each other's saves.
        // Clearing the folder first makes the player a fresh one, which the consent popup and the
        // tutorial depend on.
        _folder = std::filesystem::temp_directory_path() /
                  ("korvane-stage-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        Host::HeadlessOptions options;
        options.dataFolder = _folder.string();
        options.assetsFolder = Host::AssetFolder().string();
        _driver = std::make_unique<Playtest::Driver>(options, [] {
            Content::Boot();
            StandInScreens();
        });
    }

    void TearDown() override
    {
        // Any error logged during a test fails it, even when its own checks pass.
        EXPECT_TRUE(Engine::Log::Errors().empty()) << json(Engine::Log::Errors()).dump();
        _driver->Quit();
        // The driver goes before its data folder is deleted, since it keeps its files there.
        _driver.reset();
        std::filesystem::remove_all(_folder);
    }

    // Runs one driver command and returns its answer. A missing "ok" counts as a failure. EXPECT
    // is used because ASSERT cannot stand in a function that returns a value, so the test goes on
    // after a failed command.
    json Do(const std::string& line)
    {
        auto answer = _driver->Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
        return answer;
    }

    // From the consent popup into the tutorial stage.
    json IntoTutorial()
    {
        Do("wait 1");
        Do("tap AcceptButton");
        Do("wait 4");
        // The stage part of the state is null when no battle is loaded, so callers check it before
        // reading fields.
        return Do("state")["stage"];
    }

    static bool Open(const std::string& id)
    {
        for (auto view : UIManager::I()->GetAllOpenedViews())
            if (view->Identifier == id)
                return true;
        return false;
    }

    // Turns the rig with drags until it looks along the bearing.
    void TurnTo(float bearing)
    {
        auto rig = GameManager::I()->CameraController();
        for (int tries = 0; tries < 20; ++tries)
        {
            // Takes the short way round, between -180 and 180. For bearing 0 and a yaw of 350: 0 -
            // 350 + 540 = 190, minus 180 is 10 degrees, not -350. Adding 540 keeps fmod's input
            // positive.
            float error = std::fmod(bearing - rig->Transform().EulerAngles().y + 540.0f, 360.0f) - 180.0f;
            if (std::abs(error) < 1)
                return;
            // Above the development build's test buttons on the right, which would take the press.
            float pixels = std::clamp(error * 10.0f, -400.0f, 400.0f);
            // Ten pixels a degree, centred on x 270. An error of 95 degrees asks for 950 pixels
            // and is held to 400, so the drag runs from 70 to 470; the next tries cover the rest.
            Do(fmt::format("down {} 300", 270 - pixels / 2));
            // The drag is split into six equal moves, the last of which ends exactly at the far
            // side.
            for (int i = 1; i <= 6; ++i)
                Do(fmt::format("move {} 300", 270 - pixels / 2 + pixels * i / 6));
            Do("up");
            // The rig is given time to come to rest; otherwise the next try would correct an angle
            // that is still changing.
            Do("wait 2");
        }
        FAIL() << "the rig did not turn to " << bearing;
    }

    std::filesystem::path _folder;
    std::unique_ptr<Playtest::Driver> _driver;
};

TEST_F(StagePlay, AFreshPlayerIsTakenIntoTheTutorialAndWinsItWithThePointer)
{
    auto stage = IntoTutorial();
    ASSERT_TRUE(stage.is_object()) << stage.dump();
    EXPECT_EQ(stage["type"], "Torpedo");
    EXPECT_EQ(stage["state"], "Playing");
    EXPECT_EQ(stage["slots"][0], 999);
    ASSERT_EQ(stage["enemies"].size(), 2u);
    EXPECT_NEAR(stage["enemies"][0]["position"][2].get<float>(), 190, 1);
    float x = stage["enemies"][1]["position"][0], z = stage["enemies"][1]["position"][2];
    // atan2 takes x first here, so the bearing is measured from straight ahead (z) towards the
    // right (x). The second ship is at 95 degrees, just behind the beam.
    EXPECT_NEAR(glm::degrees(std::atan2(x, z)), 95, 0.5f);

    Do("pinch 1.4");
    auto zoomed = Do("state")["stage"];
    float fov = zoomed["fov"];
    EXPECT_LT(fov, 60);
    // The pitch follows the zoom in a straight line: 1.5 at a field of view of 18, 2.25 at 54 and
    // 3 at 90.
    EXPECT_NEAR(zoomed["pitch"].get<float>(), 1.5f + 1.5f * (fov - 18) / 72, 0.01f);
    // A vertical drag leaves the pitch where the zoom put it.
    Do("down 270 300");
    // The finger goes down 160 pixels without moving sideways, so a change of pitch could come
    // from this drag alone.
    for (int y : {340, 380, 420, 460})
        Do(fmt::format("move 270 {}", y));
    Do("up");
    Do("wait 1");
    EXPECT_NEAR(Do("state")["stage"]["pitch"].get<float>(), zoomed["pitch"].get<float>(), 0.01f);

    auto played = Do("autoplay");
    EXPECT_EQ(played["result"], "win");
    auto end = Do("state");
    EXPECT_EQ(end["stage"]["remaining"], 0);
    EXPECT_EQ(end["stage"]["state"], "Win");
    // The win must leave the game at normal speed.
    EXPECT_EQ(end["timeScale"], 1.0);
}

TEST_F(StagePlay, EveryTorpedoKindSinksTheShipAheadWithAWreckMotion)
{
    // Slots: normal, homing, triple, guided, spread.
    for (int slot = 0; slot < PlayerController::SlotCount; ++slot)
    {
        SCOPED_TRACE(slot);
        if (slot > 0)
        {
            // A new tutorial for each kind, so that the ship ahead is afloat again.
            UIManager::I()->Close("GameplayMenu", true);
            MainManager::I()->ReloadGameScene(nullptr);
            Do("wait 4");
        }
        else
            IntoTutorial();
        auto manager = GameManager::I();
        ASSERT_TRUE(manager);
        auto player = manager->PlayerController();
        // Refill takes the amount first and the slot second. It only adds the torpedo; the
        // OnAmmoChange call after it is what selects the slot, and the assertion confirms it.
        player->Refill(1, slot, false);
        UserData::OnAmmoChange(slot);
        ASSERT_EQ(player->AmmoIdx(), slot);
        // The first ship lies dead ahead, so a fresh rig needs no turning before the shot. The
        // reference is kept because the ship is still examined after it has sunk.
        auto ahead = manager->LevelController()->EnemyList()[0];
        Do("tap FireButton");
        std::string wreck;
        // Looks four times a second for up to 20 s and keeps the first wreck state it sees, as the
        // slower kinds take longer to arrive.
        for (int i = 0; i < 80 && wreck.empty(); ++i)
        {
            Do("wait 0.25");
            if (auto animator = ahead->GetComponent<Engine::Animator>())
                if (animator->CurrentStateName().rfind("Wreck_", 0) == 0)
                    wreck = animator->CurrentStateName();
        }
        EXPECT_TRUE(ahead->IsDead());
        EXPECT_TRUE(wreck == "Wreck_1" || wreck == "Wreck_2") << wreck;
        // The tutorial has two ships, so one must remain: not even a kind with several warheads
        // may sink the other.
        EXPECT_EQ(manager->LevelController()->EnemyRemainCount(), 1);
        Do("wait 7");
        EXPECT_FALSE(ahead->Owner().ActiveSelf()) << "the wreck is gone once under";
        for (auto& torpedo : Engine::FindObjectsOfType<Torpedo>())
            EXPECT_FALSE(torpedo->InFlight()) << "every torpedo and warhead has ended";
        EXPECT_TRUE(manager->CameraController()->IsActiveAndEnabled()) << "the rig has the view again";
    }
}

TEST_F(StagePlay, TwoGuidedShotsInARowEachEndLookingAtTheirImpact)
{
    IntoTutorial();
    auto manager = GameManager::I();
    auto player = manager->PlayerController();
    auto rig = manager->CameraController();
    player->Refill(2, 3, false);
    UserData::OnAmmoChange(3);
    // These are the bearings of the tutorial's two ships, so each shot has a target in front of
    // it.
    for (float bearing : {0.0f, 95.0f})
    {
        SCOPED_TRACE(bearing);
        TurnTo(bearing);
        Do("wait 2.5");
        Do("tap FireButton");
        Do("wait 1");
        // The rig is switched off while the guided torpedo flies and must be enabled again once it
        // has ended.
        EXPECT_FALSE(rig->IsActiveAndEnabled()) << "the guided torpedo holds the view";
        Do("wait 12");
        ASSERT_TRUE(rig->IsActiveAndEnabled());
        Do("wait 2");
        float yaw = rig->Transform().EulerAngles().y;
        // The same wrapping as in TurnTo(): for bearing 0 a yaw of 359 gives an error of -1
        // instead of 359.
        EXPECT_NEAR(std::fmod(yaw - bearing + 540.0f, 360.0f) - 180.0f, 0, 3);
    }
}

TEST_F(StagePlay, TheWinScreenOpensAtFullSpeedAfterAPauseAndALateLossIsIgnored)
{
    IntoTutorial();
    auto manager = GameManager::I();
    // Sinks the ships directly, without torpedoes. The state is expected to be Win as soon as the
    // last hit returns, with no frame in between.
    for (auto& enemy : manager->LevelController()->EnemyList())
        enemy->Health()->TakeDamage(HealthComponent::MaxDamagePerHit, false);
    EXPECT_EQ(manager->CurState.Value(), EGameState::Win);
    // A pause during the wait, then a loss that comes too late.
    Engine::Time::SetTimeScale(0);
    manager->Lose();
    EXPECT_EQ(manager->CurState.Value(), EGameState::Win);
    Do("wait 1.5");
    // The screen is still closed after 1.5 s and open after 2.5 s although the time scale is zero,
    // so the wait must not be counted in scaled time.
    EXPECT_FALSE(Open("WinMenu"));
    Do("wait 1");
    EXPECT_TRUE(Open("WinMenu"));
    EXPECT_FALSE(Open("LoseMenu"));
    EXPECT_FALSE(Open("GameplayMenu"));
    // Opening the screen also undoes the pause that was set during the wait.
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(StagePlay, AWinWhoseStageWasLeftEndsSilently)
{
    IntoTutorial();
    for (auto& enemy : GameManager::I()->LevelController()->EnemyList())
        enemy->Health()->TakeDamage(HealthComponent::MaxDamagePerHit, false);
    // The scene goes while the win's wait is still running. The 3 s that follow outlast that wait,
    // so a callback that ignored the missing stage would open the screen here.
    Engine::SceneManager::UnloadScene(MainManager::BattleScene);
    Do("wait 3");
    EXPECT_FALSE(GameManager::I());
    EXPECT_FALSE(Open("WinMenu"));
    EXPECT_TRUE(Do("state")["stage"].is_null());
}

TEST_F(StagePlay, AContinueAfterALossPlaysOnWithTheNormalSlotRefilled)
{
    IntoTutorial();
    auto manager = GameManager::I();
    // The lose screen leaves the battle scene as it opens, so the resume is tried on a stage that
    // was set lost without it.
    manager->CurState.SetValue(EGameState::Lose);
    int before = manager->PlayerController()->GetRemainTorepdo(0);
    // The argument is the number of normal torpedoes added, on top of what was left and not in
    // place of it.
    MainManager::I()->ResumeGameScene(3);
    Do("wait 0.5");
    EXPECT_FALSE(Open("LoseMenu"));
    auto stage = Do("state")["stage"];
    EXPECT_EQ(stage["state"], "Playing");
    EXPECT_EQ(stage["slots"][0], before + 3);
    // Play resumes with the normal slot selected, the one that has just been refilled.
    EXPECT_EQ(stage["slot"], 0);
}

TEST_F(StagePlay, TheLastNormalTorpedoSpentWithShipsLeftBringsTheOffer)
{
    IntoTutorial();
    auto manager = GameManager::I();
    auto player = manager->PlayerController();
    // One normal torpedo left, and a homing one that does not hold the offer back.
    player->Refill(1 - player->GetRemainTorepdo(0), 0, false);
    player->Refill(1, 1, false);
    UserData::OnAmmoChange(0);
    // The ships lie at 0 and 95 degrees, so a shot at 180 misses both and the stage cannot end in
    // a win.
    TurnTo(180);
    Do("tap FireButton");
    auto played = Do("autoplay");
    EXPECT_EQ(played["result"], "offer");
    EXPECT_GE(played["seconds"].get<double>(), 7.0) << "only once the torpedo has run out and 0.75 s passed";
    // Both ships must still be afloat, which proves that the shot missed and that the offer came
    // from the empty slot.
    EXPECT_EQ(manager->LevelController()->EnemyRemainCount(), 2);
}

TEST_F(StagePlay, ShotsAreRatedByTheirShareOfCriticalHits)
{
    IntoTutorial();
    auto player = GameManager::I()->PlayerController();
    struct Case
    {
        int critical, shots, stars;
    };
    // The shares are 0.5, 0.3, 0.2 and none. With no shots at all there is nothing to divide by,
    // and the lowest rating is expected.
    for (auto c : {Case{1, 2, 3}, Case{3, 10, 2}, Case{2, 10, 1}, Case{0, 0, 1}})
    {
        UserData::CritCount = c.critical;
        UserData::ShootCount = c.shots;
        EXPECT_EQ(player->CalculateRating(), c.stars) << c.critical << " in " << c.shots;
    }
    // The reload starts from the ship's rate and always reports 2 as the full time.
    UserData::SetReloadRate(1.5f);
    std::vector<std::pair<float, float>> steps;
    // The handler writes into a local vector, so it is taken off again before the test ends.
    player->OnReloadTimerChanged.Subscribe(player, [&](float left, float full) { steps.emplace_back(left, full); });
    Do("wait 2.5");
    Do("tap FireButton");
    player->OnReloadTimerChanged.Unsubscribe(player);
    // Fatal on purpose, since front() on an empty vector is undefined.
    ASSERT_FALSE(steps.empty());
    EXPECT_FLOAT_EQ(steps.front().first, 1.5f);
    EXPECT_FLOAT_EQ(steps.front().second, 2);
}

TEST_F(StagePlay, TheCampaignKeepsItsShipsApartInRangeAndEveryBalanceRowCoversTheTutorial)
{
    auto& table = Content::Levels();
    // Index 0 and the 60 campaign levels. The loop below starts at 1, so a level's number is also
    // its index.
    ASSERT_EQ(table.levels.size(), 61u);
    ASSERT_EQ(table.tutorial.ships.size(), 2u);
    EXPECT_EQ(Content::ShipPosition(table.tutorial.ships[0]).x, 0.0f) << "the first ship is dead ahead";
    EXPECT_FLOAT_EQ(table.tutorial.ships[1].bearing, 95);
    for (auto& ship : table.tutorial.ships)
        EXPECT_EQ(ship.leg, 0.0f) << "the tutorial's ships lie still";

    using Type = LevelController::GamePlayType;
    // The expected types are written out here apart from the level table, so moving a special
    // level means changing both places.
    auto typeOf = [](int i) {
        for (int x : {6, 12, 22, 32, 42})
            if (i == x)
                return Type::AirDefense;
        for (int x : {8, 20, 35, 45})
            if (i == x)
                return Type::Bonus;
        for (int x : {10, 15, 17, 27, 37, 47})
            if (i == x)
                return Type::SubMarine;
        return Type::Torpedo;
    };
    auto balance = Content::LoadBalance();
    ASSERT_GE(balance->Level.size(), 61u);
    for (int i = 1; i <= 60; ++i)
    {
        auto& row = table.levels[i];
        EXPECT_EQ(row.type, typeOf(i)) << i;
        // At least two enemies even where the level has fewer ships, because the tutorial's two
        // must find their values in whichever row is used. The type is named since std::max cannot
        // work it out from a size and an int.
        EXPECT_GE(balance->Level[i].Enemies.size(), std::max<std::size_t>(row.ships.size(), 2)) << i;
        // The counts, ranges and courses below apply to torpedo levels only.
        if (row.type != Type::Torpedo)
            continue;
        EXPECT_GE(row.ships.size(), 2u) << i;
        EXPECT_LE(row.ships.size(), 8u) << i;
        std::vector<std::pair<Vector3, float>> circles;
        for (auto& ship : row.ships)
        {
            auto course = Content::ShipCourse(ship);
            Vector3 centre{0};
            for (auto p : course.Points())
            {
                float range = glm::length(p);
                // Distance is taken from the origin, where the player is, and checked at each
                // point of the course and not only at the ship's start.
                EXPECT_GE(range, 120) << i;
                EXPECT_LE(range, 420) << i;
                // Each point adds its share, so after the loop this is the average of the points.
                centre += p / static_cast<float>(course.Points().size());
            }
            float radius = 0;
            for (auto p : course.Points())
                radius = std::max(radius, glm::distance(p, centre));
            // Half the hull's length is added because the course is that of the ship's middle. A
            // course reaching 20 from its centre with a hull 30 long makes a circle of 35.
            circles.emplace_back(centre, radius + Content::EnemyHullBox(ship.type).size.z / 2);
        }
        // Starting b after a compares each pair once: 28 pairs for eight ships. Circles that stay
        // apart keep the ships apart whatever the timing, though this also forbids some courses
        // that would never meet.
        for (std::size_t a = 0; a < circles.size(); ++a)
            for (std::size_t b = a + 1; b < circles.size(); ++b)
                EXPECT_GT(glm::distance(circles[a].first, circles[b].first), circles[a].second + circles[b].second)
                    << "level " << i << ": two courses cross";
    }
    // Row 0 lies outside the loop above and needs its own check for the tutorial's two ships.
    EXPECT_GE(balance->Level[0].Enemies.size(), 2u);
}
}
