// The upgrade screen, opened from the navigation bar's ammo tab. Its first tab raises each
// torpedo kind's upgrade level (and so its damage) with coins, or once after each paid level with
// a rewarded video; its second tab lists the player's ships, unlocks them with gems or videos and
// raises each owned ship's level through its table of price, hull points and reload speed. The
// ship shown becomes the one the battle uses.
#pragma once

#include "framework/ui/BaseUIView.h"
#include "game/Prelude.h"
#include "game/meta/upgrades/UpgradeItems.h"
#include "game/profile/UpdateManager.h"

#include <functional>
#include <vector>

namespace Engine
{
class Button;
class Label;
class ParticleSystem;
class Slider;
}

namespace Korvane
{

struct ShipUpgradeInfo
{
    int Gem = 0;
    int Ads = 0;
};

struct ShipInfo
{
    int Cost = 0;
    int HP = 1000;
    float ReloadSpeed = 2.0f;
};

struct Ship
{
    std::vector<ShipInfo> Data;
};

class AmmoMenu : public BaseUIView
{
public:
    // Set by the template.
    std::vector<Ref<SceneObject>> _newUI;
    int _maxLevel = 20;
    int _maxLevelShip = 40;
    std::vector<Ref<SceneObject>> _nameLabel, _icon;
    Ref<Engine::Label> _dmgLabel, _newDmgLabel, _levelLbl;
    Ref<Engine::Slider> _levelBar, _dmgBar, _rateBar, _dmgBarSub, _rateBarSub;
    Ref<Engine::Button> _tabA, _tabB, _upgradeBtn, _upgradeVideoBtn;
    Ref<SceneObject> _upgradeBtn2;
    Ref<Engine::Label> _costLbl, _costLbl2;
    Ref<SceneObject> _groupA, _groupB, _menuA, _menuB;
    Ref<Engine::ParticleSystem> _fx;
    Ref<SceneObject> _UpgradeNotification;
    Ref<SceneObject> _tutorial, _tutorial2;
    // How a copy of an upgrade notice is made.
    Template _notificationBuild;

    // The ship tab.
    std::vector<ShipUpgradeInfo> _shipUpgradeData;
    std::vector<Ship> _shipInfo;
    Ref<Engine::Label> _hpLbl, _newHpLbl, _reloadLbl, _newReloadLbl;
    Ref<Engine::Slider> _hpBar, _reloadBar, _hpBarSub, _reloadBarSub;
    Ref<Engine::Button> _gemBtn;
    Ref<SceneObject> _gemBtn2;
    std::vector<Ref<Engine::Label>> _gemLbl;
    Ref<Engine::Button> _videoBtn;
    Ref<Engine::Label> _videoCountLbl;
    Ref<SceneObject> _shipUpgradeNotification;
    Ref<SceneObject> _shipPopup;
    Ref<Engine::Button> _shipPopupBtn;
    std::vector<Ref<SceneObject>> _shipIcon;
    // The list entries by ship id - 4; their order among their siblings is the list order.
    std::vector<Ref<SceneObject>> _shipItem;
    // Told the index shown, so the 3D model of the torpedo or ship can follow.
    std::function<void(int)> _onShown;
    // The label texts in the player's language; "{0}" stands for the number.
    std::string _levelFormat = "Lv {0}", _freeText = "FREE";

    // Found when created.
    std::vector<Ref<AmmoItem>> _ammo;
    std::vector<Ref<ShipItem>> _ship;
    int _idx = 0;

    void UpdateData(int idx, bool anim);
    int CalculateCost() const;
    void Upgrade();
    static void ReportLog(int Type);

    void UpdateDataShip(int idx, bool anim);
    const ShipInfo* CalculateCostShip(int level);
    void UpdateShipDisplayOrder();
    bool CheckForNotification(int idx) const;
    bool IsShipTab() const;

    void OnUpgrade();
    void OnUpgradeVideo();
    void OnTabA();
    void OnTabB();
    void OnGemUnlock();
    void OnVideoUnlock();

    std::string LevelText(int level) const;
    // The table row of ship `id` at `level`, or null past the table.
    const ShipInfo* RowOf(int id, int level) const;
    static bool Owned(int id);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayEffect();
    void Notify(const Ref<SceneObject>& pattern);
    void ShowUnlockedPopup();
    void RefreshShips();
};
}
