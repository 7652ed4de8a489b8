// The home screen, the hub between stages: it names the next stage, starts it while the player
// has a life, and hosts the home panels, whose first-time pointers it can close all at once. The
// bottom navigation bar (MainMenu) switches between the four main screens and shows each tab only
// once its feature is open.
#pragma once

#include "framework/ui/BaseUIView.h"
#include "game/Prelude.h"

#include <vector>

namespace Engine
{
class Button;
class Label;
}

namespace Korvane
{
class HomeMenu : public BaseUIView
{
public:
    // Set by the template.
    std::vector<Ref<SceneObject>> Tutorials;
    Ref<Engine::Button> _playButton;
    Ref<Engine::Label> PlayLabel;
    Ref<SceneObject> Video;
    Ref<SceneObject> UpgradeGroup;
    Ref<SceneObject> LivesPopup;
    Ref<SceneObject> CoinFx;
    Ref<SceneObject> UpgradeNotification;
    // How a copy of the notice is made; the copy takes the pattern's place.
    Template _notificationBuild;

    void OnOpen() override;
    void CloseAllTutorial();
    void ShowUpgradeNotification();
    void OnPlay();

protected:
    void OnCreate() override;
    void OnDisable() override;
};

class MainMenu : public Component
{
public:
    // Set by each template that carries the bar.
    bool IsAtHome = false;
    bool IsAtLose = false;
    Ref<Engine::Button> Ammo, Home, Ranking, Chest;
    Ref<SceneObject> TutorialAmmo;
    Ref<SceneObject> TutorialGacha;
    Ref<SceneObject> AmmoLock, RankingLock, ChestLock;

    void ShowHome();
    void ShowAmmon();
    void ShowRanking();
    void ShowChest();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Switch(const char* identifier);
};

// The feature button of the home screen that a stage opens; a locked one says which.
class FeatureGate : public Component
{
public:
    // Set by the template: the level index from which it opens, its button and its padlock.
    int openAt = 0;
    Ref<SceneObject> unlocked;
    Ref<SceneObject> locked;

protected:
    void OnEnable() override;
};
}
