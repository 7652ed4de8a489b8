/*
 * Feeds three small widgets from the profile. The chest button copies both chests' data on
 * creation and then tests those copies against the clock at intervals, the ticket label reads its
 * count again on each ticket event, and the reward item is filled from outside through Init.
 * Whether a chest can be opened is left to ChestRules.
 */
#include "game/meta/chest/ChestWidgets.h"

#include "engine/base/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Shown.h"
#include "game/meta/FeatureLock.h"
#include "game/meta/chest/ChestRules.h"
#include "game/profile/UserData.h"

namespace Korvane
{
namespace
{
constexpr const char* Poll = "CheckForAvailable";
constexpr int ChestLevel = 14;
}

void TreasureBoxButton::OnCreate()
{
    auto user = UserData::I();
    // Index 14 is the stage shown to the player as 15. Below it no data is loaded and no poll is
    // started, so Notify is left untouched.
    const bool open = user && user->LevelIndex() >= ChestLevel;
    ShowLockLook(*this, OpenButton, open);
    if (!open)
        return;
    // Has to come before the poll, which looks only at these copies; a later opening shows in the
    // badge once LoadData runs again.
    LoadData();
    InvokeRepeating(Poll, 0, 5, [this] { CheckForAvailable(); });
}

void TreasureBoxButton::OnDestroy()
{
    CancelInvoke(Poll);
}

void TreasureBoxButton::LoadData()
{
    if (auto user = UserData::I())
    {
        normalChest = user->GetChestDate(ChestType::Normal);
        premiumChest = user->GetChestDate(ChestType::Premium);
    }
}

void TreasureBoxButton::CheckForAvailable()
{
    Show(Notify, CanOpenChest(ChestType::Normal) || CanOpenChest(ChestType::Premium));
}

bool TreasureBoxButton::CanOpenChest(ChestType kind) const
{
    return ChestRules::CanOpen(kind, GetChestData(kind), Engine::DateTime::UtcNow(), cooldown);
}

Engine::TimeSpan TreasureBoxButton::GetRemainingCooldown(ChestType kind) const
{
    return ChestRules::RemainingCooldown(GetChestData(kind), Engine::DateTime::UtcNow(), cooldown);
}

const ChestData& TreasureBoxButton::GetChestData(ChestType kind) const
{
    return kind == ChestType::Premium ? premiumChest : normalChest;
}

void TicketLabel::OnEnable()
{
    _lbl = GetComponent<Engine::Label>();
    UpdateData();
    UserData::OnTicketChange.Subscribe(this, [this] { UpdateData(); });
}

void TicketLabel::OnDisable()
{
    UserData::OnTicketChange.Unsubscribe(this);
}

void TicketLabel::UpdateData()
{
    auto user = UserData::I();
    if (!_lbl || !user)
        return;
    _lbl->SetText(std::to_string(IsPremium ? user->PremiumTicket() : user->NormalTicket()));
}

void ChestRewardItem::Init(RewardType type, int value)
{
    for (auto& icon : Icon)
        Show(icon, false);
    // Gem, Triple and Homing use icons 0 to 2 and everything else, Guided included, uses 3. All
    // icons were hidden above, so a list too short for the index shows just the number.
    int index = static_cast<int>(type);
    if (index < 0 || index > 2)
        index = 3;
    if (static_cast<std::size_t>(index) < Icon.size())
        Show(Icon[static_cast<std::size_t>(index)], true);
    if (Label)
        Label->SetText(std::to_string(value));
}
}
