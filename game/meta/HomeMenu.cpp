/*
 * Runs the home screen, the navigation bar and the stage-gated feature buttons, all driven by the
 * player's saved and static data. Opening the home screen switches the root canvas to camera
 * rendering and refreshes the stage label; disabling it restores overlay rendering. A press on
 * play passes the lives check, then hands the scene reload to MainManager, whose callback closes
 * the screen. The bar decides on each enable which tabs are open, and its handlers share one
 * close-then-open step in Switch.
 */
#include "game/meta/HomeMenu.h"

#include "engine/storage/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "game/Shown.h"
#include "game/meta/WinMenu.h"
#include "game/profile/AdsController.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"

namespace Korvane
{
namespace
{
// A tab opens only onto a screen the game has; one whose screen is not made yet stays locked.
bool HasScreen(const char* identifier)
{
    auto views = UIManager::I();
    return views && Engine::Resources::Load(views->_uiRootPath + "/" + identifier) != nullptr;
}
}

void HomeMenu::OnCreate()
{
    if (_playButton)
        _playButton->onClick.Subscribe(this, [this] { OnPlay(); });
    Show(UpgradeGroup, true);
    // Queued here and not in OnOpen, so opening the screen does not start the one-second wait
    // again.
    Tweens::Sequence(*this).AppendInterval(1).AppendCallback([this] { Show(CoinFx, true); });
}

void HomeMenu::OnOpen()
{
    BaseUIView::OnOpen();
    if (auto views = UIManager::I())
        views->RootCanvas().SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    // The flag is read before it is set: an opening that finds it false leaves the video as it is,
    // and later ones hide it for as long as the flag stays true.
    if (UserData::HideVideo)
        Show(Video, false);
    UserData::HideVideo = true;
    // The button names the stage it starts: after a replay from the map the current level can
    // stand below the highest one reached.
    if (PlayLabel)
        if (auto user = UserData::I())
            PlayLabel->SetText(fmt::format("STAGE {}", user->LevelIndex() + 1));
}

void HomeMenu::OnDisable()
{
    if (auto views = UIManager::I())
        views->RootCanvas().SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
}

void HomeMenu::CloseAllTutorial()
{
    for (auto& tutorial : Tutorials)
        Show(tutorial, false);
}

void HomeMenu::ShowUpgradeNotification()
{
    if (!UpgradeNotification || !_notificationBuild)
        return;
    auto& pattern = *UpgradeNotification;
    auto copy = Instantiate(_notificationBuild, pattern.Parent());
    if (!copy)
        return;
    if (auto from = pattern.GetComponent<Engine::RectTransform>())
        if (auto to = copy->GetComponent<Engine::RectTransform>())
        {
            // Anchors go first because an anchored position is measured from them; set the other
            // way round, the same numbers could place the copy elsewhere.
            to->SetAnchors(from->AnchorMin(), from->AnchorMax());
            to->SetAnchoredPosition(from->AnchoredPosition());
        }
    copy->transform.SetLocalPosition(pattern.transform.LocalPosition());
    copy->transform.SetLocalRotation(pattern.transform.LocalRotation());
    copy->SetActive(true);
}

void HomeMenu::OnPlay()
{
    // With no life left the popup is all that happens: nothing is reported, _continue keeps its
    // value and no scene loads.
    if (UserData::GetLives() <= 0)
    {
        Show(LivesPopup, true);
        return;
    }
    auto user = UserData::I();
    if (auto ads = AdsController::I())
        ads->Report("level_start", (user ? user->LevelIndex() : 0) + 1);
    UserData::_continue = false;
    if (auto flow = MainManager::I())
    {
        // The routine runs on the flow object and can outlast this screen, so the callback tests
        // the reference before closing it.
        Ref<HomeMenu> self(this);
        flow->StartRoutine(MainManager::CRReloadGameScene([self] {
            if (self)
                if (auto views = UIManager::I())
                    views->Close(self.Get(), true);
        }));
    }
}

void MainMenu::OnEnable()
{
    // Handlers are added on each enable and removed in OnDisable; without that pairing a bar shown
    // twice would answer one press twice.
    auto wire = [this](const Ref<Engine::Button>& button, void (MainMenu::*handler)()) {
        if (button)
            button->onClick.Subscribe(this, [this, handler] { (this->*handler)(); });
    };
    wire(Home, &MainMenu::ShowHome);
    wire(Ammo, &MainMenu::ShowAmmon);
    wire(Ranking, &MainMenu::ShowRanking);
    wire(Chest, &MainMenu::ShowChest);
    auto user = UserData::I();
    const int levelMax = user ? user->LevelMax() : 0;
    auto gate = [](bool open, const Ref<SceneObject>& lock, const Ref<Engine::Button>& tab) {
        Show(lock, !open);
        if (tab)
            tab->Owner().SetActive(open);
    };
    // The comparison is strict: with an unlock level of 5, the tab opens once the highest level is
    // 6.
    const bool ammoOpen = UserData::GetUnlockAmmoLevel() < levelMax && HasScreen("AmmoMenu");
    gate(ammoOpen, AmmoLock, Ammo);
    if (ammoOpen && UserData::GetTutorialAmmo() == 0 && IsAtHome)
    {
        // The other pointers are closed before this one is shown, since the list may hold it too
        // and would hide it again.
        if (auto home = Owner().GetComponentInParent<HomeMenu>())
            home->CloseAllTutorial();
        Show(TutorialAmmo, true);
    }
    // Ranking opens from a highest level of 2 and the chest from 14, both measured by LevelMax, so
    // replaying an earlier stage does not lock them.
    gate(levelMax > 1 && HasScreen("RankingMenu"), RankingLock, Ranking);
    gate(levelMax > 13 && HasScreen("TreasureBoxMenu"), ChestLock, Chest);
}

void MainMenu::OnDisable()
{
    for (auto* tab : {Home.Get(), Ammo.Get(), Ranking.Get(), Chest.Get()})
        if (tab)
            tab->onClick.Unsubscribe(this);
}

void MainMenu::Switch(const char* identifier)
{
    auto views = UIManager::I();
    if (!views)
        return;
    views->Close(views->CurrentView(), true);
    views->Open(identifier);
    if (IsAtLose)
        WinMenu::ApplyInterstitialRule();
}

void MainMenu::ShowHome()
{
    if (auto views = UIManager::I(); !views || views->CurrentView() == "HomeMenu")
        return;
    Switch("HomeMenu");
}

void MainMenu::ShowAmmon()
{
    // Pressing the tab of the screen already shown stops here, before the tutorial state is
    // touched or the view is closed and reopened.
    if (auto views = UIManager::I(); !views || views->CurrentView() == "AmmoMenu")
        return;
    if (TutorialAmmo)
    {
        TutorialAmmo->SetActive(false);
        // Written only while still 0, so a later tutorial value is not set back; OnEnable shows
        // the pointer only at 0.
        if (UserData::GetTutorialAmmo() == 0)
            UserData::SetTutorialAmmo(1);
    }
    Switch("AmmoMenu");
}

void MainMenu::ShowRanking()
{
    if (auto views = UIManager::I(); !views || views->CurrentView() == "RankingMenu")
        return;
    Switch("RankingMenu");
}

void MainMenu::ShowChest()
{
    if (auto views = UIManager::I(); !views || views->CurrentView() == "TreasureBoxMenu")
        return;
    if (TutorialGacha)
    {
        TutorialGacha->SetActive(false);
        UserData::SetTutorialGacha(1);
    }
    Switch("TreasureBoxMenu");
}

void FeatureGate::OnEnable()
{
    auto user = UserData::I();
    // The limit is inclusive and uses the current level index, not the highest level: openAt 3
    // opens at index 3, the stage labelled STAGE 4. Without user data the feature shows as locked.
    const bool open = user && user->LevelIndex() >= openAt;
    Show(unlocked, open);
    Show(locked, !open);
}
}
