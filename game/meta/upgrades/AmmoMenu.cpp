/*
 * Runs an upgrade menu with two tabs, ammo and ships, that share one selected id, one set of
 * upgrade buttons and one store of upgrade levels. Names and icons are indexed by that same id, so
 * ammo and ship ids must not overlap. Selecting an entry redraws its numbers and bars and picks
 * which upgrade button shows. A press checks cap and price again, stores the new level and only
 * then redraws, because the redraw reads the level back from the store. Video upgrades and unlocks
 * do this work in the ad's callback, once the reward is confirmed.
 */
#include "game/meta/upgrades/AmmoMenu.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/ui/UIManager.h"
#include "game/Shown.h"
#include "game/meta/upgrades/UpgradeRules.h"
#include "game/profile/AdsController.h"
#include "game/profile/AudioController.h"
#include "game/profile/MissionCounters.h"
#include "game/profile/UserData.h"

#include <algorithm>

namespace Korvane
{
namespace
{
using Upgrades::FirstShip;
using Upgrades::LastShip;

// The parent of a bar: the row with its caption and numbers.
void ShowRow(const Ref<Engine::Slider>& bar, bool shown)
{
    if (bar)
        if (auto parent = bar->Owner().Parent())
            parent->SetActive(shown);
}

void SetText(const Ref<Engine::Label>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

void SetBar(const Ref<Engine::Slider>& bar, float value)
{
    // The bars only display a value, so setting one must not fire its change event.
    if (bar)
        bar->SetValueWithoutNotify(value);
}

// Moves a bar to `to` in `seconds` after `delay`; `done` runs when it gets there.
void MoveBar(const Object& owner, const Ref<Engine::Slider>& bar, float to, float delay, std::function<void()> done)
{
    // A missing bar still runs `done`, at once and without the delay, so labels that wait for the
    // bar are updated anyway.
    if (!bar)
    {
        if (done)
            done();
        return;
    }
    // The tween's lambdas outlive this call, so they hold their own reference instead of the
    // caller's parameter, and test it on each use.
    Ref<Engine::Slider> target = bar;
    auto tween = Tweens::To<float>(
        owner, [target] { return target ? target->Value() : 0.0f; },
        [target](float v) {
            if (target)
                target->SetValueWithoutNotify(v);
        },
        to, 0.25f);
    tween.SetDelay(delay);
    if (done)
        tween.OnComplete(std::move(done));
}

// Replaces the first "{0}" only: "x {0}" with 3 gives "x 3". A format without the placeholder
// comes back unchanged.
std::string Fill(std::string format, int number)
{
    if (auto at = format.find("{0}"); at != std::string::npos)
        format.replace(at, 3, std::to_string(number));
    return format;
}

std::string Decimal(float value)
{
    return fmt::format("{:.2f}", value);
}

int Cash()
{
    auto user = UserData::I();
    return user ? user->Cash() : 0;
}

int Gems()
{
    auto user = UserData::I();
    return user ? user->Gem() : 0;
}
}

// The first ship counts as owned whatever its stored status; other ids need status 1.
bool AmmoMenu::Owned(int id)
{
    return id == FirstShip || UserData::GetObjectStatus(id) == 1;
}

std::string AmmoMenu::LevelText(int level) const
{
    return Fill(_levelFormat, level);
}

// Tables are stored from the first ship on, so the id is turned into an offset. The level is
// clamped to the rows there are: in a table of 10 rows, level 12 gives row 9, so asking for the
// level after the last one is allowed. Null means an id outside the tables or an empty table. The
// pointer leads into `_shipInfo` and holds only while that is unchanged.
const ShipInfo* AmmoMenu::RowOf(int id, int level) const
{
    const int table = id - FirstShip;
    if (table < 0 || table >= static_cast<int>(_shipInfo.size()) || _shipInfo[table].Data.empty())
        return nullptr;
    const auto& rows = _shipInfo[table].Data;
    return &rows[std::clamp(level, 0, static_cast<int>(rows.size()) - 1)];
}

void AmmoMenu::OnCreate()
{
    for (auto& object : _newUI)
        Show(object, true);
    if (_groupA)
        _ammo = _groupA->GetComponentsInChildren<AmmoItem>(true);
    if (_groupB)
        _ship = _groupB->GetComponentsInChildren<ShipItem>(true);

    // Tutorial state 1 leads to one of two hints and is moved on to 2, so neither comes up again
    // from here. If the first ammo kind was never upgraded, `_tutorial` appears and makes the next
    // ammo upgrade free; otherwise `_tutorial2` follows after half a second.
    if (UserData::GetUpgradeLevel(0) == 0 && UserData::GetTutorialAmmo() == 1)
    {
        Show(_tutorial, true);
        UserData::SetTutorialAmmo(2);
    }
    else if (UserData::GetTutorialAmmo() == 1)
    {
        Tweens::Sequence(*this).AppendInterval(0.5f).AppendCallback([this] { Show(_tutorial2, true); });
        UserData::SetTutorialAmmo(2);
    }

    auto wire = [this](const Ref<Engine::Button>& button, void (AmmoMenu::*handler)()) {
        if (button)
            button->onClick.Subscribe(this, [this, handler] { (this->*handler)(); });
    };
    wire(_upgradeBtn, &AmmoMenu::OnUpgrade);
    wire(_upgradeVideoBtn, &AmmoMenu::OnUpgradeVideo);
    wire(_tabA, &AmmoMenu::OnTabA);
    wire(_tabB, &AmmoMenu::OnTabB);
    wire(_gemBtn, &AmmoMenu::OnGemUnlock);
    wire(_videoBtn, &AmmoMenu::OnVideoUnlock);
    if (_shipPopupBtn)
        _shipPopupBtn->onClick.Subscribe(this, [this] { Show(_shipPopup, false); });
}

// The root canvas is drawn through the camera while this menu is enabled. `OnDisable` puts back
// the overlay mode, so the two must be changed together.
void AmmoMenu::OnEnable()
{
    if (auto views = UIManager::I())
        views->RootCanvas().SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    UpdateData(_idx, false);
}

void AmmoMenu::OnDisable()
{
    if (auto views = UIManager::I())
        views->RootCanvas().SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
}

// The open tab is not stored but read from the ship group's active state. `OnUpgrade` and the
// video callback choose their branch by it, so switching tabs has to toggle that group.
bool AmmoMenu::IsShipTab() const
{
    return _groupB && _groupB->ActiveSelf();
}

// Swaps the rows and groups, then selects ammo kind 0, because the shared id may still be that of
// a ship.
void AmmoMenu::OnTabA()
{
    ShowRow(_rateBar, true);
    ShowRow(_dmgBar, true);
    ShowRow(_hpBar, false);
    ShowRow(_reloadBar, false);
    Show(_menuA, true);
    Show(_groupA, true);
    Show(_menuB, false);
    Show(_groupB, false);
    UpdateData(0, false);
}

// Opens on the ship the player has selected, not on the last one viewed.
void AmmoMenu::OnTabB()
{
    ShowRow(_rateBar, false);
    ShowRow(_dmgBar, false);
    ShowRow(_hpBar, true);
    ShowRow(_reloadBar, true);
    Show(_menuB, true);
    Show(_groupB, true);
    Show(_menuA, false);
    Show(_groupA, false);
    UpdateDataShip(UserData::GetSelectedShip(), false);
    UpdateShipDisplayOrder();
}

int AmmoMenu::CalculateCost() const
{
    return Upgrades::PriceAt(UserData::GetUpgradeLevel(_idx));
}

// Selects an ammo kind and redraws all that depends on it. `anim` is for the redraw right after an
// upgrade; plain selection sets the bars and numbers at once.
void AmmoMenu::UpdateData(int idx, bool anim)
{
    _idx = idx;
    for (std::size_t i = 0; i < _nameLabel.size(); ++i)
        Show(_nameLabel[i], static_cast<int>(i) == idx);
    for (std::size_t i = 0; i < _icon.size(); ++i)
        Show(_icon[i], static_cast<int>(i) == idx);
    for (auto& item : _ammo)
    {
        if (!item)
            continue;
        if (item->_index == idx)
            item->Select();
        else
            item->Deselect();
        item->UpdateData();
    }
    if (_onShown)
        _onShown(idx);

    // Stored levels count from 0 while the label and bars count from 1. With a stored level of 3
    // and a maximum of 10, the label says 4, the main bar stands at 0.4 and the preview bar at
    // 0.5.
    const int level = UserData::GetUpgradeLevel(idx);
    const int price = Upgrades::PriceAt(level);
    const int damage = Upgrades::DamageAt(level);
    const int next = Upgrades::DamageAt(level + 1);
    // The cap compares the shown level: with a maximum of 10, a stored 9 is the last one.
    const bool atCap = level + 1 >= _maxLevel;
    const float max = static_cast<float>(std::max(_maxLevel, 1));
    // The numbers are captured by value, since with animation this runs later, when the last bar
    // arrives.
    auto labels = [this, damage, next, atCap] {
        SetText(_dmgLabel, std::to_string(damage));
        SetText(_newDmgLabel, std::to_string(atCap ? damage : next));
    };
    // The main bars move for 0.25 seconds. The preview bars start at 0.3, after those have
    // stopped, and the damage numbers change when the second one arrives at about 0.55.
    if (anim)
    {
        MoveBar(*this, _dmgBar, (level + 1) / max, 0, nullptr);
        MoveBar(*this, _rateBar, (level + 1) / max, 0, nullptr);
        MoveBar(*this, _dmgBarSub, (level + 2) / max, 0.3f, nullptr);
        Ref<AmmoMenu> self(this);
        MoveBar(*this, _rateBarSub, (level + 2) / max, 0.3f, [self, labels] {
            if (self)
                labels();
        });
    }
    else
    {
        SetBar(_dmgBar, (level + 1) / max);
        SetBar(_rateBar, (level + 1) / max);
        SetBar(_dmgBarSub, (level + 2) / max);
        SetBar(_rateBarSub, (level + 2) / max);
        labels();
    }
    SetText(_costLbl, std::to_string(price));
    SetText(_costLbl2, std::to_string(price));

    auto user = UserData::I();
    // One of the three flags ends up set, so one button shows. The order matters: the cap beats
    // all, the free tutorial upgrade comes before the price, cash before a video, and grey is what
    // remains.
    bool paid = false, video = false, greyed = false;
    if (atCap)
    {
        greyed = true;
        SetText(_newDmgLabel, std::to_string(damage));
    }
    else if (_tutorial && _tutorial->ActiveSelf())
    {
        // Overwrites the price written above. `OnUpgrade` tests the same hint object and charges
        // nothing while it is active.
        paid = true;
        SetText(_costLbl, _freeText);
        SetText(_costLbl2, _freeText);
    }
    else if (Cash() >= price)
        paid = true;
    else if (user && user->CanUpgradeVideo)
        video = true;
    else
        greyed = true;
    ShowOwner(_upgradeBtn, paid);
    ShowOwner(_upgradeVideoBtn, video);
    Show(_upgradeBtn2, greyed);

    SetText(_levelLbl, LevelText(level + 1));
    SetBar(_levelBar, (level + 1) / max);
}

void AmmoMenu::Upgrade()
{
    for (auto& item : _ammo)
        if (item)
            item->UpdateData();
}

void AmmoMenu::PlayEffect()
{
    if (_fx)
        _fx->Play();
    if (auto audio = AudioController::Existing())
        audio->PlaySEUpgrade();
    if (_idx >= 0 && _idx < static_cast<int>(_icon.size()) && _icon[_idx])
    {
        auto& transform = _icon[_idx]->transform;
        // Starts from full size, since a quick second upgrade could catch the icon still enlarged
        // and let it grow further. The two yoyo loops take it to 1.25 and back in 0.15 seconds.
        transform.SetLocalScale({1, 1, 1});
        Tweens::Scale(transform, 1.25f, 0.075f).SetLoops(2, LoopType::Yoyo);
    }
}

// Shows a copy of the notification template where `pattern` stands, under the same parent. Without
// a pattern, a template or a copy nothing appears.
void AmmoMenu::Notify(const Ref<SceneObject>& pattern)
{
    if (!pattern || !_notificationBuild)
        return;
    auto copy = Instantiate(_notificationBuild, pattern->Parent());
    if (!copy)
        return;
    if (auto from = pattern->GetComponent<Engine::RectTransform>())
        if (auto to = copy->GetComponent<Engine::RectTransform>())
        {
            // Anchors go first, because the anchored position is measured from them.
            to->SetAnchors(from->AnchorMin(), from->AnchorMax());
            to->SetAnchoredPosition(from->AnchoredPosition());
        }
    copy->transform.SetLocalPosition(pattern->transform.LocalPosition());
    copy->transform.SetLocalRotation(pattern->transform.LocalRotation());
    copy->SetActive(true);
}

void AmmoMenu::OnUpgrade()
{
    auto user = UserData::I();
    if (!user)
        return;
    if (IsShipTab())
    {
        // The cost of an upgrade stands in the row of the level it leads to, hence + 1. That row
        // is clamped at the table's end, so the level cap is checked separately.
        const ShipInfo* next = RowOf(_idx, UserData::GetUpgradeLevel(_idx) + 1);
        if (!Owned(_idx) || !next || user->Cash() < next->Cost || UserData::GetUpgradeLevel(_idx) + 1 >= _maxLevelShip)
            return;
        // A paid upgrade allows a video upgrade again; the video path clears this flag when it is
        // used.
        user->CanUpgradeVideo = true;
        PlayEffect();
        user->SpendCash(next->Cost, true);
        UserData::SetUpgradeLevel(_idx, UserData::GetUpgradeLevel(_idx) + 1);
        UpdateDataShip(_idx, true);
        Notify(_shipUpgradeNotification);
        return;
    }
    if (UserData::GetUpgradeLevel(_idx) + 1 >= _maxLevel)
        return;
    if (_tutorial && _tutorial->ActiveSelf())
    {
        user->CanUpgradeVideo = true;
        // Hidden before the redraw below, which would otherwise still offer a free upgrade.
        Show(_tutorial, false);
        Show(_tutorial2, true);
    }
    else
    {
        const int price = CalculateCost();
        if (user->Cash() < price)
            return;
        user->CanUpgradeVideo = true;
        user->SpendCash(price, true);
    }
    PlayEffect();
    // Stored before `UpdateData`, which reads the level again to animate towards the new values.
    UserData::SetUpgradeLevel(_idx, UserData::GetUpgradeLevel(_idx) + 1);
    UpdateData(_idx, true);
    Notify(_UpgradeNotification);
}

void AmmoMenu::OnUpgradeVideo()
{
    auto ads = AdsController::I();
    if (!ads)
        return;
    // The callback may come after the menu is gone, so it holds a reference it can test instead of
    // relying on `this`. An ad without a reward changes nothing.
    Ref<AmmoMenu> self(this);
    ads->ShowVideoAds(
        [self](bool rewarded) {
            auto user = UserData::I();
            if (!rewarded || !self || !user)
                return;
            user->CanUpgradeVideo = false;
            const int idx = self->_idx;
            self->PlayEffect();
            UserData::SetUpgradeLevel(idx, UserData::GetUpgradeLevel(idx) + 1);
            if (self->IsShipTab())
            {
                self->UpdateDataShip(idx, true);
                self->Notify(self->_shipUpgradeNotification);
                return;
            }
            self->UpdateData(idx, true);
            self->Notify(self->_UpgradeNotification);
            // The ship branch has returned by now, so only ammo upgrades reach these counters.
            ReportLog(idx);
        },
        this);
}

// The general counter goes up for any `Type`; the report and the counter of its own need a known
// kind.
void AmmoMenu::ReportLog(int Type)
{
    MissionCounters::Bump(MissionCounters::AmmoUpgraded);
    const Upgrades::Kind* kind = Upgrades::KindOf(Type);
    if (!kind)
        return;
    Upgrades::ReportVideo(*kind);
    MissionCounters::Bump(kind->missions);
}

// Id 0 is an ammo kind, so here it means that no ship is chosen yet. The selected ship then takes
// its place, which changes the menu's selection as a side effect.
const ShipInfo* AmmoMenu::CalculateCostShip(int level)
{
    if (_idx == 0)
        _idx = UserData::GetSelectedShip();
    return RowOf(_idx, level);
}

void AmmoMenu::RefreshShips()
{
    for (auto& item : _ship)
        if (item)
            item->UpdateData();
}

// The ship counterpart of `UpdateData`, with one difference: for an owned ship it also writes to
// the profile, so a call is more than a redraw.
void AmmoMenu::UpdateDataShip(int idx, bool anim)
{
    _idx = idx;
    for (std::size_t i = 0; i < _nameLabel.size(); ++i)
        Show(_nameLabel[i], static_cast<int>(i) == idx);
    for (std::size_t i = 0; i < _icon.size(); ++i)
        Show(_icon[i], static_cast<int>(i) == idx);
    RefreshShips();
    if (_onShown)
        _onShown(idx);

    // An id outside the table gets a default entry, so the lines below need no check of their own.
    const ShipUpgradeInfo unlock =
        idx >= 0 && idx < static_cast<int>(_shipUpgradeData.size()) ? _shipUpgradeData[idx] : ShipUpgradeInfo{};
    SetText(_videoCountLbl, fmt::format("{}/{}", UserData::GetObjectVideoCount(idx), unlock.Ads));
    for (auto& label : _gemLbl)
        SetText(label, std::to_string(unlock.Gem));

    const int level = UserData::GetUpgradeLevel(idx);
    const ShipInfo fallback;
    // Copies, because the label lambda may run after this call ends. A ship without a table shows
    // default values, and `next` falls back to `cur`.
    const ShipInfo cur = RowOf(idx, level) ? *RowOf(idx, level) : fallback;
    const ShipInfo next = RowOf(idx, level + 1) ? *RowOf(idx, level + 1) : cur;
    const bool atCap = level + 1 >= _maxLevelShip;
    auto user = UserData::I();

    if (Owned(idx))
    {
        const bool paid = Cash() >= next.Cost && !atCap;
        // A video is offered only when the upgrade cannot be paid for; the cap overrides this
        // further down.
        const bool video = !paid && user && user->CanUpgradeVideo;
        ShowOwner(_upgradeBtn, paid);
        ShowOwner(_upgradeVideoBtn, video);
        Show(_upgradeBtn2, !paid && !video);
        ShowOwner(_gemBtn, false);
        Show(_gemBtn2, false);
        ShowOwner(_videoBtn, false);
        ShowOwner(_levelBar, true);
        // Stores the stats of the shown level as the current ones. After an upgrade the new level
        // must therefore be saved before this method is called.
        UserData::SetHP(cur.HP);
        UserData::SetReloadRate(cur.ReloadSpeed);
        Log::Info("THS {} + {}", cur.HP, cur.ReloadSpeed);
    }
    else
    {
        ShowOwner(_upgradeBtn, false);
        Show(_upgradeBtn2, false);
        ShowOwner(_upgradeVideoBtn, false);
        ShowOwner(_gemBtn, Gems() >= unlock.Gem);
        Show(_gemBtn2, Gems() < unlock.Gem);
        // Ids 5 and 6 can also be unlocked by videos; the others have no such button.
        ShowOwner(_videoBtn, idx == 5 || idx == 6);
        ShowOwner(_levelBar, false);
    }

    const float max = static_cast<float>(std::max(_maxLevelShip, 1));
    auto labels = [this, cur, next, atCap] {
        // At the cap there is no next level, so the preview repeats the current values.
        const ShipInfo& shown = atCap ? cur : next;
        SetText(_hpLbl, std::to_string(cur.HP));
        SetText(_reloadLbl, Decimal(cur.ReloadSpeed));
        SetText(_newHpLbl, std::to_string(shown.HP));
        SetText(_newReloadLbl, Decimal(shown.ReloadSpeed));
    };
    if (anim)
    {
        MoveBar(*this, _reloadBar, (level + 1) / max, 0, nullptr);
        MoveBar(*this, _hpBar, (level + 1) / max, 0, nullptr);
        MoveBar(*this, _reloadBarSub, (level + 2) / max, 0.3f, nullptr);
        Ref<AmmoMenu> self(this);
        MoveBar(*this, _hpBarSub, (level + 2) / max, 0.3f, [self, labels] {
            if (self)
                labels();
        });
    }
    else
    {
        SetBar(_reloadBar, (level + 1) / max);
        SetBar(_hpBar, (level + 1) / max);
        SetBar(_reloadBarSub, (level + 2) / max);
        SetBar(_hpBarSub, (level + 2) / max);
        labels();
    }
    SetText(_costLbl, std::to_string(next.Cost));
    SetText(_costLbl2, std::to_string(next.Cost));
    // Runs last to override the buttons chosen above: at the cap only the grey one stays. The
    // labels are set right away as well, without waiting for the bars.
    if (atCap)
    {
        labels();
        ShowOwner(_upgradeBtn, false);
        ShowOwner(_upgradeVideoBtn, false);
        Show(_upgradeBtn2, true);
    }
    SetText(_levelLbl, LevelText(level + 1));
    SetBar(_levelBar, (level + 1) / max);
}

// Gives the ships the player has the first places in the row, in id order. With the first ship and
// id 6 unlocked, those two get positions 0 and 1 and the locked ones move behind them. The counter
// advances only for a placed ship, so no gaps arise.
void AmmoMenu::UpdateShipDisplayOrder()
{
    int position = 0;
    for (int id = FirstShip; id <= LastShip; ++id)
    {
        const int slot = id - FirstShip;
        if (slot >= static_cast<int>(_shipItem.size()) || !_shipItem[slot])
            continue;
        if (id == FirstShip || UserData::GetObjectStatus(id) > 0)
            _shipItem[slot]->SetSiblingIndex(position++);
    }
}

// Tells whether an unlock is within reach: ids 5 and 6 by enough gems or a reward ad that is
// ready, id 7 by gems alone, any other id never.
bool AmmoMenu::CheckForNotification(int idx) const
{
    const int gem = idx >= 0 && idx < static_cast<int>(_shipUpgradeData.size()) ? _shipUpgradeData[idx].Gem : 0;
    if (idx == 5 || idx == 6)
    {
        if (Gems() >= gem)
            return true;
        auto ads = AdsController::I();
        return ads && ads->CanShowRewardAds();
    }
    if (idx == 7)
        return Gems() >= gem;
    return false;
}

// Picks the icon by `_idx`, so the unlocked ship must be the selected one before this is called.
void AmmoMenu::ShowUnlockedPopup()
{
    Show(_shipPopup, true);
    for (std::size_t i = 0; i < _shipIcon.size(); ++i)
        Show(_shipIcon[i], static_cast<int>(i) == _idx - FirstShip);
}

void AmmoMenu::OnGemUnlock()
{
    auto user = UserData::I();
    // Besides refusing ships that are owned or not for sale, this keeps the index into
    // `_shipUpgradeData` valid.
    if (!user || _idx < 5 || _idx > LastShip || _idx >= static_cast<int>(_shipUpgradeData.size()) || Owned(_idx))
        return;
    const int gem = _shipUpgradeData[_idx].Gem;
    if (user->Gem() < gem)
        return;
    user->SpendGem(gem, true);
    // The status is set before the refreshes, since they read it to swap the unlock buttons for
    // the upgrade ones.
    UserData::SetObjectStatus(_idx, 1);
    RefreshShips();
    UpdateDataShip(_idx, false);
    ShowUnlockedPopup();
    UpdateShipDisplayOrder();
}

void AmmoMenu::OnVideoUnlock()
{
    auto ads = AdsController::I();
    if (!ads || (_idx != 5 && _idx != 6) || Owned(_idx))
        return;
    Ref<AmmoMenu> self(this);
    // The id is fixed at the press, so the reward goes to that ship even if another is shown when
    // the ad ends. The callback then selects it again for the popup and the redraw.
    const int id = _idx;
    ads->ShowVideoAds(
        [self, id](bool rewarded) {
            if (!rewarded || !self)
                return;
            const int needed =
                id < static_cast<int>(self->_shipUpgradeData.size()) ? self->_shipUpgradeData[id].Ads : 0;
            const int count = UserData::GetObjectVideoCount(id) + 1;
            UserData::SetObjectVideoCount(id, count);
            self->_idx = id;
            // Videos add up in the profile: with 3 needed, the first two only raise the count
            // shown and the third unlocks the ship.
            if (count >= needed)
            {
                UserData::SetObjectStatus(id, 1);
                self->ShowUnlockedPopup();
            }
            self->RefreshShips();
            self->UpdateDataShip(id, false);
            self->UpdateShipDisplayOrder();
        },
        this);
}
}
