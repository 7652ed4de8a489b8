// The stage's small parts on their own: hull points, the lock volume and its marker, the follow
// helper, the enemy deck gun, the speed feed, the free-flying camera, the underwater fog and the
// level rotation.
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/camera/FollowCamera.h"
#include "game/combat/effects/FlyCamera.h"
#include "game/combat/effects/FogControl.h"
#include "game/combat/effects/ShipGun.h"
#include "game/combat/effects/VelocityFeed.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/enemies/HealthComponent.h"
#include "game/combat/stage/LevelRorationAsset.h"
#include "game/combat/targeting/TargetLock.h"
#include "game/combat/targeting/TargetLockTrigger.h"
#include "game/profile/UserData.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using namespace Korvane;

namespace
{
class StageParts : public Testing::WorldTest
{
protected:
    // Sets both the full and the current hull points, so the enemy counts as alive without waiting
    // for a frame. The caller gets the controller and reaches the hull through Health().
    Ref<EnemyController> Enemy(const std::string& name, Vector3 at, int health = 1000)
    {
        auto object = SceneObject::Create(name);
        object->transform.SetPosition(at);
        auto& hull = object->AddComponent<HealthComponent>();
        hull.maxHealth = health;
        hull.currentHealth = health;
        auto& enemy = object->AddComponent<EnemyController>();
        return Ref<EnemyController>(&enemy);
    }
};

TEST_F(StageParts, HullPointsClampEachHitAndADeadHullIgnoresTheRest)
{
    // damage is what is dealt; current is the hull left afterwards; reported is the damage the
    // event names, which is checked only where raised is true.
    struct Case
    {
        int max, damage;
        int current, reported;
        bool raised;
    };
    const Case cases[] = {
        {1000, 2000000, 0, 999999, true}, // clamped to the largest hit
        {1000, -50, 1000, 0, true},       // a negative hit is none, yet still told
        {1000, 300, 700, 300, true},
        {0, 500, 0, 0, false}, // dead from the start
    };
    for (auto& c : cases)
    {
        auto object = SceneObject::Create("Target");
        auto& hull = object->AddComponent<HealthComponent>();
        hull.maxHealth = c.max;
        // Only maxHealth was set, so a frame runs before the first hit; the hits below are
        // expected to start from a full hull.
        Frames(1);
        std::vector<HealthComponent::DamageEvent> told;
        hull.OnTakeDamage.Subscribe(&hull, [&](HealthComponent::DamageEvent e) { told.push_back(e); });
        hull.TakeDamage(c.damage, true);
        EXPECT_EQ(hull.currentHealth, c.current);
        // Fatal on purpose: told[0] is read next and must exist.
        ASSERT_EQ(told.size(), c.raised ? 1u : 0u);
        if (c.raised)
        {
            // The event carries the clamped hit, not the health actually lost: the first case
            // reports 999999 although the hull held only 1000.
            EXPECT_EQ(told[0].damage, c.reported);
            EXPECT_EQ(told[0].lastHealth, c.max);
            EXPECT_TRUE(told[0].isCritical);
        }
        // Reached by the first case, sunk by its hit, and by the last, which never had hull
        // points. The count must stay as it was: 1 for the first, 0 for the last.
        if (hull.currentHealth == 0)
        {
            hull.TakeDamage(10, false);
            EXPECT_EQ(told.size(), c.raised ? 1u : 0u) << "a dead hull raises nothing";
        }
    }
}

TEST_F(StageParts, TheLockNamesTheNearestLivingEnemyAndKeepsTheFirstOfEqualOnes)
{
    auto eye = SceneObject::Create("Eye");
    auto& camera = eye->AddComponent<Camera>();
    auto volume = SceneObject::Create("Volume");
    auto& lock = volume->AddComponent<TargetLockTrigger>();
    lock._cam = Ref<Camera>(&camera);
    // First and Second are both 200 from the origin, where the eye and the volume stand. Sunk is
    // the nearest at 120 but will be dead, and Farther at 300 is the last resort.
    auto first = Enemy("First", {0, 0, 200});
    auto second = Enemy("Second", {200, 0, 0});
    auto sunk = Enemy("Sunk", {0, 0, 120});
    auto farther = Enemy("Farther", {0, 0, 300});
    Frames(1);
    // An empty list gives null rather than failing.
    EXPECT_EQ(lock.GetClosestTarget(), nullptr);
    // The order matters: First stands before Second, and that alone decides between the two equal
    // distances.
    lock.Target = {first, second, sunk, farther};
    sunk->Health()->TakeDamage(5000, false);
    EXPECT_EQ(lock.GetClosestTarget(), &first->Owner()) << "equal distances keep the one that came first";
    first->Health()->TakeDamage(5000, false);
    EXPECT_EQ(lock.GetClosestTarget(), &second->Owner());
    // The list still holds the destroyed enemy's reference, so the search has to pass over an
    // entry whose object is gone as well as one that is dead.
    Destroy(second->Owner());
    Frames(1);
    EXPECT_EQ(lock.GetClosestTarget(), &farther->Owner());
}

TEST_F(StageParts, TheMarkerShrinksWithDistanceButNoFurtherThanAQuarter)
{
    auto eye = SceneObject::Create("Eye");
    eye->SetTag("MainCamera");
    auto& camera = eye->AddComponent<Camera>();
    auto volume = SceneObject::Create("Volume");
    auto& lock = volume->AddComponent<TargetLockTrigger>();
    lock._cam = Ref<Camera>(&camera);
    auto& area = RectTransform::Create("Area");
    auto& markerRect = RectTransform::Create("Marker", &area.Owner());
    auto& image = markerRect.Owner().AddComponent<Image>();
    // The marker is handed neither the trigger nor the camera here; it has to find both for
    // itself.
    auto& marker = markerRect.Owner().AddComponent<TargetLock>();
    Frames(2);
    EXPECT_FALSE(image.Enabled()) << "no target, no marker";

    // The cases fit 100 / distance held between 0.25 and 1: 80 would give 1.25 and is held at 1,
    // 250 gives 0.4, and 1000 would give 0.1 and is held at 0.25.
    struct Case
    {
        float distance, scale;
    };
    for (auto c : {Case{80, 1}, Case{250, 0.4f}, Case{1000, 0.25f}})
    {
        auto enemy = Enemy("Ship", {0, 0, c.distance});
        lock.Target = {enemy};
        Frames(1);
        EXPECT_NEAR(markerRect.Transform().LocalScale().x, c.scale, 1e-4f) << c.distance;
        EXPECT_TRUE(image.Enabled());
        EXPECT_EQ(image.Color(), Color(1, 0, 0, 1)) << "red without a torpedo in flight";
        EXPECT_EQ(marker.CurrentTarget(), &enemy->Owner());
        // Removed, with a frame to take effect, so that each case starts with no ship left from
        // the one before.
        Destroy(enemy->Owner());
        Frames(1);
    }
}

TEST_F(StageParts, TheFollowerStandsStillWhilePausedAndWhenItsTargetIsGone)
{
    auto target = SceneObject::Create("Target");
    target->transform.SetPosition({10, 0, 0});
    auto follower = SceneObject::Create("Follower");
    auto& follow = follower->AddComponent<FollowCamera>();
    follow.target = target;
    // The time scale is shared by the whole game, so a test that stops it must also set it back.
    Time::SetTimeScale(0);
    Run(1);
    // An exact comparison, which also fails if a smoothing step over zero time leaves a position
    // that is not a number.
    EXPECT_EQ(follower->transform.Position(), Vector3(0));
    Time::SetTimeScale(1);
    Run(2);
    EXPECT_NEAR(follower->transform.Position().x, 10, 0.05f) << "caught up in a few smoothing times";
    Destroy(*target);
    // The follower must stay where it last was, near 10, neither returning to the origin nor
    // reading the lost target.
    Run(0.5f);
    EXPECT_NEAR(follower->transform.Position().x, 10, 0.05f);
}

TEST_F(StageParts, ADeckGunWaitsItsFirstDelayThenLandsShellsAboutTheBow)
{
    auto gun = SceneObject::Create("Gun");
    gun->transform.SetPosition({0, 5, 300});
    auto flash = SceneObject::Create("Flash", gun.Get());
    // The flash starts hidden and is already a child of the gun, which matters for the child count
    // below.
    flash->SetActive(false);
    auto& shells = gun->AddComponent<ShipGun>();
    // The prefab is a function that builds a new shell at each call, so shots do not share an
    // object.
    shells.Prefab = [] { return SceneObject::Create("Shell"); };
    shells.Fx = flash;
    std::vector<Vector3> hits;
    // OnHit belongs to UserData and outlives the test, while the handler writes into a local
    // vector. It therefore has to be unsubscribed before that vector goes.
    UserData::OnHit.Subscribe(&shells, [&](Vector3 at) { hits.push_back(at); });
    Run(0.95f);
    // The one child is the flash; a fired shell would raise the count.
    EXPECT_EQ(gun->ChildCount(), 1) << "no shell before the first delay";
    EXPECT_GE(shells.Delay(), 0.0f);
    Run(8);
    UserData::OnHit.Unsubscribe(&shells);
    ASSERT_FALSE(hits.empty());
    for (auto at : hits)
    {
        // Shells land on the plane z = 0, around the origin: up to 10 to either side and from 0 to
        // 10 in height.
        EXPECT_NEAR(at.z, 0, 1e-3f);
        EXPECT_LE(std::abs(at.x), 10.0f);
        EXPECT_GE(at.y, 0.0f);
        EXPECT_LE(at.y, 10.0f);
    }
}

TEST_F(StageParts, TheSpeedFeedTakesNoStepInAPausedFrame)
{
    auto model = SceneObject::Create("Model");
    auto& feed = model->AddComponent<VelociraptorController>();
    // Gives the feed a position to measure from. The step of 1 unit in the following frame, a
    // sixtieth of a second, then reads as 60 units a second.
    Frames(1);
    model->transform.SetPosition({1, 0, 0});
    Frames(1);
    EXPECT_NEAR(feed.Speed(), 60, 0.5f);
    Time::SetTimeScale(0);
    // The model moves while no time passes, so distance over time would divide by zero. The feed
    // has to skip the frame and keep the last 60.
    model->transform.SetPosition({2, 0, 0});
    Frames(3);
    EXPECT_TRUE(std::isfinite(feed.Speed()));
    EXPECT_NEAR(feed.Speed(), 60, 0.5f);
    Time::SetTimeScale(1);
}

TEST_F(StageParts, TheFlyCameraGainsTheSameSpeedAlongADiagonalAsAlongOneAxis)
{
    auto eye = SceneObject::Create("Eye");
    auto& fly = eye->AddComponent<FlyCamera>();
    Frames(1);
    ASSERT_TRUE(fly.Focused()) << "it takes the cursor when enabled";
    // Measures what one frame adds: the velocity is cleared first, and the keys are released
    // afterwards so that they do not carry over into the next call.
    auto speedWith = [&](std::vector<KeyCode> keys) {
        fly.velocity = Vector3(0);
        for (auto key : keys)
            Input::FeedKey(key, true);
        Frames(1);
        for (auto key : keys)
            Input::FeedKey(key, false);
        return glm::length(fly.velocity);
    };
    float straight = speedWith({KeyCode::W});
    float diagonal = speedWith({KeyCode::W, KeyCode::D});
    EXPECT_GT(straight, 0);
    // Two keys simply added together would give about 1.41 times the straight speed; the direction
    // has to be brought to unit length first.
    EXPECT_NEAR(diagonal, straight, 1e-4f);
    Input::FeedKey(KeyCode::Escape, true);
    Frames(1);
    Input::FeedKey(KeyCode::Escape, false);
    EXPECT_FALSE(fly.Focused());
}

TEST_F(StageParts, TheRotationRepeatsTheHarderTemplatesPastTheCampaign)
{
    const std::set<int> hard{14, 24, 34, 44}, harder{19, 29, 39, 49};
    // The picks are random, so each rule is tried 200 times; one draw could satisfy it by chance.
    for (int draw = 0; draw < 200; ++draw)
    {
        // Index 54 draws from the templates ending in 4, while its neighbours 50, 53, 55 and 58
        // must avoid both those and the ones ending in 9.
        EXPECT_TRUE(hard.count(LevelRorationAsset::PickRealIndex(54)));
        for (int i : {50, 53, 55, 58})
        {
            int r = LevelRorationAsset::PickRealIndex(i);
            EXPECT_TRUE(r >= 14 && r <= 48 && !hard.count(r) && !harder.count(r)) << i << " gave " << r;
        }
        // From 60 on the range starts at 30 instead of 14, again without the templates ending in 4
        // or 9.
        int wide = LevelRorationAsset::PickRealIndex(60);
        EXPECT_TRUE(wide >= 30 && wide <= 48 && wide != 34 && wide != 39 && wide != 44) << wide;
        // Further on, the picks come from 50 to 60 themselves: the even ones for 119 and the odd
        // ones for 114.
        EXPECT_TRUE(std::set<int>({60, 58, 56, 54, 52, 50}).count(LevelRorationAsset::PickRealIndex(119)));
        EXPECT_TRUE(std::set<int>({59, 57, 55, 53, 51}).count(LevelRorationAsset::PickRealIndex(114)));
    }
    // These indices have a single answer and need no repeated draws. An index inside the campaign,
    // such as 7, is returned unchanged.
    EXPECT_EQ(LevelRorationAsset::PickRealIndex(59), 50);
    EXPECT_EQ(LevelRorationAsset::PickRealIndex(109), 60);
    EXPECT_EQ(LevelRorationAsset::PickRealIndex(7), 7);
}

TEST_F(StageParts, TheUnderwaterFogComesOnAtTheWaterLevelAndGivesTheSceneItsFogBack)
{
    // Red and 150 differ plainly from the underwater blue and 0, so it shows at once whose fog is
    // in force.
    RenderSettings::SetFogColour({1, 0, 0});
    RenderSettings::SetFogStartDistance(150);
    auto eye = SceneObject::Create("Eye");
    eye->AddComponent<Camera>();
    auto& fog = eye->AddComponent<UnderWaterFog>();
    fog.height = 0;
    fog.fogColor = {0, 0, 1, 1};
    eye->AddComponent<FogControl>();
    eye->transform.SetPosition({0, 5, 0});
    Frames(2);
    EXPECT_FALSE(fog.Enabled()) << "gone from the first frame above water";
    EXPECT_EQ(RenderSettings::FogColour(), glm::vec3(1, 0, 0));
    // Exactly at the fog's height counts as under water.
    eye->transform.SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_TRUE(fog.Enabled());
    // Exactly at the height the fog is already at full strength; it does not fade in with depth
    // from there.
    EXPECT_NEAR(fog.fogColor.a, 1, 1e-4f);
    EXPECT_NEAR(RenderSettings::FogColour().z, 1, 1e-4f);
    EXPECT_NEAR(RenderSettings::FogStartDistance(), 0, 1e-3f);
    eye->transform.SetPosition({0, 5, 0});
    Frames(2);
    EXPECT_FALSE(fog.Enabled());
    // Compared exactly, because the scene's colour and distance must be put back as they were
    // before the dive, not worked out again.
    EXPECT_EQ(RenderSettings::FogColour(), glm::vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(RenderSettings::FogStartDistance(), 150);
}
}
