// The battle scene "Game Mixed": the sea under one of three skies, horizon islands, the player's
// ship with the camera rig 12 above the water, the lock volume that follows the rig's heading, the
// torpedo controller with its five torpedoes, and the stage manager with the level table. The
// level itself is made by the manager when the scene is created.
#include "content/levels/Levels.h"
#include "content/scenes/Scenes.h"
#include "content/world/AirDefense.h"
#include "content/world/EffectLifetime.h"
#include "content/world/Effects.h"
#include "content/world/PlayerShips.h"
#include "content/world/Scenery.h"
#include "content/world/SkyLook.h"
#include "content/world/Torpedoes.h"
#include "content/world/submarine/Submarine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "game/combat/airdefense/PlayerControllerAirDefense.h"
#include "game/combat/airdefense/TimerCounter.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/stage/StageLook.h"
#include "game/combat/submarine/PlayerControllerSubmarine.h"
#include "game/combat/targeting/TargetLockTrigger.h"
#include "game/combat/torpedo/PlayerController.h"
#include "game/combat/torpedo/Torpedo.h"
#include "game/combat/weapons/MachineGun.h"
#include "game/combat/weapons/MissleLauncher.h"
#include "game/profile/UserData.h"

namespace Korvane::Content
{
std::array<std::shared_ptr<const Korvane::SkyLook>, 3> ManagerSkies(const SkyView& view)
{
    std::array<std::shared_ptr<const Korvane::SkyLook>, 3> skies;
    for (std::size_t i = 0; i < skies.size(); ++i)
    {
        auto& look = *SkyLooks()[i];
        auto made = std::make_shared<Korvane::SkyLook>();
        made->sky = look.sky;
        made->ambient = look.ambient;
        made->sea = look.sea;
        made->fogStart = view.fogStart >= 0 ? view.fogStart : look.fogStart;
        made->fogEnd = view.fogEnd >= 0 ? view.fogEnd : look.fogEnd;
        made->sun.colour = look.sunColour;
        made->sun.intensity = look.sunIntensity;
        made->sun.direction =
            Space::Euler(std::max(look.sunElevation, view.lowestSun), look.sunYaw + 180.0f, 0.0f) * Space::Forward;
        skies[i] = made;
    }
    return skies;
}

namespace
{

Ref<SceneObject> Explosion()
{
    return BuildExplosion();
}

struct TorpedoKind
{
    TorpedoLook look;
    Torpedo::Type type;
    float speed;
    float lifetime;
};

// Slots: normal, homing, triple, guided, spread.
constexpr TorpedoKind Kinds[PlayerController::SlotCount] = {
    {TorpedoLook::Normal, Torpedo::Type::Normal, 70, 7},  {TorpedoLook::Homing, Torpedo::Type::Homing, 70, 7},
    {TorpedoLook::Triple, Torpedo::Type::Triple, 70, 7},  {TorpedoLook::Guided, Torpedo::Type::Guide, 40, 14},
    {TorpedoLook::Spread, Torpedo::Type::Scatter, 70, 7},
};

Torpedo& Arm(SceneObject& object, const TorpedoKind& kind)
{
    auto& torpedo = object.AddComponent<Torpedo>();
    torpedo.TorpedoType = kind.type;
    torpedo._moveSpeed = kind.speed;
    torpedo._lifetime = kind.lifetime;
    torpedo._explosionFxPf = Explosion;
    return torpedo;
}

Ref<SceneObject> BuildStageTorpedo(const TorpedoKind& kind)
{
    auto root = BuildTorpedo(kind.look);
    auto& carrier = Arm(*root, kind);
    if (kind.type == Torpedo::Type::Triple || kind.type == Torpedo::Type::Scatter)
    {
        // Each warhead runs and hits on its own; the carrier only waits for the last.
        for (int i = 0; i < root->ChildCount(); ++i)
        {
            auto& warhead = root->Child(i);
            Arm(warhead, kind);
            warhead.AddComponent<Warhead>()._moveSpeed = kind.speed;
            warhead.AddComponent<Engine::SphereCollider>(1.2f).isTrigger = true;
        }
        return root;
    }
    root->AddComponent<Engine::SphereCollider>(1.2f).isTrigger = true;
    if (kind.type == Torpedo::Type::Guide)
    {
        // The view the guided torpedo takes over: behind and above it, looking down its run.
        auto view = SceneObject::Create("FollowCamera", root.Get());
        view->SetTag("MainCamera");
        view->transform.SetLocalPosition({0, 7, -16});
        view->transform.SetLocalEulerAngles({14, 0, 0});
        auto& camera = view->AddComponent<Engine::Camera>();
        camera.fieldOfView = 60;
        camera.nearClipPlane = 0.5f;
        camera.farClipPlane = 6000;
        carrier.FollowCamera = view;
    }
    return root;
}

// The air-defence controller, off until an air-defence stage starts it: a rig 14 above the water
// that tilts with vertical drags far enough up to bring the highest aircraft into the sights, the
// gun mount below the camera, the gun and the missile launcher firing from it, and the countdown.
Ref<PlayerControllerAirDefense> BuildAirDefenseController()
{
    auto root = SceneObject::Create("AirDefenseController");
    root->SetActive(false);
    auto rig = SceneObject::Create("AirDefenseRig", root.Get());
    rig->transform.SetPosition({0, 14, 0});
    auto eye = SceneObject::Create("MainCamera", rig.Get());
    eye->SetTag("MainCamera");
    auto& camera = eye->AddComponent<Engine::Camera>();
    camera.fieldOfView = 60;
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 6000;
    rig->transform.SetEulerAngles({-8, 0, 0});
    auto& controller = rig->AddComponent<CameraController>();
    controller._camera = Ref<Engine::Camera>(&camera);
    controller._tiltEnabled = true;
    controller._minAngleVertical = -35;
    controller._maxAngleVertical = 4;

    auto mount = BuildGunMount();
    mount->SetParent(eye.Get(), false);
    mount->transform.SetLocalPosition({0, -1.6f, 1.2f});

    auto& gun = root->AddComponent<MachineGun>();
    gun.gunPoint_1 = Ref<SceneObject>(mount->Find("GunPoint"));
    gun.gunPoint_2 = gun.gunPoint_1;
    gun.bulletPrefab = [] {
        auto tracer = BuildTracer();
        tracer->AddComponent<Bullet>().damage = 25;
        return tracer;
    };
    gun.bulletSpeed = 420;
    gun.bulletLifeSpan = 1.6f;
    gun.fireRate = 12;
    gun.barrel = mount->Find("Barrel")->GetComponent<Engine::TweenAnimation>();
    if (auto flash = mount->Find("Muzzle/Flash"))
        gun.muzzle = flash->GetComponent<Engine::ParticleSystem>();
    gun.enemyLayerMask = 1 << AircraftLayer;

    auto& launcher = root->AddComponent<MissleLauncher>();
    launcher.firingPoint_1 = Ref<SceneObject>(mount->Find("Rail1"));
    launcher.firingPoint_2 = Ref<SceneObject>(mount->Find("Rail2"));
    launcher.firingPoint_3 = Ref<SceneObject>(mount->Find("Rail3"));
    launcher.firingPoint_4 = Ref<SceneObject>(mount->Find("Rail4"));
    launcher.missilePrefab = [] {
        auto missile = BuildAirMissile();
        missile->AddComponent<Missile>().damage = 400;
        return missile;
    };
    launcher.missileSpeed = 160;
    launcher.missileLifeSpan = 4;
    launcher.fireInterval = 0.6f;
    launcher.reloadTime = 4;
    launcher.missilePerLoad = 4;
    launcher.enemyLayerMask = 1 << AircraftLayer;

    auto& timer = root->AddComponent<TimerCounter>();
    auto& stage = root->AddComponent<PlayerControllerAirDefense>();
    stage._cameraController = Ref<CameraController>(&controller);
    stage._machineGun = Ref<MachineGun>(&gun);
    stage._missleLauncher = Ref<MissleLauncher>(&launcher);
    stage._timerCounter = Ref<TimerCounter>(&timer);
    return Ref<PlayerControllerAirDefense>(&stage);
}

const std::shared_ptr<const LevelRorationAsset>& LevelRotation()
{
    static const auto rotation = MakeLevelRotation();
    return rotation;
}
}

void BuildBattleScene()
{
    SceneObject::Create("Sun")->AddComponent<Engine::Light>();
    BuildHorizonIslands();
    auto ship = BuildPlayerShip(UserData::GetSelectedShip());
    ship->SetName("PlayerShip");

    // The torpedo controller, off until the stage starts it, with its rig below it.
    auto player = SceneObject::Create("PlayerController");
    player->SetActive(false);
    auto rig = SceneObject::Create("CameraRig", player.Get());
    auto eye = SceneObject::Create("MainCamera", rig.Get());
    eye->SetTag("MainCamera");
    eye->transform.SetLocalPosition({0, 12, 0});
    auto& camera = eye->AddComponent<Engine::Camera>();
    camera.fieldOfView = 60;
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 6000;
    rig->transform.SetEulerAngles({2.5f, 0, 0});
    auto& controller = rig->AddComponent<CameraController>();
    controller._camera = Ref<Engine::Camera>(&camera);

    auto& torpedoes = player->AddComponent<PlayerController>();
    torpedoes.MainCam = rig;
    torpedoes._cameraController = Ref<CameraController>(&controller);
    for (int slot = 0; slot < PlayerController::SlotCount; ++slot)
        torpedoes._torepdoPf[slot] = [kind = Kinds[slot]] { return BuildStageTorpedo(kind); };
    torpedoes._torepdoPosY = TorpedoDepth;

    // The lock volume: a long box down the rig's heading, not its child, so it stays on while a
    // guided torpedo holds the view.
    auto volume = SceneObject::Create("TargetLockVolume");
    auto& box = volume->AddComponent<Engine::BoxCollider>(Vector3(90, 60, 480), Vector3(0, 0, 270));
    box.isTrigger = true;
    auto& lock = volume->AddComponent<TargetLockTrigger>();
    lock._cam = Ref<Engine::Camera>(&camera);
    lock._follow = rig;

    auto airDefense = BuildAirDefenseController();
    auto submarine = BuildSubmarineController({ship});

    auto manager = SceneObject::Create("GameManager");
    auto hits = SceneObject::Create("HitPoints", manager.Get());
    auto& stage = manager->AddComponent<GameManager>();
    for (auto at : {Vector3(-6, 9, 14), Vector3(6, 9, 14), Vector3(0, 11, 22), Vector3(-3, 8, 6), Vector3(3, 8, 6)})
    {
        auto point = SceneObject::Create("HitPoint", hits.Get());
        point->transform.SetLocalPosition(at);
        stage.HitTrigger.push_back(point);
    }
    stage.SkyMats = ManagerSkies();
    stage._levelRorationAsset = LevelRotation();
    stage._playerController = Ref<PlayerController>(&torpedoes);
    stage._airDefenseController = airDefense;
    stage._subMarineController = submarine;
}
}
