/*
 * Draws one upgrade button and carries a press through payment to the stored level. UpdateData
 * picks the face (maxed, free, video or coins) from the level, the cash passed in and the
 * profile's CanUpgradeVideo flag. Upgrade then charges according to that face and hands over to
 * Process, which stores the new level and redraws. While the item is enabled, cash changes also
 * redraw it, so the flag has to be changed before the coins move.
 */
#include "game/meta/upgrades/AmmoUpgradeItem.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Shown.h"
#include "game/meta/HomeMenu.h"
#include "game/meta/upgrades/UpgradeRules.h"
#include "game/profile/AdsController.h"
#include "game/profile/AudioController.h"
#include "game/profile/MissionCounters.h"
#include "game/profile/UserData.h"

namespace Korvane
{
namespace
{
// Replaces the first "{0}" only, so "LEVEL {0}" with 5 gives "LEVEL 5"; a format without it comes
// back unchanged.
std::string Fill(std::string format, int number)
{
    if (auto at = format.find("{0}"); at != std::string::npos)
        format.replace(at, 3, std::to_string(number));
    return format;
}

int Cash()
{
    auto user = UserData::I();
    return user ? user->Cash() : 0;
}
}

void AmmoUpgradeItem::OnCreate()
{
    if (UpgrageBtn)
        UpgrageBtn->onClick.Subscribe(this, [this] { Upgrade(); });
    // Type 0 skips this test. The others open once LevelMax is past the unlock level: with an
    // unlock level of 5, a LevelMax of 5 stays locked and 6 opens. It is tested only here, so
    // progress made later does not open an item that already exists.
    auto user = UserData::I();
    if (Type != 0 && user && UserData::GetUnlockAmmoLevel() < user->LevelMax())
    {
        for (auto& object : Lock)
            Show(object, false);
        for (auto& object : Unlock)
            Show(object, true);
    }
    UpdateData(Cash());
}

void AmmoUpgradeItem::OnEnable()
{
    UserData::OnCashChanged.Subscribe(this, [this](int value) { UpdateData(value); });
}

void AmmoUpgradeItem::OnDisable()
{
    UserData::OnCashChanged.Unsubscribe(this);
}

int AmmoUpgradeItem::CalculateCost() const
{
    return Upgrades::PriceAt(UserData::GetUpgradeLevel(Type));
}

bool AmmoUpgradeItem::IsFree() const
{
    // UpdateData and Upgrade both ask this, which keeps the "FREE" label and the actual charge in
    // step.
    return Type == 0 && UserData::GetUpgradeLevel(Type) == 0;
}

void AmmoUpgradeItem::UpdateData(int value)
{
    const int level = UserData::GetUpgradeLevel(Type);
    const int price = CalculateCost();
    // Hidden up front because only the affordable coin face turns it back on.
    Show(Arrow, false);
    // Stored levels count from 0: level 28 still shows "LEVEL 29" and can be raised, while 29
    // shows the maximum text and loses its button.
    if (level > LastLevel - 1)
    {
        if (LevelLbl)
            LevelLbl->SetText(MaxLevelText);
        Show(Arrow, false);
        if (UpgrageBtn)
            UpgrageBtn->Owner().SetActive(false);
        return;
    }
    if (UpgrageBtn)
        UpgrageBtn->Owner().SetActive(true);
    if (LevelLbl)
        LevelLbl->SetText(Fill(LevelFormat, level + 1));
    if (CostLbl)
        CostLbl->SetText(std::to_string(price));
    auto user = UserData::I();
    auto coinParent = CoinGroup ? CoinGroup->Parent() : nullptr;
    if (IsFree())
    {
        if (CostLbl)
            CostLbl->SetText(FreeText);
        Show(Tutorial, true);
        // The parent is switched along with the group because the video face turns it off, and a
        // group under an inactive parent stays invisible.
        if (coinParent)
            coinParent->SetActive(true);
        Show(CoinGroup, true);
        Show(VideoGroup, false);
        if (ButtonImg)
            ButtonImg->SetSprite(Active);
    }
    else if (value < price && user && user->CanUpgradeVideo)
    {
        // Reached only when the coins fall short: with a price of 100 and the flag set, 60 coins
        // offer the video, while 100 coins show the price.
        if (coinParent)
            coinParent->SetActive(false);
        Show(CoinGroup, false);
        Show(VideoGroup, true);
        if (ButtonImg)
            ButtonImg->SetSprite(Active);
    }
    else
    {
        if (coinParent)
            coinParent->SetActive(true);
        Show(CoinGroup, true);
        Show(VideoGroup, false);
        const bool affordable = value >= price;
        if (ButtonImg)
            ButtonImg->SetSprite(affordable ? Active : Deactive);
        Show(Arrow, affordable);
    }
}

void AmmoUpgradeItem::Upgrade()
{
    auto user = UserData::I();
    if (!user || UserData::GetUpgradeLevel(Type) > LastLevel - 1)
        return;
    // The face on screen decides how the upgrade is paid, so a press does what the button showed.
    if (Shown(VideoGroup))
    {
        auto ads = AdsController::I();
        if (!ads)
            return;
        // The answer comes after this method has returned, so the callback checks the item and the
        // profile again before it touches them.
        Ref<AmmoUpgradeItem> self(this);
        ads->ShowVideoAds(
            [self](bool rewarded) {
                auto user = UserData::I();
                if (!rewarded || !self || !user)
                    return;
                user->CanUpgradeVideo = false;
                // A coin out and back in, so that every cash listener sees the video option gone.
                user->SpendCash(1, true);
                user->AddCash(1, true);
                self->Process(true);
            },
            this);
        return;
    }
    // The first level is free whenever the label says so, pointer or none.
    if (IsFree())
    {
        Show(Tutorial, false);
        Process(false);
        return;
    }
    const int price = CalculateCost();
    if (user->Cash() < price)
        return;
    // Set before the coins go, so that the redraw caused by spending can already offer the video
    // for the next level.
    user->CanUpgradeVideo = true;
    user->SpendCash(price, true);
    Process(false);
}

void AmmoUpgradeItem::Process(bool report)
{
    if (Menu)
        Menu->ShowUpgradeNotification();
    if (Fx)
        Fx->Play();
    if (auto audio = AudioController::Existing())
        audio->PlaySEUpgrade();
    if (LevelLbl)
    {
        auto& transform = LevelLbl->Owner().transform;
        transform.SetLocalScale({2, 2, 2});
        Tweens::Scale(transform, 1.0f, 0.25f).SetEase(Ease::OutSine);
    }
    // Stored before UpdateData, which reads the level again for the text and the next price.
    UserData::SetUpgradeLevel(Type, UserData::GetUpgradeLevel(Type) + 1);
    UpdateData(Cash());
    MissionCounters::Bump(MissionCounters::AmmoUpgraded);
    // A Type outside 0 to 3 counts as kind 3, so the pointer is valid from here on.
    const Upgrades::Kind* kind = Upgrades::KindOf(Type);
    if (!kind)
        kind = Upgrades::KindOf(3);
    if (report)
        Upgrades::ReportVideo(*kind);
    MissionCounters::Bump(kind->missions);
}
}
