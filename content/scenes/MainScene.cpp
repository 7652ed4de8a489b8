/*
 * Builds the menu scene and registers the four scene builders by name. The scene gets a sea
 * backdrop, a canvas for the views and another for the flying coins, then the long-lived services,
 * whose fields are filled from Settings, the balance table, Fonts and the generated sounds. The
 * sounds sit in a world system, so building the scene again reuses them.
 */
#include "content/Balance.h"
#include "content/Settings.h"
#include "content/audio/GameSounds.h"
#include "content/kit/Fonts.h"
#include "content/scenes/IslandScene.h"
#include "content/scenes/Scenes.h"
#include "content/views/Views.h"
#include "content/views/meta/MetaViews.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/UIManager.h"
#include "game/meta/CoinFx.h"
#include "game/profile/AdsController.h"
#include "game/profile/AudioController.h"
#include "game/profile/GAController.h"
#include "game/profile/GameDataController.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"

namespace Korvane::Content
{
namespace
{
// The sounds are made once a run, behind the loading screen.
struct Sounds : WorldSystem
{
    // Empty until TheSounds first runs, so creating the system does not make the sounds yet.
    std::optional<GameSounds> made;
};

const GameSounds& TheSounds()
{
    auto& sounds = World::Current().System<Sounds>();
    if (!sounds.made)
        sounds.made = MakeGameSounds();
    return *sounds.made;
}

// The sea behind the menus: a calm morning with the camera at the water.
void BuildBackdrop()
{
    auto camera = SceneObject::Create("HomeCamera");
    auto& view = camera->AddComponent<Engine::Camera>();
    view.fieldOfView = 50;
    view.farClipPlane = 4000;
    // Below the island camera's depth of 5, so IslandCameraFit switches this camera off while the
    // island view is enabled and back on afterwards. At 5 or more it would be left running under
    // that view.
    view.depth = -10;
    camera->transform.SetPosition({0, 14, -40});
    // A positive pitch looks down: from a height of 14 at 4 degrees the centre of the view meets
    // the water about 14 / tan(4) = 200 units ahead, a little past the fog's start at 150.
    camera->transform.SetEulerAngles({4, 0, 0});
    auto sun = SceneObject::Create("Sun");
    sun->AddComponent<Engine::Light>();
    sun->transform.SetEulerAngles({38, 150, 0});
    // This is a copy, so the change takes effect only once SetSea writes it back; the other sea
    // settings stay as they were.
    auto sea = Engine::RenderSettings::Sea();
    sea.enabled = true;
    Engine::RenderSettings::SetSea(sea);
    Engine::RenderSettings::SetFog(true);
    // The float divisor matters: 0x6a / 255.0f is about 0.42, while an integer division would give
    // 0.
    Engine::RenderSettings::SetFogColour({0x6a / 255.0f, 0xbb / 255.0f, 0xcf / 255.0f});
    Engine::RenderSettings::SetFogStartDistance(150);
    Engine::RenderSettings::SetFogEndDistance(1500);
}
}

void BuildMainScene()
{
    auto& settings = Settings::Load();
    BuildBackdrop();

    auto& uiRoot = Engine::RectTransform::Create("UIManager");
    uiRoot.Owner().AddComponent<Engine::Canvas>();
    // IslandCameraFit sizes its view from this manager's root canvas: a height of 1920 gives an
    // orthographic size of 1920 / (2 * 4) = 240.
    auto& views = uiRoot.Owner().AddComponent<UIManager>();
    views._uiRootPath = ViewFolder;

    // The coins fly over every view, so they have a canvas of their own, drawn last.
    auto& coinLayer = Engine::RectTransform::Create("CoinFxCanvas");
    auto& coinCanvas = coinLayer.Owner().AddComponent<Engine::Canvas>();
    coinCanvas.SetSortingOrder(100);
    coinCanvas.SetOverrideSorting(true);
    auto& coinRoot = Engine::RectTransform::Create("CoinFx", &coinLayer.Owner());
    coinRoot.StretchOverParent();
    // The builder function itself is handed over, not a finished coin, so no coin is made at this
    // point.
    coinRoot.Owner().AddComponent<CoinFx>().coinPrefab = BuildFlyingCoin;

    SceneObject::Create("SaveManager")->AddComponent<SaveManager>();
    SceneObject::Create("UserData")->AddComponent<UserData>();
    auto& ads = SceneObject::Create("AdsController")->AddComponent<AdsController>();
    ads.adUnitId = settings.adUnitId;
    ads.bannerAdUnitId = settings.bannerAdUnitId;
    ads.interAdUnitId = settings.interAdUnitId;
    ads.attributionTokens = settings.attributionTokens;
    SceneObject::Create("GAController")->AddComponent<GAController>();
    auto& data = SceneObject::Create("GameDataController")->AddComponent<GameDataController>();
    // The table is loaded once, and both fields start from that one result.
    data.Data2 = LoadBalance();
    data.Data = data.Data2;

    auto& flow = SceneObject::Create("MainManager")->AddComponent<MainManager>();
    // The same five codes as the consent popup's Variants, so a new language has to be added in
    // both places.
    flow.FontEN = Fonts::For("en");
    flow.FontJP = Fonts::For("ja");
    flow.FontPor = Fonts::For("pt");
    flow.FontCNS = Fonts::For("zh-Hans");
    flow.FontCNT = Fonts::For("zh-Hant");

    auto& sounds = TheSounds();
    auto audioObject = SceneObject::Create("AudioController");
    auto seObject = SceneObject::Create("SE", audioObject.Get());
    auto& se = seObject->AddComponent<Engine::AudioSource>();
    // This source gets no clip of its own; the effect clips go to AudioController below. Effects
    // and music use separate mixer groups, so the level of one can change without the other.
    se.outputGroup = &Engine::AudioMixer::Main().Group("SFX");
    auto bgmObject = SceneObject::Create("BGM", audioObject.Get());
    auto& bgm = bgmObject->AddComponent<Engine::AudioSource>();
    bgm.clip = sounds.music;
    bgm.loop = true;
    bgm.volume = 0.55f;
    bgm.playOnEnable = true;
    bgm.outputGroup = &Engine::AudioMixer::Main().Group("Music");
    auto& audio = audioObject->AddComponent<AudioController>();
    audio.SE = Ref<Engine::AudioSource>(&se);
    audio.BGM = Ref<Engine::AudioSource>(&bgm);
    audio.SEShot = sounds.launch;
    audio.SEHit = sounds.hit;
    audio.SECoin = sounds.coinBurst;
    audio.SECoinPickUP = sounds.coinLanding;
    audio.SEUpgrade = sounds.upgrade;
}

void RegisterScenes()
{
    // Only the functions are stored here; a scene is built when it is loaded by its name. "Main"
    // is spelled out as a literal, so renaming it means changing the callers that load it too.
    Engine::SceneManager::Register(ConsentScene, BuildConsentScene);
    Engine::SceneManager::Register("Main", BuildMainScene);
    Engine::SceneManager::Register(MainManager::BattleScene, BuildBattleScene);
    Engine::SceneManager::Register(MainManager::IslandScene, BuildIslandScene);
}
}
