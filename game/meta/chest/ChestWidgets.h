// The small pieces around the chest screen: the home screen's chest button, which lights a badge
// while a chest can be opened; a label showing a ticket count; and one item of a chest's reveal
// or summary.
#pragma once

#include "engine/base/TimeSpan.h"
#include "game/Prelude.h"
#include "game/meta/chest/ChestData.h"

#include <vector>

namespace Engine
{
class Button;
class Label;
}

namespace Korvane
{
class TreasureBoxButton : public Component
{
public:
    static constexpr int PREMIUM_DAILY_LIMIT = 2;

    // Set by the template.
    Ref<SceneObject> Locked, Unlock, LockedImg, UnlockImg;
    Ref<Engine::Button> OpenButton;
    Ref<SceneObject> Notify;

    // The badge's own cooldown, an hour longer than the screen's: the badge may stay dark for a
    // while after the screen already offers a video opening.
    Engine::TimeSpan cooldown = Engine::TimeSpan::FromHours(3);
    ChestData normalChest, premiumChest;

    void LoadData();
    void CheckForAvailable();
    bool CanOpenChest(ChestType kind) const;
    Engine::TimeSpan GetRemainingCooldown(ChestType kind) const;
    const ChestData& GetChestData(ChestType kind) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

class TicketLabel : public Component
{
public:
    // Set by the template: premium tickets when true, normal ones otherwise.
    bool IsPremium = false;

    void UpdateData();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Engine::Label> _lbl;
};

class ChestRewardItem : public Component
{
public:
    // Set by the template: the amount, and one icon per reward kind in the kinds' order.
    Ref<Engine::Label> Label;
    std::vector<Ref<SceneObject>> Icon;

    void Init(RewardType type, int value);
};
}
