/*
 * Builds a small battle stage on a headless driver and gives the tests short ways to act on it and
 * read it back. SetUp hands Boot to the driver; Boot registers the views and loads a scene that
 * holds just the managers. StartStage then puts the level, camera rig, player and game manager
 * together by hand and keeps refs to the first, second and third. Actions go to the driver as text
 * commands, while checks look objects up below the battle screen that Menu finds through
 * UIManager. SetUp must have run before StartStage, and the stage refs are usable only after it.
 */
#include "tests/game/battle_fixture.h"
#include <unistd.h>

#include "content/Balance.h"
#include "content/Settings.h"
#include "content/ads/AdPlaceholder.h"
#include "content/kit/Art.h"
#include "content/kit/Fonts.h"
#include "content/kit/Texts.h"
#include "content/views/Views.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveManager.h"
#include "game/profile/AdsController.h"
#include "game/profile/GAController.h"
#include "game/profile/GameDataController.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

namespace Testing
{
namespace
{
using namespace Korvane;

// The screens around the stage belong to other parts of the game; where they are not there the
// stage finds an empty one under their name.
void StandIn(const std::string& identifier)
{
    auto path = std::string(Content::ViewFolder) + "/" + identifier;
    if (Engine::Resources::Load(path))
        return;
    // The name is captured by value because the factory runs later, when the caller's string is
    // gone.
    Engine::Resources::Register(path, [identifier] {
        auto& rect = Engine::RectTransform::Create(identifier);
        rect.StretchOverParent();
        rect.Owner().AddComponent<BaseUIView>();
        rect.Owner().SetActive(false);
        return Ref<SceneObject>(&rect.Owner());
    });
}

void BuildManagers()
{
    auto& settings = Content::Settings::Load();
    auto& uiRoot = Engine::RectTransform::Create("UIManager");
    uiRoot.Owner().AddComponent<Engine::Canvas>();
    uiRoot.Owner().AddComponent<UIManager>()._uiRootPath = Content::ViewFolder;
    SceneObject::Create("SaveManager")->AddComponent<SaveManager>();
    SceneObject::Create("UserData")->AddComponent<UserData>();
    auto& ads = SceneObject::Create("AdsController")->AddComponent<AdsController>();
    ads.adUnitId = settings.adUnitId;
    ads.bannerAdUnitId = settings.bannerAdUnitId;
    ads.interAdUnitId = settings.interAdUnitId;
    SceneObject::Create("GAController")->AddComponent<GAController>();
    auto& data = SceneObject::Create("GameDataController")->AddComponent<GameDataController>();
    data.Data2 = Content::LoadBalance();
    // Both fields start from one loaded balance. A test that wants other values replaces Data2
    // before the stage is built.
    data.Data = data.Data2;
}

void Boot()
{
    // Statics live as long as the process, so values set by the previous test would otherwise leak
    // into this one.
    UserData::ResetStatics();
    Content::Art::Load();
    Content::Fonts::Load();
    Content::Texts::Load();
    Content::RegisterViews();
    Content::InstallAdPlaceholder();
    for (auto identifier : {"LoadoutMenu", "WinMenu", "LoseMenu", "HomeMenu"})
        StandIn(identifier);
    Engine::SceneManager::Register("BattleTest", BuildManagers);
    Engine::SceneManager::LoadScene("BattleTest", Engine::LoadSceneMode::Single);
}
}

void BattleFixture::SetUp()
{
    Host::HeadlessOptions options;
    // Test name and process id keep parallel runs apart. A test that calls SetUp again gets the
    // same path, so the folder is emptied first and no earlier save is read.
    auto folder = std::filesystem::temp_directory_path() /
                  ("korvane-battle-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    options.dataFolder = folder.string();
    options.language = _language;
    _driver = std::make_unique<Playtest::Driver>(options, Boot);
    Run(0.2);
    Engine::Application::SetIsEditor(true);
}

void BattleFixture::TearDown()
{
    // The time scale is global and a test can end while paused at 0. TearDown also runs after a
    // failed ASSERT, so the next test starts at normal speed.
    Engine::Time::SetTimeScale(1);
    _driver.reset();
    Engine::Application::SetIsEditor(false);
}

void BattleFixture::Run(double seconds)
{
    // The number is sent as text, so 0.2 becomes "wait 0.200000". The answer is dropped here.
    _driver->Execute("wait " + std::to_string(seconds));
}

nlohmann::json BattleFixture::Do(const std::string& command)
{
    return _driver->Execute(command);
}

void BattleFixture::Tap(const std::string& path)
{
    auto answer = Do("tap " + path);
    EXPECT_TRUE(answer["ok"].get<bool>()) << path << ": " << answer.dump();
}

bool BattleFixture::Shown(const std::string& path) const
{
    // The path is relative to the battle screen. A closed screen, a missing object and a hidden
    // parent all give false, so false alone does not tell which it was.
    auto menu = Menu();
    auto found = menu ? menu->Owner().Find(path) : nullptr;
    return found && found->ActiveInHierarchy();
}

std::string BattleFixture::TextOf(const std::string& path) const
{
    auto menu = Menu();
    auto found = menu ? menu->Owner().Find(path) : nullptr;
    auto label = found ? found->GetComponent<Engine::Label>() : nullptr;
    // The marker keeps a missing label apart from one whose text is empty.
    return label ? label->Text() : "<none>";
}

void BattleFixture::Shot(const std::string& name)
{
    auto folder = std::getenv("KORVANE_SHOTS");
    if (!folder)
        return;
    auto answer = Do("shot " + std::string(folder) + "/" + name + "-" + _language + ".png");
    EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump();
}

GameplayMenu* BattleFixture::Menu() const
{
    BaseUIView* view = nullptr;
    if (auto views = UIManager::I(); views && views->IsSpecificViewShown("GameplayMenu", view))
        return dynamic_cast<GameplayMenu*>(view);
    return nullptr;
}

GameplayMenu* BattleFixture::StartStage(int levelIndex, int enemies)
{
    // The index counts from zero: 5 is shown as STAGE-6.
    User().SetLevelIndex(levelIndex);
    auto stage = SceneObject::Create("Stage");
    auto levelObject = SceneObject::Create("Level", stage.Get());
    _level = Ref<LevelController>(&levelObject->AddComponent<LevelController>());

    auto rigObject = SceneObject::Create("CameraRig", stage.Get());
    auto& camera = rigObject->AddComponent<Engine::Camera>();
    camera.fieldOfView = 90;
    auto& rig = rigObject->AddComponent<CameraController>();
    rig._camera = Ref<Engine::Camera>(&camera);
    _rig = Ref<CameraController>(&rig);

    auto playerObject = SceneObject::Create("Player", stage.Get());
    auto& player = playerObject->AddComponent<PlayerController>();
    player.MainCam = rigObject;
    player._cameraController = _rig;
    // Firing makes a bare object, so a shot uses up ammunition without a real torpedo in the
    // scene.
    for (auto& shot : player._torepdoPf)
        shot = [] { return SceneObject::Create("Shot"); };
    _player = Ref<PlayerController>(&player);

    auto managerObject = SceneObject::Create("GameManager", stage.Get());
    auto& manager = managerObject->AddComponent<GameManager>();
    manager._playerController = _player;
    // Left goes in first, so index 0 is the left trigger and 1 the right, the same order as the
    // screen's hit animations.
    for (float x : {-50.0f, 50.0f})
    {
        auto trigger = SceneObject::Create("HitTrigger", managerObject.Get());
        trigger->transform.SetPosition({x, 0, 0});
        manager.HitTrigger.push_back(trigger);
    }
    // Set before time runs, so this count becomes the total on the screen: 8 opens as 0/8.
    _level->SetEnemyRemainCount(enemies);
    Run(0.1);
    if (levelIndex != 0)
    {
        UIManager::I()->Close("LoadoutMenu", true);
        UIManager::I()->Open("GameplayMenu");
        manager.CurState.SetValue(EGameState::Playing);
        manager.SetActiveCameraController(_rig.Get());
        Run(0.1);
    }
    return Menu();
}
}
