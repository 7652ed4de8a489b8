// The pooled weapons of the air-defence stage on a running stage: stock, heat and overheat, the
// bullets' and missiles' flight and hits, and the missile barrel's slots and reload.
#include "tests/game/battle_fixture.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/enemies/HealthComponent.h"
#include "game/combat/weapons/MachineGun.h"
#include "game/combat/weapons/MissleLauncher.h"

#include <string>
#include <vector>

using namespace Engine;
using namespace Korvane;

namespace
{
// Builds a gun, a launcher and targets in code on a running stage, fires through fed input or
// direct Try calls, advances time with Run and then reads stock, pools, heat and hull. Both
// weapons' masks hold just this layer, and Target puts its objects on it. Most waits are chosen
// against speed, life span and fire interval, so changing one of the helpers' numbers means
// checking the waits that rely on it.
constexpr int EnemyLayer = 9;

class Weapons : public Testing::BattleFixture
{
protected:
    // The stage must be in Playing, because the weapons refuse to fire in other states. A failed
    // assertion here keeps the test body from running. The identity rotation turns the camera
    // along +z, where the targets are placed.
    void SetUp() override
    {
        BattleFixture::SetUp();
        StartStage(3);
        ASSERT_EQ(Manager().CurState.Value(), EGameState::Playing);
        Rig().Transform().SetRotation(Quaternion(1, 0, 0, 0));
    }
    // Fed keys would otherwise stay down for the next test. This also runs when an assertion ends
    // a test early, and one test leaves J held on purpose.
    void TearDown() override
    {
        Input::FeedKey(KeyCode::J, false);
        Input::FeedKey(KeyCode::K, false);
        BattleFixture::TearDown();
    }

    // Walking the pool yields the items in use, not those waiting to be reused, so a returned
    // bullet no longer counts. A null pool counts as nothing in flight.
    static int InFlight(const auto* pool)
    {
        int count = 0;
        if (pool)
            for ([[maybe_unused]] auto& item : *pool)
                ++count;
        return count;
    }

    // With setCapacity false the capacity is never given, which is a state of its own: the stock
    // reads -1 and the gun does not fire. The fields are filled in before the first frames run.
    MachineGun& Gun(int capacity, bool setCapacity = true)
    {
        auto object = SceneObject::Create("MachineGun");
        auto& gun = object->AddComponent<MachineGun>();
        auto point = SceneObject::Create("GunPoint", object.Get());
        point->transform.SetPosition({0, 0, 1});
        gun.gunPoint_1 = point;
        gun.bulletPrefab = [] {
            auto bullet = SceneObject::Create("Bullet");
            bullet->AddComponent<Bullet>().damage = 7;
            return bullet;
        };
        // At 100 units a second for one second a bullet reaches about 100 units. The fire rate of
        // 10 leaves a tenth of a second between shots.
        gun.bulletSpeed = 100;
        gun.bulletLifeSpan = 1;
        gun.fireRate = 10;
        // The mask has one bit per layer, so layer 9 is 1 << 9 = 512.
        gun.enemyLayerMask = 1 << EnemyLayer;
        if (setCapacity)
            gun.SetMachineGUnCapacity(capacity);
        Run(0.05);
        return gun;
    }

    // A reload time of 0 means that the barrel is never refilled, not that it refills at once.
    MissleLauncher& Launcher(int capacity, float reloadTime = 1)
    {
        auto object = SceneObject::Create("MissleLauncher");
        auto& launcher = object->AddComponent<MissleLauncher>();
        std::vector<Ref<SceneObject>> points;
        for (int i = 0; i < 4; ++i)
        {
            auto point = SceneObject::Create("FiringPoint" + std::to_string(i + 1), object.Get());
            // The points stand one unit apart along x, all well within the width of a target.
            point->transform.SetPosition({static_cast<float>(i), 0, 0});
            points.push_back(point);
        }
        launcher.firingPoint_1 = points[0];
        launcher.firingPoint_2 = points[1];
        launcher.firingPoint_3 = points[2];
        launcher.firingPoint_4 = points[3];
        launcher.missilePrefab = [] {
            auto missile = SceneObject::Create("Missile");
            missile->AddComponent<Missile>().damage = 40;
            return missile;
        };
        // 50 units a second for two seconds gives a missile the same reach of about 100 units as a
        // bullet.
        launcher.missileSpeed = 50;
        launcher.missileLifeSpan = 2;
        launcher.fireInterval = 0.2f;
        launcher.reloadTime = reloadTime;
        launcher.enemyLayerMask = 1 << EnemyLayer;
        launcher.SetMissileCapacity(capacity);
        Run(0.05);
        return launcher;
    }

    // A target dead ahead of the camera, with its hull on its body.
    HealthComponent& Target(float distance, int hull, bool withBody = true)
    {
        auto object = SceneObject::Create("Target");
        object->SetLayer(EnemyLayer);
        object->transform.SetPosition({0, 0, distance});
        auto& health = object->AddComponent<HealthComponent>();
        // Set before the first frames run, since the tests expect currentHealth to start from this
        // value.
        health.maxHealth = hull;
        // The box is 2 deep around its centre, so a target at distance 30 is met at about 29.
        object->AddComponent<BoxCollider>(Vector3(10, 10, 2));
        if (withBody)
            object->AddComponent<Rigidbody>();
        Run(0.05);
        return health;
    }
};
}

TEST_F(Weapons, TheGunsStockIsUnlimitedEmptyOrUnsetAsItsCapacitySays)
{
    struct Case
    {
        int capacity;
        bool set;
        int remain;
        bool fires;
    };
    // A capacity of -1 that is set means unlimited, while the same -1 left unset means no stock at
    // all.
    for (auto c : {Case{-1, true, MachineGun::Unlimited, true}, Case{0, true, 0, false}, Case{-1, false, -1, false},
                   Case{3, true, 3, true}})
    {
        SCOPED_TRACE(std::to_string(c.capacity) + (c.set ? " set" : " unset"));
        auto& gun = Gun(c.capacity, c.set);
        EXPECT_EQ(gun.RemainBullet(), c.remain);
        EXPECT_EQ(gun.ActiveBulletRemain(), c.set ? c.remain : 0);
        Input::FeedKey(KeyCode::J, true);
        // Holding J for a second at ten shots a second gives about ten shots, and far more than
        // the three that the small stock allows.
        Run(1.0);
        Input::FeedKey(KeyCode::J, false);
        if (!c.fires)
            EXPECT_EQ(gun.RemainBullet(), c.remain);
        else if (c.capacity == 3)
            EXPECT_EQ(gun.RemainBullet(), 0) << "never below the stock";
        else
            EXPECT_NEAR(MachineGun::Unlimited - gun.RemainBullet(), 10, 2) << "ten a second";
        // Longer than the bullets' one-second life, so even the last one has expired before the
        // pool is counted.
        Run(1.5);
        if (c.capacity == 3)
        {
            EXPECT_EQ(gun.ActiveBulletRemain(), 0) << "every bullet has flown";
        }
        if (c.capacity == -1 && c.set)
        {
            EXPECT_GT(gun.ActiveBulletRemain(), 0);
        }
        EXPECT_EQ(InFlight(gun.BulletPool()), 0);
        // Each case builds its own gun, and a leftover one would answer the next press of J as
        // well.
        Destroy(gun.Owner());
        Run(0.05);
    }
}

TEST_F(Weapons, BulletsHitWhatLiesAheadOnceAndOnlyTargetsWithAHullOnABody)
{
    auto& gun = Gun(5);
    auto& target = Target(30, 100);
    auto& bare = Target(-30, 100, false);
    int shots = 0;
    std::vector<int> stock;
    // The target's address serves as the key under which the callbacks are registered, and the
    // same address removes them later.
    gun.RegisterMachineGunEvent(
        &target, [&](int remain) { stock.push_back(remain); }, [&] { ++shots; });
    gun.TryFiringMachineGun();
    gun.TryFiringMachineGun(); // still cooling
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(stock, std::vector<int>{4});
    EXPECT_EQ(InFlight(gun.BulletPool()), 1);
    // The bullet needs about 0.3 seconds for 30 units, and its damage of 7 takes the hull from 100
    // to 93.
    Run(0.6);
    EXPECT_EQ(target.currentHealth, 93);
    EXPECT_EQ(InFlight(gun.BulletPool()), 0) << "a hit bullet goes back to the pool";
    EXPECT_EQ(gun.ActiveBulletRemain(), 4);

    // Behind the camera a collider without a body: the bullet flies through and expires.
    Rig().Transform().SetRotation(Space::Euler({0, 180, 0}));
    Run(0.2);
    gun.TryFiringMachineGun();
    Run(1.5);
    EXPECT_EQ(bare.currentHealth, 100);
    EXPECT_EQ(gun.ActiveBulletRemain(), 3);

    gun.UnregisterMachineGunEvent(&target);
    // The shot still leaves and the stock drops from 3 to 2. Only the callback stays silent.
    gun.TryFiringMachineGun();
    EXPECT_EQ(shots, 2) << "nobody is told after unregistering";
    EXPECT_EQ(gun.RemainBullet(), 2);
}

TEST_F(Weapons, HeldFireOverheatsTheGunAndANewPressIsNeededOnceItHasCooled)
{
    auto& gun = Gun(-1);
    Input::FeedMousePosition({540, 300});
    Input::FeedMouseButton(Input::LeftButton, true);
    Run(0.1);
    EXPECT_TRUE(gun.Firing());
    // With the 0.1 before it the gun has fired for 14.1 seconds and still holds. The next second
    // takes it over the limit.
    Run(14.0);
    EXPECT_FALSE(gun.Overheated());
    Run(1.0);
    EXPECT_TRUE(gun.Overheated());
    EXPECT_FALSE(gun.Firing()) << "overheat stops fire though the button is held";
    int remain = gun.RemainBullet();
    Run(1.0);
    EXPECT_EQ(gun.RemainBullet(), remain) << "no shot while overheated";
    // Heat stood at about 15 when the gun gave out, and one second of cooling at five a second
    // leaves about 10.
    EXPECT_NEAR(Manager().HeatLevel(), 10, 0.5);
    // The remaining 10 need two seconds at that rate, so 2.2 is just enough, and the heat stops at
    // 0.
    Run(2.2);
    EXPECT_FALSE(gun.Overheated()) << "cools at five a second";
    EXPECT_EQ(Manager().HeatLevel(), 0);
    Run(0.5);
    EXPECT_EQ(gun.RemainBullet(), remain) << "the same press does not resume fire";

    Input::FeedMouseButton(Input::LeftButton, false);
    // Lets frames pass with the button up, so that the next press is seen as a new one.
    Run(0.1);
    Input::FeedMouseButton(Input::LeftButton, true);
    // Two seconds of fire bring the heat to about 2, enough for the idle second below to take off
    // a full 1 without reaching zero.
    Run(2.0);
    EXPECT_LT(gun.RemainBullet(), remain);
    Input::FeedMouseButton(Input::LeftButton, false);
    Run(0.1);
    float heat = Manager().HeatLevel();
    Run(1.0);
    EXPECT_NEAR(Manager().HeatLevel(), heat - 1, 0.1) << "idle cooling is one a second";

    // Outside Playing nothing leaves, whatever asks.
    Manager().CurState.SetValue(EGameState::Lose);
    remain = gun.RemainBullet();
    // Tries both ways of firing, the held key and the direct call. TearDown releases J.
    Input::FeedKey(KeyCode::J, true);
    Run(0.5);
    gun.TryFiringMachineGun();
    EXPECT_EQ(gun.RemainBullet(), remain);
}

TEST_F(Weapons, TheBarrelEmptiesFromTheTopAndReloadsWhileMissilesRemain)
{
    struct Case
    {
        int stock;
        float reload;
    };
    for (auto c : {Case{2, 1}, Case{6, 1}, Case{6, 0}})
    {
        SCOPED_TRACE("stock " + std::to_string(c.stock) + " reload " + std::to_string(c.reload));
        auto& launcher = Launcher(c.stock, c.reload);
        std::vector<std::vector<bool>> barrels;
        std::vector<SceneObject*> points;
        // The shot callback notes the launcher's current point at each shot. Callbacks that are
        // not needed are passed as nullptr.
        launcher.RegisterMissileWeaponEvent(
            &launcher.Owner(), nullptr, [&](const std::vector<bool>& state, int) { barrels.push_back(state); }, nullptr,
            [&] { points.push_back(launcher.CurrentFiringPoint()); });
        // Twelve tries, spaced just over the 0.2 interval, outnumber the missiles, so those made
        // during a reload or with no stock left must do nothing.
        for (int i = 0; i < 12; ++i)
        {
            launcher.TryFiringMissile();
            Run(0.25);
        }
        // Outlasts the missiles' two-second life, so none is still flying when the counts are
        // read.
        Run(2.5);
        if (c.stock == 2)
        {
            // Slots empty from index 3 down. They are not the stock: two still read loaded
            // although no missile remains.
            EXPECT_EQ(launcher.GetMissileBarrelState(), (std::vector<bool>{true, true, false, false}));
            EXPECT_EQ(barrels.size(), 2u) << "no reload starts while slot 0 is loaded";
        }
        else if (c.reload > 0)
        {
            // Four shots empty the barrel, the refill loads all four slots, and the last two shots
            // clear slots 3 and 2.
            EXPECT_EQ(launcher.GetMissileBarrelState(), (std::vector<bool>{true, true, false, false}));
            ASSERT_EQ(barrels.size(), 7u) << "six shots and one refill";
            EXPECT_EQ(barrels[3], (std::vector<bool>(4, false)));
            EXPECT_EQ(barrels[4], (std::vector<bool>(4, true)));
            EXPECT_EQ(points[3], launcher.firingPoint_1.Get()) << "the points turn 1, 2, 3, 4, 1";
        }
        else
        {
            EXPECT_EQ(launcher.GetMissileBarrelState(), (std::vector<bool>(4, false))) << "never refilled";
            EXPECT_EQ(barrels.size(), 6u) << "shots go on, spaced by the interval alone";
        }
        EXPECT_EQ(launcher.RemainMissile(), 0);
        EXPECT_EQ(launcher.RemainActiveMissile(), 0) << "every missile has flown";
        Destroy(launcher.Owner());
        Run(0.05);
    }
}

TEST_F(Weapons, MissilesStrikeTheTargetAheadAndKFiresThem)
{
    auto& launcher = Launcher(4);
    auto& target = Target(40, 100);
    // Starts at -1 so that the last check fails if no timer value ever arrives.
    float lastTimer = -1;
    launcher.RegisterMissileWeaponEvent(
        &target, nullptr, nullptr, [&](float t) { lastTimer = t; }, nullptr);
    Input::FeedKey(KeyCode::K, true);
    // Shorter than the 0.2 interval, so holding K fires a single missile.
    Run(0.1);
    Input::FeedKey(KeyCode::K, false);
    EXPECT_EQ(launcher.RemainMissile(), 3);
    EXPECT_EQ(InFlight(launcher.MissilePool()), 1);
    // The flight over 40 units takes about 0.8 seconds, and the hit takes the hull from 100 to 60.
    Run(1.2);
    EXPECT_EQ(target.currentHealth, 60);
    EXPECT_EQ(InFlight(launcher.MissilePool()), 0);
    EXPECT_EQ(launcher.RemainActiveMissile(), 3);
    EXPECT_LE(lastTimer, 0) << "the last timer seen is the first at or below zero";
    EXPECT_GT(lastTimer, -0.1f);
}
