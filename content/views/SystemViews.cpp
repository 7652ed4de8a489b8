/*
 * Builds the loading screen and the fade cover, and puts them, with the views of the other screen
 * families, into the resource registry. RegisterViews passes functions rather than finished
 * objects, so registering a view builds nothing by itself. A builder makes its root through the
 * kit's View, hangs pictures, labels and components on it, and returns that root to its caller.
 * Both screens built here stand on the AlwaysOnTop layer behind a full-screen image that takes
 * presses.
 */
#include "content/kit/Kit.h"
#include "content/views/Views.h"
#include "content/views/battle/BattleViews.h"
#include "content/views/bonus/BonusViews.h"
#include "content/views/chest/ChestViews.h"
#include "content/views/dev/DevViews.h"
#include "content/views/island/IslandViews.h"
#include "content/views/map/MapMenuView.h"
#include "content/views/meta/MetaViews.h"
#include "content/views/ranking/RankingViews.h"
#include "content/views/submarine/SubmarineViews.h"
#include "content/views/upgrades/UpgradeViews.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/BaseUIView.h"
#include "game/profile/FadeUi.h"
#include "game/profile/LoadingUI.h"

namespace Korvane::Content
{
namespace
{
using namespace Kit;

// Turns its object steadily, on unscaled time, so it moves even while the game is held.
class Spinner : public Component
{
protected:
    void OnEnable() override
    {
        // A full turn ends where it starts, so a shortest-way rotation would not move at all;
        // FastBeyond360 makes it go the whole 360 degrees. Linear easing keeps the speed even
        // where one 1.2 second turn joins the next.
        Tweens::Rotate(Transform(), {0, 0, -360}, 1.2f, Engine::RotateMode::FastBeyond360)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1)
            .SetUpdate(true);
    }
};
}

Ref<SceneObject> BuildLoadingUi()
{
    auto [root, view] = View<BaseUIView>("LoadingUi", EUILayer::AlwaysOnTop);
    root->AddComponent<LoadingUI>();
    auto& sky = Fill(*root, "Background").Owner().AddComponent<Image>();
    sky.SetColor({0.04f, 0.11f, 0.24f, 1});
    // The opaque background also catches presses, which would otherwise reach the screens under
    // the loading view.
    sky.SetRaycastTarget(true);
    Picture(*root, "Glow", "circle", Place::Centre({1400, 1400}, {0, 260}), {0.12f, 0.35f, 0.62f, 0.35f});
    Icon(*root, "Emblem", "ship", Place::Centre({520, 400}, {0, 340}));
    auto& name = Text(*root, "GameName", "KORVANE", Place::Centre({900, 200}, {0, 60}), 150, false);
    name.SetColor(Palette::Gold);
    name.SetOutlineWidth(3.5f);
    auto& ring = Icon(*root, "Spinner", "ring", Place::Bottom({130, 130}, 420));
    ring.SetColor({0.56f, 0.78f, 1.0f, 0.9f});
    ring.Owner().AddComponent<Spinner>();
    Text(*root, "LoadingTMP", "Loading...", Place::Bottom({800, 80}, 320), 46);
    Text(*root, "TipTMP", "Lead a moving ship: torpedoes take time to arrive.", Place::Bottom({920, 120}, 170), 38);
    return root;
}

Ref<SceneObject> BuildFadeUi()
{
    auto [root, view] = View<FadeUi>("FadeUi", EUILayer::AlwaysOnTop);
    // It takes every press from its first frame, so nothing behind a scene change answers.
    auto& cover = Fill(*root, "Cover").Owner().AddComponent<Image>();
    cover.SetColor({0.02f, 0.05f, 0.12f, 1});
    cover.SetRaycastTarget(true);
    // The cover's own colour is opaque, so the group's alpha alone sets the darkness: 0 shows the
    // scene, 1 hides it.
    view->CanvasGroup().SetAlpha(0);
    return root;
}

void RegisterViews()
{
    // The key joins folder and identifier, so "LoadingUi" is found under "UI/LoadingUi".
    auto add = [](const char* identifier, Ref<SceneObject> (*build)()) {
        Engine::Resources::Register(std::string(ViewFolder) + "/" + identifier, build);
    };
    add("LoadingUi", BuildLoadingUi);
    add("FadeUi", BuildFadeUi);
    RegisterBattleViews();
    RegisterMetaViews();
    RegisterUpgradeViews();
    RegisterMapMenuView();
    RegisterDevViews();
    RegisterRankingViews();
    RegisterBonusViews();
    RegisterChestViews();
    RegisterIslandViews();
    RegisterSubmarineViews();
}
}
