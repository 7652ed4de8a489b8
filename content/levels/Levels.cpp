/*
 * Turns the rows of tables/levels.json into stages. Levels parses and checks the table once, and
 * MakeLevelRotation wraps its rows in factories that call BuildLevel when a stage is wanted.
 * BuildLevel hangs the row's ships, aircraft, coins or submarines under one root and copies the
 * row's limits to the LevelController. Ships, aircraft and coins are placed about the origin by a
 * bearing in degrees, 0 along +Z and 90 along +X, and a range out along it. Table data that fails
 * a check throws instead of giving a partial table.
 */
#include "content/levels/Levels.h"

#include "content/world/AirDefense.h"
#include "content/world/BonusCoins.h"
#include "content/world/Effects.h"
#include "content/world/ModelKit.h"
#include "content/world/WreckMotions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/PathFollower.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/storage/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "game/combat/airdefense/EnemyAirCraft.h"
#include "game/combat/airdefense/PlayerControllerAirDefense.h"
#include "game/combat/airdefense/TimerCounter.h"
#include "game/combat/bonus/EnemyCoin.h"
#include "game/combat/bonus/PlayerControllerBonus.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/effects/ShipGun.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/enemies/EnemyShip.h"
#include "game/combat/enemies/HealthComponent.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/weapons/MachineGun.h"
#include "game/profile/GameDataController.h"
#include "game/profile/UserData.h"

#include <nlohmann/json.hpp>

namespace Korvane::Content
{
namespace
{
// Matches against EnemyShipName, so the table must spell a class exactly as that function does; an
// unknown name throws.
EnemyShipClass ClassNamed(const std::string& name)
{
    for (auto type : EnemyShipClasses)
        if (name == EnemyShipName(type))
            return type;
    throw std::runtime_error("tables/levels.json: no ship class " + name);
}

// Only the four types listed here are accepted, each under the spelling ToString gives it.
LevelController::GamePlayType TypeNamed(const std::string& name)
{
    for (auto type : {LevelController::GamePlayType::Bonus, LevelController::GamePlayType::Torpedo,
                      LevelController::GamePlayType::AirDefense, LevelController::GamePlayType::SubMarine})
        if (name == ToString(type))
            return type;
    throw std::runtime_error("tables/levels.json: no stage type " + name);
}

// Reads one level. The "ships" array is required whatever the type, though it may be empty; the
// other fields are read only for the type that uses them and otherwise keep the defaults of
// LevelRow. A missing key makes at() throw, so an incomplete row stops the load.
LevelRow ReadRow(const nlohmann::json& json)
{
    LevelRow row;
    row.type = TypeNamed(json.at("type").get<std::string>());
    for (auto& ship : json.at("ships"))
        row.ships.push_back({ClassNamed(ship.at("class").get<std::string>()), ship.at("bearing").get<float>(),
                             ship.at("range").get<float>(), ship.at("course").get<float>(), ship.at("leg").get<float>(),
                             ship.at("width").get<float>()});
    if (row.type == LevelController::GamePlayType::AirDefense)
    {
        row.timer = json.at("timer").get<float>();
        row.machineGun = json.at("gun").get<int>();
        row.missiles = json.at("missiles").get<int>();
        for (auto& plane : json.at("aircraft"))
            row.aircraft.push_back({plane.at("bearing").get<float>(), plane.at("range").get<float>(),
                                    plane.at("height").get<float>(), plane.at("radius").get<float>()});
        if (row.aircraft.empty())
            throw std::runtime_error("tables/levels.json: an air-defence level without aircraft");
    }
    if (row.type == LevelController::GamePlayType::Bonus)
    {
        row.timer = json.at("timer").get<float>();
        row.machineGun = json.at("gun").get<int>();
        for (auto& formation : json.at("coins"))
        {
            CoinRow coins;
            coins.shape = formation.at("shape").get<std::string>();
            coins.bearing = formation.at("bearing").get<float>();
            coins.range = formation.at("range").get<float>();
            coins.height = formation.at("height").get<float>();
            coins.count = formation.at("count").get<int>();
            coins.size = formation.at("size").get<float>();
            // The one optional field: without it the drift is 0 and BuildLevel adds no sway.
            coins.drift = formation.value("drift", 0.0f);
            // CoinPlaces treats a shape it doesn't recognise as a row, so a misspelt name has to
            // be caught here.
            if (coins.count < 1 ||
                (coins.shape != "row" && coins.shape != "arc" && coins.shape != "ring" && coins.shape != "column"))
                throw std::runtime_error("tables/levels.json: a coin formation \"" + coins.shape + "\" of " +
                                         std::to_string(coins.count));
            row.coins.push_back(coins);
        }
        if (row.coins.empty())
            throw std::runtime_error("tables/levels.json: a bonus level without coins");
    }
    if (row.type == LevelController::GamePlayType::SubMarine)
    {
        row.timer = json.at("timer").get<float>();
        row.torpedoes = json.at("torpedoes").get<int>();
        for (auto& boat : json.at("submarines"))
            row.submarines.push_back({boat.at("bearing").get<float>(), boat.at("range").get<float>(),
                                      boat.at("depth").get<float>(), boat.at("course").get<float>(),
                                      boat.at("leg").get<float>()});
        if (row.submarines.empty())
            throw std::runtime_error("tables/levels.json: a submarine level without submarines");
    }
    return row;
}

// Unit direction on the horizontal plane: 0 gives (0, 0, 1) and 90 gives (1, 0, 0). Adding 90 to a
// bearing therefore gives the sideways direction, which the coin formations use.
Vector3 Bearing(float degrees)
{
    float radians = glm::radians(degrees);
    return {std::sin(radians), 0, std::cos(radians)};
}

// One controller, built on the first call and shared by all stage ships. It starts in "Afloat",
// which has no clip, and has one further state per wreck motion, named after that motion.
std::shared_ptr<const Engine::AnimatorController> WreckController()
{
    static const auto controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        made->states.push_back({"Afloat", nullptr, 1});
        for (auto& motion : {Content::Wreck1, Content::Wreck2})
        {
            auto clip = std::make_shared<Engine::AnimationClip>(std::string(motion.name));
            using P = Engine::AnimatedProperty;
            const P properties[] = {P::PositionX, P::PositionY, P::PositionZ, P::EulerX, P::EulerY, P::EulerZ};
            for (int axis = 0; axis < 6; ++axis)
            {
                // Each of the six properties gets its own curve: axes 0 to 2 take the key's
                // position and 3 to 5 its Euler angles, so axis 4 reads euler[1].
                std::vector<Engine::Keyframe> keys;
                for (auto& key : motion.keys)
                    keys.push_back({key.time, axis < 3 ? key.position[axis] : key.euler[axis - 3]});
                // "Wreck" is the name of the pivot that BuildStageShip puts between the root and
                // the model. Renaming one without the other would leave the clips with nothing to
                // move.
                clip->Curve("Wreck", properties[axis], Engine::AnimationCurve(std::move(keys)));
            }
            // Out of sight once she is under.
            clip->Active("Wreck", {{0, true}, {motion.Length(), false}});
            made->states.push_back({clip->name, clip, 1});
        }
        made->defaultState = "Afloat";
        return made;
    }();
    return controller;
}

Ref<SceneObject> BuildShell()
{
    // The mesh is made once and shared by all shells, since ship guns call this function as their
    // shell factory.
    static const auto mesh = std::make_shared<const Engine::Mesh>(Engine::MeshBuilder::Sphere(0.35f, 8, 6));
    auto shell = SceneObject::Create("Shell");
    Kit::Model(*shell, "Body", mesh, Kit::GlowMaterial({1.0f, 0.75f, 0.35f}));
    return shell;
}

SceneObject* Find(SceneObject& root, const std::string& path)
{
    return root.Find(path);
}
}

LevelTable ParseLevelTable(const std::string& text)
{
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw std::runtime_error("tables/levels.json is not a JSON object");
    LevelTable table;
    table.tutorial = ReadRow(json.at("tutorial"));
    for (auto& row : json.at("levels"))
        table.levels.push_back(ReadRow(row));
    // Fewer than 61 rows is refused; rows beyond that number are kept too.
    if (table.levels.size() < 61)
        throw std::runtime_error("tables/levels.json holds fewer than 61 levels");
    return table;
}

const LevelTable& Levels()
{
    // Parsed on the first call and kept for the rest of the program, so references into the table
    // stay valid. MakeLevelRotation depends on that. If parsing throws, the static stays
    // uninitialised and the next call tries again.
    static const LevelTable table = ParseLevelTable(Engine::Assets::ReadText("tables/levels.json"));
    return table;
}

// The course is measured from the line of sight, so 90 lies broadside to the origin and 0 points
// straight away from it. With bearing 0, range 100, course 90, leg 40 and width 10, the near leg
// runs from (-20, 0, 100) to (20, 0, 100), the turn passes (25, 0, 105), and the far leg returns
// at z = 110 before closing through (-25, 0, 105).
Engine::SplinePath ShipCourse(const ShipRow& row)
{
    auto sight = Bearing(row.bearing);
    auto centre = sight * row.range;
    auto along = Bearing(row.bearing + row.course);
    // No leg means a stationary ship: the path is the single centre point and isn't closed.
    if (row.leg <= 0)
        return Engine::SplinePath({centre}, false);
    float half = row.leg / 2;
    float w = row.width;
    auto at = [&](float a, float across) { return centre + along * a + sight * across; };
    // A long loop: the near leg broadside on to the player, the far leg back behind it.
    return Engine::SplinePath(
        {at(-half, 0), at(half, 0), at(half + w / 2, w / 2), at(half, w), at(-half, w), at(-half - w / 2, w / 2)},
        true);
}

Vector3 ShipPosition(const ShipRow& row)
{
    return Bearing(row.bearing) * row.range;
}

// Builds a root that carries the gameplay components, a "Wreck" pivot below it and the model below
// that. The path follower sits on the root while the wreck clips animate the pivot, so the two
// don't write to the same transform. Ids count from 0 and names from 1: id 0 becomes "Enemy1".
Ref<SceneObject> BuildStageShip(const ShipRow& row, int id)
{
    auto root = SceneObject::Create(fmt::format("Enemy{}", id + 1));
    root->SetTag("Enemy");
    root->transform.SetPosition(ShipPosition(row));
    // The same sum that ShipCourse uses for the direction of the leg, so the heading agrees with
    // the near leg.
    root->transform.SetEulerAngles({0, row.bearing + row.course, 0});
    auto pivot = SceneObject::Create("Wreck", root.Get());
    auto model = BuildEnemyShip(row.type);
    model->SetParent(pivot.Get(), false);

    root->AddComponent<HealthComponent>();
    root->AddComponent<EnemyController>();
    auto hull = EnemyHullBox(row.type);
    auto& collider = root->AddComponent<Engine::BoxCollider>(hull.size, hull.centre);
    collider.isTrigger = true;

    if (row.leg > 0)
    {
        auto& follower = root->AddComponent<Engine::PathFollower>();
        follower.path = ShipCourse(row);
        follower.space = Engine::PathSpace::Local;
        follower.speed = 1;
        follower.loop = Engine::PathLoop::Loop;
    }
    auto& animator = root->AddComponent<Engine::Animator>();
    animator.controller = WreckController();

    auto& ship = root->AddComponent<EnemyShip>();
    ship._ID = id;
    ship._hitCollider = Ref<Engine::BoxCollider>(&collider);
    // The light, guns and smoke are looked up by name in the model; a class without one of them
    // leaves that handle or list empty.
    if (auto light = Find(*model, "WarningLight"))
    {
        light->AddComponent<WarningLight>().Speed = 240;
        ship._light = Ref<SceneObject>(light);
    }
    if (auto guns = Find(*model, "Guns"))
        for (int i = 0; i < guns->ChildCount(); ++i)
        {
            // Each child of "Guns" counts as a gun and gets its own ShipGun; a muzzle flash is
            // optional.
            auto& gun = guns->Child(i);
            auto& gunner = gun.AddComponent<ShipGun>();
            gunner.Prefab = BuildShell;
            if (auto flash = Find(gun, "MuzzleFlash"))
                gunner.Fx = Ref<SceneObject>(flash);
            ship._gun.emplace_back(&gun);
        }
    if (auto smoke = Find(*model, "DamageSmoke"))
        ship._damageSmokeFx = Ref<SceneObject>(smoke);
    if (auto smoke = Find(*model, "EngineSmoke"))
        ship._engineSmokeFx = Ref<SceneObject>(smoke);
    return root;
}

// Eight points, 45 degrees apart, on a closed oval along the world axes, whatever the bearing. A
// radius of 100 gives 100 either way in X, 60 in Z and 8 in height. The height uses twice the
// angle, so it rises and dips twice per lap: the point at 45 degrees lies 8 above the centre, the
// one at 135 degrees 8 below.
Engine::SplinePath FlightPath(const AircraftRow& row)
{
    auto centre = Bearing(row.bearing) * row.range + Vector3(0, row.height, 0);
    if (row.radius <= 0)
        return Engine::SplinePath({centre}, false);
    std::vector<Vector3> points;
    for (int i = 0; i < 8; ++i)
    {
        float a = glm::radians(45.0f * static_cast<float>(i));
        // Banking gently up and down as it circles.
        points.push_back(centre + Vector3(std::cos(a) * row.radius, std::sin(a * 2) * row.radius * 0.08f,
                                          std::sin(a) * row.radius * 0.6f));
    }
    return Engine::SplinePath(points, true);
}

Ref<SceneObject> BuildStageAircraft(const AircraftRow& row, int id)
{
    auto root = BuildAircraft();
    root->SetName(fmt::format("Enemy{}", id + 1));
    root->SetTag("Enemy");
    root->SetLayer(AircraftLayer);
    root->transform.SetPosition(Bearing(row.bearing) * row.range + Vector3(0, row.height, 0));
    auto& plane = root->AddComponent<EnemyAirCraft>();
    // The speed used when the profile data below holds no entry for this aircraft.
    plane._velocity = 22;
    if (auto data = GameDataController::I())
    {
        auto& levels = data->GetData().Level;
        if (UserData::RealIndex >= 0 && UserData::RealIndex < static_cast<int>(levels.size()))
        {
            auto& enemies = levels[UserData::RealIndex].Enemies;
            // The id indexes the level's enemy list, and BuildLevel counts ships before aircraft.
            // After two ships the first aircraft has id 2 and takes Enemies[2]; an id past the end
            // keeps the values already set.
            if (id < static_cast<int>(enemies.size()))
            {
                plane._maxHealth = enemies[id].HP;
                plane._velocity = enemies[id].Speed;
            }
        }
    }
    plane._damageSmokeFx = Ref<SceneObject>(root->Find("DamageSmoke"));
    plane._explosionFx = Ref<SceneObject>(root->Find("Explosion"));
    plane._aircraftMesh = Ref<SceneObject>(root->Find("Airframe"));
    root->AddComponent<HealthComponent>();
    root->AddComponent<EnemyController>();
    // Generous, so that a tracer that grazes the airframe counts.
    root->AddComponent<Engine::BoxCollider>(Vector3(13, 3, 11)).isTrigger = true;
    root->AddComponent<Engine::Rigidbody>();
    if (row.radius > 0)
    {
        auto& follower = root->AddComponent<Engine::PathFollower>();
        follower.path = FlightPath(row);
        follower.space = Engine::PathSpace::Local;
        follower.loop = Engine::PathLoop::Loop;
        // Copied once, so this has to come after the profile data has had its chance to replace
        // _velocity.
        follower.speed = plane._velocity;
    }
    return root;
}

// Returns one position per coin, upright and facing the origin, with size as the full width,
// height or diameter. Five coins of size 40 in a row sit at -20, -10, 0, 10 and 20 across. An arc
// spreads them the same way but lifts its ends by 5 and drops its middle by 5.
std::vector<Vector3> CoinPlaces(const CoinRow& row)
{
    auto sight = Bearing(row.bearing);
    auto across = Bearing(row.bearing + 90);
    auto centre = sight * row.range + Vector3(0, row.height, 0);
    std::vector<Vector3> places;
    const int n = row.count;
    for (int i = 0; i < n; ++i)
    {
        // From -1 to 1 across the formation.
        float t = n > 1 ? 2.0f * static_cast<float>(i) / static_cast<float>(n - 1) - 1.0f : 0.0f;
        float half = row.size / 2;
        if (row.shape == "ring")
        {
            // Divides by n, not n - 1, because a ring closes on itself: four coins stand 90
            // degrees apart, and the last doesn't land on the first.
            float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
            places.push_back(centre + across * (std::cos(a) * half) + Vector3(0, std::sin(a) * half, 0));
        }
        else if (row.shape == "column")
            places.push_back(centre + Vector3(0, t * half, 0));
        else if (row.shape == "arc")
            places.push_back(centre + across * (t * half) + Vector3(0, (t * t - 0.5f) * half * 0.5f, 0));
        else
            places.push_back(centre + across * (t * half));
    }
    return places;
}

namespace
{
constexpr float CoinRadius = 5.0f;

Ref<SceneObject> BuildStageCoin(const Vector3& at, int id)
{
    // Neighbours start at different points of their spin.
    float phase = std::fmod(static_cast<float>(id) * 0.618f, 1.0f);
    auto root = BuildCoin(CoinRadius, phase);
    root->SetName(fmt::format("Enemy{}", id + 1));
    root->SetTag("Enemy");
    // The layer the gun tests.
    root->SetLayer(AircraftLayer);
    root->transform.SetPosition(at);
    root->AddComponent<HealthComponent>();
    root->AddComponent<EnemyController>();
    // Fifteen per cent wider than the coin, a radius of 5.75, so a near miss still touches it.
    auto& collider = root->AddComponent<Engine::SphereCollider>(CoinRadius * 1.15f);
    collider.isTrigger = true;
    root->AddComponent<Engine::Rigidbody>();
    auto& coin = root->AddComponent<EnemyCoin>();
    coin._hitCollider = Ref<Engine::Collider>(&collider);
    coin._coinMesh = Ref<SceneObject>(root->Find("CoinMesh"));
    coin._hitFx = Ref<SceneObject>(root->Find("HitFx"));
    coin._rotateRate = 160;
    return root;
}

// The bonus stage's rules ride in the level and take the scene's air-defence rig for their gun,
// camera and clock.
void AddBonusController(SceneObject& level)
{
    auto object = SceneObject::Create("PlayerControllerBonus", &level);
    auto& rules = object->AddComponent<PlayerControllerBonus>();
    auto manager = GameManager::I();
    // The rig is looked up while the level is being built, so the GameManager and its air-defence
    // controller must already exist. Without either, the three handles stay unset.
    if (auto rig = manager ? manager->AirDefenseController() : nullptr)
    {
        rules._cameraController = Ref<CameraController>(rig->CameraControllerInstance());
        rules._machineGun = Ref<MachineGun>(rig->MachineGun());
        rules._timerCounter = Ref<TimerCounter>(rig->TimerCounter());
    }
}
}

Ref<SceneObject> BuildLevel(const LevelRow& row)
{
    auto root = SceneObject::Create("Level");
    auto& level = root->AddComponent<LevelController>();
    level._gamePlayType = row.type;
    // One count runs through all the enemies of the level, so their names don't repeat and an
    // aircraft's id includes the ships before it.
    int id = 0;
    for (auto& ship : row.ships)
        BuildStageShip(ship, id++)->SetParent(root.Get(), false);
    if (row.type == LevelController::GamePlayType::AirDefense)
    {
        level._timer = row.timer;
        level._machineGunCapacity = row.machineGun;
        level._missileCapacity = row.missiles;
        for (auto& plane : row.aircraft)
            BuildStageAircraft(plane, id++)->SetParent(root.Get(), false);
    }
    if (row.type == LevelController::GamePlayType::Bonus)
    {
        level._timer = row.timer;
        level._machineGunCapacity = row.machineGun;
        int group = 0;
        for (auto& formation : row.coins)
        {
            // The coins hang from a holder, so one tween sways the whole formation and leaves its
            // spacing alone.
            auto holder = SceneObject::Create(fmt::format("Formation{}", ++group), root.Get());
            if (formation.drift > 0)
            {
                auto& sway = holder->AddComponent<Engine::TweenAnimation>();
                sway.kind = Engine::TweenKind::LocalMove;
                // A relative move, sideways to the line of sight: with bearing 0 and drift 10 the
                // holder swings between its start and (10, 0, 0), not to both sides of the start.
                sway.endValue = Bearing(formation.bearing + 90) * formation.drift;
                sway.isRelative = true;
                sway.duration = 2.4f;
                sway.loops = -1;
                sway.loopType = Engine::LoopType::Yoyo;
                sway.ease = Engine::Ease::InOutSine;
            }
            for (auto& at : CoinPlaces(formation))
                BuildStageCoin(at, id++)->SetParent(holder.Get(), false);
        }
        AddBonusController(*root);
    }
    if (row.type == LevelController::GamePlayType::SubMarine)
    {
        level._timer = row.timer;
        level._torepdoCount = row.torpedoes;
        for (auto& boat : row.submarines)
            BuildStageSubmarine(boat, id++)->SetParent(root.Get(), false);
    }
    return root;
}

// Builds no level itself: it stores one factory per row, and each call of a factory makes a fresh
// level.
std::shared_ptr<const LevelRorationAsset> MakeLevelRotation()
{
    auto asset = std::make_shared<LevelRorationAsset>();
    auto& table = Levels();
    asset->tutprial_level = [&table] { return BuildLevel(table.tutorial); };
    // The lambdas hold references to rows inside the static table, so this loop must go over that
    // table and not over a local copy, which would leave them dangling.
    for (auto& row : table.levels)
        asset->levels.emplace_back([&row] { return BuildLevel(row); });
    return asset;
}
}
