// The win screen: it turns the stage just won into progress. It counts the win for the missions
// and the streak, advances the level, and pays level index x 10 + 200 coins through the coin
// flight, multiplied by the wheel's slot after a rewarded video. Then it leaves for home, or for
// the island event while that runs.
//
// The reward is paid exactly once: by the home or claim button, or, when the game is closed on
// this screen before either, straight into the profile ahead of the quit's save.
#pragma once

#include "framework/ui/BaseUIView.h"
#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

#include <cstdint>
#include <vector>

namespace Engine
{
class Button;
class Label;
class TweenAnimation;
}

namespace Korvane
{
// The wheel's pointer: the multiplier of the slot it entered last. Slots are 2D triggers named
// "X" and the multiplier ("X3"); each slot's first child is its highlight.
class RoutlettArrow : public Component
{
public:
    int Multiple = 2;

protected:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
};

class WinMenu : public BaseUIView, public IUpdatable
{
public:
    // Set by the template.
    Ref<Engine::Label> _enemyKilledCountTMP;
    Ref<Engine::Label> _rewardTMP;
    Ref<Engine::Label> _rewardMultiplyTMP;
    Ref<Engine::Label> _stageLevelTMP;
    std::vector<Ref<Engine::Label>> _multiplyTMP;
    Ref<RoutlettArrow> _routlett;
    Ref<Engine::TweenAnimation> _arrow;
    Ref<SceneObject> _group1, _group2, _group3;
    Ref<SceneObject> _startUI;
    Ref<SceneObject> _targetCoinUI;
    Ref<Engine::Button> _videoButton, _homeButton, _claimButton;
    Ref<SceneObject> RankingPopup;

    std::int64_t _reward = 0;
    std::int64_t _multiplyReward = 0;
    bool _canShowInter = true;

    void OnOpen() override;
    void OnUpdate() override;

    void OnHomeButtonClicked();
    void OnMultiply();
    void OnClaim();

    // Whether the reward has gone to the coin flight (or, on quit, to the profile).
    bool Paid() const { return _paid; }

    // The interstitial between screens, shared with the lose screen and the navigation bar.
    static void ApplyInterstitialRule();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetButtons(bool interactable);
    void Pay();
    void Leave(bool considerInterstitial);
    void OnVideoResult(bool rewarded);

    std::int64_t _count = 0;
    bool _multiplied = false;
    bool _paid = false;
};
}
