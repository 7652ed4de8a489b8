// The upgrade screen's torpedo tab, pressed through the pointer: paid levels, the one video level
// after each, the cap, the first-upgrade tutorial and the padlocked special torpedoes.
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/meta/upgrades/AmmoMenu.h"
#include "game/profile/MissionCounters.h"
#include "tests/game/upgrades_fixture.h"

using namespace Korvane;

namespace
{
// Puts levels, coins and stages into UserData, opens the torpedo tab, sends text commands to the
// driver and compares the menu's labels and buttons with the saved profile and the mission
// counters in Preferences, where a key never written reads 0. Tapping an Ammo item moves _idx, and
// the detail panel's buttons then act on that item. Stored levels start at 0 and are shown one
// higher. The prices checked fit 500 + 25 per stored level, the damage 500 + 50 per stored level.
int Counter(std::string_view key)
{
    return Engine::Preferences::GetInt(std::string(key), 0);
}

// A null reference counts as hidden. ActiveSelf reads the button object's own flag, not that of
// its parents.
bool Shown(const Ref<Engine::Button>& button)
{
    return button && button->Owner().ActiveSelf();
}

// Matches by substring in the event's dumped JSON, so an event counts once however often the name
// occurs in it, and "Times_1" would also match "Times_10".
int Events(const nlohmann::json& events, const std::string& name)
{
    int found = 0;
    for (auto& event : events.value("events", nlohmann::json::array()))
        if (event.dump().find(name) != std::string::npos)
            ++found;
    return found;
}

TEST_F(UpgradeGame, APaidLevelRaisesDamageAndOpensOneVideoLevel)
{
    // Cleared first, so that finding it true after the purchase proves the paid level set it.
    UserData::I()->CanUpgradeVideo = false;
    UserData::I()->SetCash(1000);
    // The guided torpedo starts at 1, so its video level below must end at 2.
    UserData::SetUpgradeLevel(3, 1);
    auto* menu = Open<AmmoMenu>("AmmoMenu", 6);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->_dmgLabel->Text(), "500");
    EXPECT_EQ(menu->_newDmgLabel->Text(), "550");
    ASSERT_TRUE(Shown(menu->_upgradeBtn));

    Run("tap AmmoMenu/Detail/Buttons/UpgradeBtn");
    Run("wait 1");
    EXPECT_EQ(UserData::GetUpgradeLevel(0), 1);
    EXPECT_EQ(UserData::I()->Cash(), 500);
    EXPECT_TRUE(UserData::I()->CanUpgradeVideo);
    EXPECT_EQ(menu->_levelLbl->Text(), "Lv 2");
    EXPECT_EQ(menu->_dmgLabel->Text(), "550");
    EXPECT_EQ(menu->_newDmgLabel->Text(), "600");
    EXPECT_EQ(Counter(MissionCounters::AmmoUpgraded), 0) << "paid levels here raise no mission counter";

    // 500 coins left and the next level costs 525: the video level is offered instead.
    EXPECT_FALSE(Shown(menu->_upgradeBtn));
    ASSERT_TRUE(Shown(menu->_upgradeVideoBtn));
    Run("ads fail");
    Run("tap UpgradeVideoBtn");
    Run("wait 1");
    // The failed video must not use up the offer either: torpedo 3 still shows the video button
    // after this.
    EXPECT_EQ(UserData::GetUpgradeLevel(0), 1);

    // The guided torpedo's video level reports as the guided kind.
    Run("tap Ammo3/Button");
    EXPECT_EQ(menu->_idx, 3);
    ASSERT_TRUE(Shown(menu->_upgradeVideoBtn));
    Run("ads reward");
    Run("tap UpgradeVideoBtn");
    Run("wait 3");
    EXPECT_EQ(UserData::GetUpgradeLevel(3), 2);
    EXPECT_EQ(UserData::I()->Cash(), 500);
    EXPECT_FALSE(UserData::I()->CanUpgradeVideo);
    // The paid level left this counter at 0, so the 1 comes from the video level alone.
    EXPECT_EQ(Counter(MissionCounters::AmmoUpgraded), 1);
    for (auto key : MissionCounters::GuidedUpgraded)
        EXPECT_EQ(Counter(key), 1) << key;
    EXPECT_EQ(UserData::I()->Counter(&UserData::SaveData::GA_HOME_Guided), 1);
    auto events = Run("events");
    EXPECT_EQ(Events(events, "RewardButton:Clicked:Home_Guided torpedo:Times_1"), 1) << events.dump();
    // The screen was opened with stage index 6, which the event reports as Stage_7.
    EXPECT_EQ(Events(events, "RewardButton:Clicked:Home_Guided torpedo:Stage_7"), 1);
    // Used up: greyed until the next paid level.
    EXPECT_FALSE(Shown(menu->_upgradeVideoBtn));
    EXPECT_TRUE(menu->_upgradeBtn2->ActiveSelf());
}

TEST_F(UpgradeGame, TheTorpedoTabStopsAtItsCap)
{
    // Stored level 18 is one below the cap of 19 and costs 500 + 18 * 25 = 950.
    UserData::SetUpgradeLevel(1, 18);
    UserData::I()->SetCash(5000);
    auto* menu = Open<AmmoMenu>("AmmoMenu", 6);
    ASSERT_TRUE(menu);
    Run("tap Ammo1/Button");
    ASSERT_TRUE(Shown(menu->_upgradeBtn));
    EXPECT_EQ(menu->_costLbl->Text(), "950");
    Run("tap AmmoMenu/Detail/Buttons/UpgradeBtn");
    Run("wait 1");
    EXPECT_EQ(UserData::GetUpgradeLevel(1), 19);
    EXPECT_EQ(menu->_levelLbl->Text(), "Lv 20");
    // 5000 - 950 leaves 4050 coins, so it is the cap and not an empty purse that hides the paid
    // button.
    EXPECT_FALSE(Shown(menu->_upgradeBtn));
    EXPECT_FALSE(Shown(menu->_upgradeVideoBtn));
    EXPECT_TRUE(menu->_upgradeBtn2->ActiveSelf());
    EXPECT_EQ(menu->_dmgLabel->Text(), "1450");
    EXPECT_EQ(menu->_newDmgLabel->Text(), "1450");
    Run("tap AmmoMenu/Detail/Buttons/UpgradeBtn2");
    EXPECT_EQ(UserData::GetUpgradeLevel(1), 19);

    // A level bought past the cap on the home panel shows as a full bar.
    UserData::SetUpgradeLevel(2, 25);
    Run("tap Ammo2/Button");
    EXPECT_FLOAT_EQ(menu->_levelBar->Value(), 1.0f);
    EXPECT_EQ(menu->_levelLbl->Text(), "Lv 26");
    EXPECT_TRUE(menu->_upgradeBtn2->ActiveSelf());
}

TEST_F(UpgradeGame, TheFirstUpgradeOfTheTutorialIsFreeAndPointsHome)
{
    // Must be set before the menu opens: opening it already moves the step from 1 to 2.
    UserData::SetTutorialAmmo(1);
    UserData::I()->SetCash(0);
    UserData::I()->CanUpgradeVideo = false;
    auto* menu = Open<AmmoMenu>("AmmoMenu", 6);
    ASSERT_TRUE(menu);
    EXPECT_EQ(UserData::GetTutorialAmmo(), 2);
    ASSERT_TRUE(menu->_tutorial->ActiveSelf());
    EXPECT_EQ(menu->_costLbl->Text(), "FREE");
    ASSERT_TRUE(Shown(menu->_upgradeBtn));
    Run("tap AmmoMenu/Detail/Buttons/UpgradeBtn");
    EXPECT_EQ(UserData::GetUpgradeLevel(0), 1);
    EXPECT_EQ(UserData::I()->Cash(), 0);
    // Unlike the free level on the home screen, this one does open the video level.
    EXPECT_TRUE(UserData::I()->CanUpgradeVideo);
    EXPECT_FALSE(menu->_tutorial->ActiveSelf());
    EXPECT_TRUE(menu->_tutorial2->ActiveSelf());
}

TEST_F(UpgradeGame, SpecialTorpedoesStayLockedBeforeTheFifthStage)
{
    // The tab opens on the highest stage reached; the items look at the current one.
    UserData::I()->SetCash(5000);
    // The fixture's Open gives both stage values the same number. This case needs them apart, 8
    // reached and 3 current, so the steps are written out here.
    CloseEveryView();
    UserData::I()->SetLevelMax(8);
    UserData::I()->SetLevelIndex(3);
    UIManager::I()->Open("AmmoMenu");
    Run("wait 0.5");
    BaseUIView* view = nullptr;
    ASSERT_TRUE(UIManager::I()->IsSpecificViewShown("AmmoMenu", view));
    auto* menu = dynamic_cast<AmmoMenu*>(view);
    for (auto& item : menu->_ammo)
    {
        // Only item 0 is free of the padlock, and only it shows a level.
        EXPECT_EQ(item->_lockFrame->ActiveSelf(), item->_index > 0) << item->_index;
        EXPECT_EQ(item->_levelLbl->Owner().ActiveSelf(), item->_index == 0) << item->_index;
    }
    Run("tap Ammo2/Button");
    EXPECT_EQ(menu->_idx, 0) << "a locked item takes no press";
    Run("wait 0.1");
    EXPECT_FALSE(menu->_ammo[2]->_arrow->ActiveSelf());
    EXPECT_TRUE(menu->_ammo[0]->_arrow->ActiveSelf());
}
}
