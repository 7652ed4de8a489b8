// The upgrade screen's ship tab, pressed through the pointer: unlocks by gems and by videos, the
// list order, paid ship levels and the cap, the selection, and the next stage sailing the ship.
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/combat/screens/GameplayMenu.h"
#include "game/meta/upgrades/AmmoMenu.h"
#include "tests/game/upgrades_fixture.h"

using namespace Korvane;

namespace
{
bool Shown(const Ref<Engine::Button>& button)
{
    return button && button->Owner().ActiveSelf();
}

std::vector<int> ListOrder(AmmoMenu& menu)
{
    std::vector<std::pair<int, int>> places;
    for (int slot = 0; slot < 4; ++slot)
        places.push_back({menu._shipItem[slot]->SiblingIndex(), slot + 4});
    std::sort(places.begin(), places.end());
    std::vector<int> ids;
    for (auto& place : places)
        ids.push_back(place.second);
    return ids;
}

TEST_F(UpgradeGame, ShipsUnlockWithGemsOrVideosAndMoveUpTheList)
{
    UserData::I()->SetGem(200);
    auto* menu = Open<AmmoMenu>("AmmoMenu", 6);
    ASSERT_TRUE(menu);
    Run("tap TabB");
    EXPECT_EQ(menu->_idx, 4);
    EXPECT_FALSE(Shown(menu->_gemBtn)) << "the first ship is owned";

    // Ship 7 has no video unlock; 200 gems do not reach its price.
    Run("tap Ship7/Button");
    EXPECT_EQ(menu->_idx, 7);
    EXPECT_FALSE(Shown(menu->_videoBtn));
    EXPECT_FALSE(Shown(menu->_gemBtn));
    EXPECT_TRUE(menu->_gemBtn2->ActiveSelf());
    EXPECT_EQ(menu->_gemLbl[0]->Text(), "300");

    // Ship 6 by five videos; the counter fills one by one, a failed video counts nothing.
    Run("tap Ship6/Button");
    ASSERT_TRUE(Shown(menu->_videoBtn));
    EXPECT_EQ(menu->_videoCountLbl->Text(), "0/5");
    Run("ads fail");
    Run("tap VideoBtn");
    Run("wait 1");
    EXPECT_EQ(menu->_videoCountLbl->Text(), "0/5");
    Run("ads reward");
    for (int watched = 1; watched <= 5; ++watched)
    {
        Run("tap VideoBtn");
        Run("wait 3");
        if (watched < 5)
        {
            EXPECT_EQ(menu->_videoCountLbl->Text(), std::to_string(watched) + "/5");
        }
    }
    EXPECT_EQ(UserData::GetObjectStatus(6), 1);
    EXPECT_TRUE(menu->_shipPopup->ActiveSelf());
    EXPECT_TRUE(menu->_shipIcon[2]->ActiveSelf());
    EXPECT_FALSE(menu->_shipIcon[1]->ActiveSelf());
    EXPECT_EQ(ListOrder(*menu), (std::vector<int>{4, 6, 5, 7}));
    Run("tap ShipPopupBtn");
    EXPECT_FALSE(menu->_shipPopup->ActiveSelf());

    // Ship 5 by gems.
    Run("tap Ship5/Button");
    ASSERT_TRUE(Shown(menu->_gemBtn));
    Run("tap GemBtn");
    EXPECT_EQ(UserData::I()->Gem(), 140);
    EXPECT_EQ(UserData::GetObjectStatus(5), 1);
    EXPECT_TRUE(menu->_shipIcon[1]->ActiveSelf());
    EXPECT_EQ(ListOrder(*menu), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_FALSE(Shown(menu->_gemBtn));
    EXPECT_FALSE(Shown(menu->_videoBtn));
}

// The S key takes every bought ship back, for trying the unlocks again, in the development build only.
TEST_F(UpgradeGame, TheSKeyTakesBoughtShipsAwayInTheDevelopmentBuildOnly)
{
    const int kept = Engine::Application::IsDevelopmentBuild() ? 0 : 1;
    UserData::SetObjectStatus(5, 1);
    UserData::SetObjectStatus(7, 1);
    auto* menu = Open<AmmoMenu>("AmmoMenu", 6);
    ASSERT_TRUE(menu);
    Run("tap TabB");
    Run("key S down");
    Run("wait 0.2");
    Run("key S up");
    EXPECT_EQ(UserData::GetObjectStatus(5), kept);
    EXPECT_EQ(UserData::GetObjectStatus(7), kept);
}

TEST_F(UpgradeGame, ALockedShipIsSelectedOnlyWhileTheListIsShown)
{
    auto* menu = Open<AmmoMenu>("AmmoMenu", 6);
    ASSERT_TRUE(menu);
    Run("tap TabB");
    Run("tap Ship7/Button");
    EXPECT_EQ(UserData::GetSelectedShip(), 7);
    Run("tap TabA");
    EXPECT_EQ(UserData::GetSelectedShip(), 4);
}

TEST_F(UpgradeGame, ShipLevelsFollowTheTableUpToTheCapAndTheNextStageSailsThem)
{
    // The first stage won, as a player comes to the upgrade screen.
    Run("autoplay");
    Run("wait 1");
    Run("tap WinMenu/HomeButton");
    Run("wait 4");
    UserData::SetUpgradeLevel(5, 37);
    UserData::I()->SetCash(10000);
    UserData::I()->SetGem(60);
    UserData::I()->CanUpgradeVideo = false;
    auto* menu = Open<AmmoMenu>("AmmoMenu", 6);
    ASSERT_TRUE(menu);
    Run("tap TabB");
    Run("tap Ship5/Button");
    Run("tap GemBtn");
    Run("tap ShipPopupBtn");
    ASSERT_EQ(UserData::GetObjectStatus(5), 1);
    ASSERT_EQ(UserData::GetSelectedShip(), 5);
    ASSERT_EQ(menu->_idx, 5);
    const auto& rows = menu->_shipInfo[1].Data;
    EXPECT_EQ(UserData::GetHP(), rows[37].HP);
    EXPECT_EQ(menu->_costLbl->Text(), std::to_string(rows[38].Cost));
    ASSERT_TRUE(Shown(menu->_upgradeBtn));

    Run("tap AmmoMenu/Detail/Buttons/UpgradeBtn");
    Run("wait 1");
    EXPECT_EQ(UserData::GetUpgradeLevel(5), 38);
    EXPECT_EQ(UserData::I()->Cash(), 10000 - rows[38].Cost);
    EXPECT_TRUE(UserData::I()->CanUpgradeVideo);
    EXPECT_EQ(menu->_newHpLbl->Text(), std::to_string(rows[39].HP));

    // The video level, then the cap at level 39 (shown as 40).
    UserData::I()->SetCash(0);
    menu->UpdateDataShip(5, false);
    ASSERT_TRUE(Shown(menu->_upgradeVideoBtn));
    Run("ads reward");
    Run("tap UpgradeVideoBtn");
    Run("wait 3");
    EXPECT_EQ(UserData::GetUpgradeLevel(5), 39);
    EXPECT_FALSE(UserData::I()->CanUpgradeVideo);
    EXPECT_EQ(menu->_levelLbl->Text(), "Lv 40");
    EXPECT_TRUE(menu->_upgradeBtn2->ActiveSelf());
    EXPECT_FALSE(Shown(menu->_upgradeBtn));
    EXPECT_EQ(menu->_hpLbl->Text(), std::to_string(rows[39].HP));
    EXPECT_EQ(menu->_newHpLbl->Text(), menu->_hpLbl->Text());
    EXPECT_EQ(menu->_newReloadLbl->Text(), menu->_reloadLbl->Text());
    EXPECT_EQ(UserData::GetHP(), rows[39].HP);
    EXPECT_FLOAT_EQ(UserData::GetReloadRate(), rows[39].ReloadSpeed);

    // The next stage sails the ship with that hull; the upgrade screen and its table go first.
    const int hull = rows[39].HP;
    Open<BaseUIView>("HomeMenu", 2);
    Run("tap PlayButton");
    Run("wait 5");
    ASSERT_TRUE(UIManager::I()->IsSpecificViewShown("LoadoutMenu"));
    Run("tap NormalButton");
    Run("wait 1");
    BaseUIView* view = nullptr;
    ASSERT_TRUE(UIManager::I()->IsSpecificViewShown("GameplayMenu", view));
    auto* battle = dynamic_cast<GameplayMenu*>(view);
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->MaxHP(), hull);
}
}
