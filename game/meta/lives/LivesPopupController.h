// The lives popup inside the home screen: the lives count and the time to the next life, a life
// for 500 coins or for a rewarded video, a second popup that offers 1000 coins for a video when
// the coins fall short, and a third that confirms a life gained. The popups are objects of the
// home screen that are shown and hidden; while open, the popup follows the lives as they
// regenerate and switches to its full-lives content once there are five.
#pragma once

#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

#include <vector>

namespace Engine
{
class Button;
class Label;
}

namespace Korvane
{
class LivesPopupController : public Component, public IUpdatable
{
public:
    static constexpr int LifePrice = 500;
    static constexpr int VideoCoins = 1000;

    // Set by the template.
    Ref<SceneObject> Group1;
    Ref<SceneObject> Group2;
    Ref<SceneObject> NeedMorePopup;
    Ref<SceneObject> RewardPopup;
    std::vector<Ref<Engine::Button>> CloseBtn;
    Ref<Engine::Button> VideoBtn, CoinButton;
    Ref<Engine::Button> GetCoinBtn, CloseGetCoinBtn;
    Ref<Engine::Label> LivesLbl, CountdownLbl;

    void OnClose();
    void OnVideoClicked();
    void OnCoinClicked();
    void OnGetCoin();
    void OnCloseGetCoin();
    void OnUpdate() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowContent();
};

// The life-gained popup: any of its close buttons hides it.
class LivesRewardController : public Component
{
public:
    std::vector<Ref<Engine::Button>> CloseBtn;

    void OnClose();

protected:
    void OnCreate() override;
};
}
