/*
 * Keeps the torpedo and ship rows in step with the stored levels and passes presses on to the
 * menu. UpdateData copies the stored level into _level and draws the text and bar; the per-frame
 * checks then compare cash with the price for that copy, so UpdateData must run again after a
 * level changes. Torpedo rows check in OnFrame, while ship rows register with the UpdateManager
 * for as long as they are enabled. Ship rows also write the selected ship and restore the starting
 * ship if an unowned one was left selected.
 */
#include "game/meta/upgrades/UpgradeItems.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Shown.h"
#include "game/meta/upgrades/AmmoMenu.h"
#include "game/meta/upgrades/UpgradeRules.h"
#include "game/profile/UserData.h"

#include <algorithm>

namespace Korvane
{
namespace
{
using Upgrades::FirstShip;
using Upgrades::LastShip;

int Cash()
{
    auto user = UserData::I();
    return user ? user->Cash() : 0;
}

// The row's level text and its bar towards `maxLevel`; the screen words the text in the player's
// language.
void ShowLevel(const Ref<Engine::Label>& label, const Ref<Engine::Slider>& bar, const Ref<AmmoMenu>& menu, int level,
               int maxLevel)
{
    // Levels are stored from 0 but shown from 1: a stored 4 with a maximum of 20 reads as level 5
    // and fills the bar to 0.25. The lower bound of 1 prevents a division by zero.
    if (label)
        label->SetText(menu ? menu->LevelText(level + 1) : "Lv " + std::to_string(level + 1));
    if (bar)
        bar->SetValueWithoutNotify((level + 1) / static_cast<float>(std::max(maxLevel, 1)));
}
}

void AmmoItem::OnCreate()
{
    auto user = UserData::I();
    const int levelIndex = user ? user->LevelIndex() : 0;
    // Row 0 is never locked. A locked row returns before the button is wired, so pressing it does
    // nothing.
    if (_index > 0 && levelIndex < UserData::GetUnlockAmmoLevel())
    {
        Show(_lockFrame, true);
        ShowOwner(_levelLbl, false);
        Show(_icon, false);
        ShowOwner(_progressbar, false);
        return;
    }
    // Found before UpdateData, which words the level text through the menu.
    _menu = Ref<AmmoMenu>(Owner().GetComponentInParent<AmmoMenu>().Get());
    _btn = GetComponent<Engine::Button>();
    if (_btn)
        _btn->onClick.Subscribe(this, [this] {
            if (_menu)
                _menu->UpdateData(_index, false);
        });
    UpdateData();
}

void AmmoItem::OnEnable()
{
    UpdateData();
}

int AmmoItem::CalculateCost() const
{
    return Upgrades::PriceAt(UserData::GetUpgradeLevel(_index));
}

void AmmoItem::UpdateData()
{
    _level = UserData::GetUpgradeLevel(_index);
    ShowLevel(_levelLbl, _progressbar, _menu, _level, _maxLevel);
}

void AmmoItem::OnFrame()
{
    const bool locked = _lockFrame && _lockFrame->ActiveSelf();
    // With a maximum of 20, a stored level of 18 can still show the arrow; 19 is the last level
    // and cannot.
    Show(_arrow, Cash() >= Upgrades::PriceAt(_level) && !locked && _level + 1 < _maxLevel);
}

void AmmoItem::Select()
{
    Show(_selectFrame, true);
}

void AmmoItem::Deselect()
{
    Show(_selectFrame, false);
}

void ShipItem::OnCreate()
{
    _menu = Ref<AmmoMenu>(Owner().GetComponentInParent<AmmoMenu>().Get());
    _btn = GetComponent<Engine::Button>();
    if (_btn)
        _btn->onClick.Subscribe(this, [this] {
            // The choice is stored even for a ship not yet owned, so that it can be viewed;
            // OnDisable takes such a choice back.
            UserData::SetSelectedShip(_index);
            if (_menu)
                _menu->UpdateDataShip(_index, false);
        });
    UpdateData();
}

void ShipItem::OnEnable()
{
    if (auto updates = UpdateManager::Instance())
        updates->Register(this, UpdateType::Update);
    UpdateData();
}

void ShipItem::OnDisable()
{
    // Leaving the list with an unowned ship selected would hand that ship to the battle, so the
    // selection falls back to the starting ship.
    if (!AmmoMenu::Owned(UserData::GetSelectedShip()))
    {
        UserData::SetSelectedShip(FirstShip);
        if (_menu)
            _menu->UpdateDataShip(FirstShip, false);
    }
    if (auto updates = UpdateManager::Instance())
        updates->Unregister(this);
}

void ShipItem::UpdateData()
{
    const bool owned = AmmoMenu::Owned(_index);
    if (owned)
    {
        Show(_lockFrame, false);
        // Hidden here because OnUpdate touches the notice only while the row is locked.
        Show(_notify, false);
    }
    else
        Show(_lockFrame, true);
    Show(_icon, owned);
    ShowOwner(_levelLbl, owned);
    ShowOwner(_progressbar, owned);
    _level = UserData::GetUpgradeLevel(_index);
    ShowLevel(_levelLbl, _progressbar, _menu, _level, _maxLevel);
    Show(_selectFrame, UserData::GetSelectedShip() == _index);
}

void ShipItem::OnUpdate()
{
    const bool locked = _lockFrame && _lockFrame->ActiveSelf();
    // The cost sits in the row of the level being bought, hence _level + 1. Past the table there
    // is no row, and the arrow stays off whatever the cash.
    const ShipInfo* next = _menu ? _menu->RowOf(_index, _level + 1) : nullptr;
    Show(_arrow, next && Cash() >= next->Cost && _level + 1 < _maxLevel && !locked);
    if (locked && _notify && _menu)
        Show(_notify, _menu->CheckForNotification(_index));
    // Takes every bought ship back, for trying the unlocks again: a development key only.
    if (Engine::Application::IsDevelopmentBuild() && Engine::Input::GetKeyDown(Engine::KeyCode::S))
        for (int id = 5; id <= LastShip; ++id)
            UserData::SetObjectStatus(id, 0);
}
}
