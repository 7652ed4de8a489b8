// The chest screen: a standard and a premium treasure chest, each opened by spending a ticket of
// its kind or by watching a rewarded video. A video opening starts a 2-hour cooldown for its kind,
// and premium video openings are limited to two a UTC day. The chest then opens in 3D and shows
// its coins and two items one by one before a summary; the skip button jumps to the summary.
//
// A chest that was paid for always pays out exactly once: leaving the screen, or the game, in the
// middle of the reveal grants what is still owed.
#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/render/Material.h"
#include "framework/ui/BaseUIView.h"
#include "game/meta/chest/ChestData.h"
#include "game/meta/chest/ChestRules.h"
#include "game/profile/UpdateManager.h"

#include <string>
#include <vector>

namespace Engine
{
class Animation;
class Button;
class Label;
class MeshRenderer;
}

namespace Korvane
{
class ChestRewardItem;

class TreasureBoxMenu : public BaseUIView, public IUpdatable
{
public:
    static constexpr int PREMIUM_DAILY_LIMIT = ChestRules::PREMIUM_DAILY_LIMIT;

    // Set by the template.
    Ref<SceneObject> Group1, Group2, Tutorial;
    Ref<Engine::Animation> Anim;
    Ref<SceneObject> Fx;
    std::vector<Ref<Engine::MeshRenderer>> Box;
    std::vector<Engine::Material> Skin;
    Ref<Engine::Button> GemBtn, GemInActiveBtn, Gem2Btn, Gem2InActiveBtn;
    Ref<Engine::Button> VideoBtn, VideoInActiveBtn, Video2Btn, Video2InActiveBtn;
    Ref<Engine::Label> CountdownLbl, Countdown2Lbl;
    std::vector<Ref<Engine::Label>> VideoCountLbl;
    Ref<Engine::Button> HomeBtn, ContinueBtn, SkipButton;
    Ref<Engine::Label> CoinLbl, CoinLbl2;
    std::vector<Ref<ChestRewardItem>> Rewards, Rewards2;
    Ref<SceneObject> TargetCoinUI;
    Ref<SceneObject> InfoPopup;
    std::vector<Ref<Engine::Button>> InfoBtn, CloseInfoBtn;
    std::vector<Ref<Engine::Button>> TabA, TabB, TabC;
    Ref<SceneObject> HeaderA, ListA, HeaderB, ListB, HeaderC, ListC;

    // Run-time state.
    ChestType _rewardType = ChestType::Normal;
    Engine::TimeSpan cooldown;
    ChestData normalChest, premiumChest;
    Engine::DateTime lastResetDate;
    RewardType typeA = RewardType::Gem, typeB = RewardType::Gem;
    int coin = 0, a = 0, b = 0;
    bool _addedCoin = false;

    bool CanOpenChest(ChestType kind) const;
    Engine::TimeSpan GetRemainingCooldown(ChestType kind) const;
    const ChestData& GetChestData(ChestType kind) const;
    void OpenChest(ChestType kind);
    void LoadData();
    void SaveData();
    void CheckDailyReset();

    void OnClaimStandard();
    void OnClaimPremium();
    void OnClaimStandardVideo();
    void OnClaimPremiumVideo();
    void OnSkip();

    static RewardType RandomReward();
    static std::string GetLocalizeText();
    // Development entry: reveals a chest at once, with no ticket, video or cooldown.
    void Cheat(int kind);

    void OnUpdate() override;

    // What the reveal still owes: true from the claim until both items are granted.
    bool Owing() const { return _owing; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartReveal(ChestType kind);
    void StopReveal();
    void RollContents();
    // Coins not yet credited and both items, once.
    void Grant();
    void RefreshKind(ChestType kind);
    static Routine ShowAnim(TreasureBoxMenu* self);
    static Routine ShowReward(TreasureBoxMenu* self);
    void ShowTab(int tab);

    std::vector<Engine::RoutineHandle> _showAnim, _showReward;
    bool _owing = false;
    bool _rolled = false;
};
}
