/*
 * Loads the assets and registers the content for a run, then asks for the first scene; frame
 * building is passed on to the engine.
 */
#include "content/Boot.h"

#include "content/ads/AdPlaceholder.h"
#include "content/kit/Art.h"
#include "content/kit/Fonts.h"
#include "content/kit/Texts.h"
#include "content/scenes/Scenes.h"
#include "content/views/Views.h"
#include "engine/core/Scene.h"
#include "engine/frame/Frame.h"
#include "game/profile/UserData.h"

namespace Korvane::Content
{
void Boot()
{
    UserData::ResetStatics();
    Art::Load();
    Fonts::Load();
    Texts::Load();
    RegisterViews();
    RegisterScenes();
    InstallAdPlaceholder();
    // Comes last, so the scenes, views and ad presenter are registered before a scene is
    // requested.
    Engine::SceneManager::LoadScene(ConsentScene, Engine::LoadSceneMode::Single);
}

void BuildFrame(Engine::DrawList& list, int, int)
{
    Engine::Frame::Build(list);
}
}
