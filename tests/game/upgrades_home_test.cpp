// The home screen's quick upgrades, pressed through the pointer: the free first level, a paid
// level, the one video level after it, the top of the panel and the special torpedoes' padlocks.
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIManager.h"
#include "game/meta/HomeMenu.h"
#include "game/meta/upgrades/AmmoUpgradeItem.h"
#include "game/profile/MissionCounters.h"
#include "game/profile/UserData.h"
#include "tests/game/fresh_game.h"
#include "tools/playtest/driver/Driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <unistd.h>

using namespace Korvane;

namespace
{
// Sets up coins and levels, taps the quick upgrade buttons on the home screen and checks the
// item's look, the saved profile and the mission counters after each press. One button per item
// serves both ways of upgrading: it takes coins while they suffice and otherwise plays the video
// if CanUpgradeVideo is set. That flag is shared by the items, so a level paid on one offers the
// video on others too. Item looks the panel up in the open HomeMenu, so it needs the screen to be
// shown first. The prices checked fit 500 + 25 per stored level.
class HomeUpgrades : public Testing::FreshGame
{
protected:
    // Home opened afresh at the given highest level.
    void OpenHome(int levelMax)
    {
        CloseEveryView();
        Run("wait 0.1");
        // Both stage values are written while no view is open, so the home screen is built with
        // them already in place.
        UserData::I()->SetLevelMax(levelMax);
        UserData::I()->SetLevelIndex(levelMax);
        UIManager::I()->Open("HomeMenu");
        Run("wait 0.5");
    }
    // Matches on the item's Type, so the order of the items in the panel does not matter.
    static AmmoUpgradeItem& Item(int type)
    {
        BaseUIView* view = nullptr;
        UIManager::I()->IsSpecificViewShown("HomeMenu", view);
        auto* home = dynamic_cast<HomeMenu*>(view);
        EXPECT_TRUE(home);
        for (auto& item : home->UpgradeGroup->GetComponentsInChildren<AmmoUpgradeItem>(true))
            if (item->Type == type)
                return *item;
        // The function returns a reference and has no empty value to give back, so a missing item
        // ends the test with an exception.
        throw std::runtime_error("no quick upgrade of that kind");
    }
    static int Counter(std::string_view key) { return Engine::Preferences::GetInt(std::string(key), 0); }
};

TEST_F(HomeUpgrades, TheFirstLevelIsFreeWhenItsLabelSaysSoEvenWithThePointerGone)
{
    OpenHome(1);
    // Enough for a paid level, so a wrongly charged press would show as 1500 instead of 2000.
    UserData::I()->SetCash(2000);
    UserData::I()->CanUpgradeVideo = false;
    auto& item = Item(0);
    ASSERT_EQ(item.CostLbl->Text(), "FREE");
    ASSERT_TRUE(item.Tutorial->ActiveSelf());
    // Hides the tutorial pointer by hand: the level must stay free because the label says so, not
    // because the pointer is visible.
    item.Tutorial->SetActive(false);
    Run("tap UpgradeNormal/Unlocked/UpgrageBtn");
    EXPECT_EQ(UserData::GetUpgradeLevel(0), 1);
    EXPECT_EQ(UserData::I()->Cash(), 2000);
    EXPECT_FALSE(UserData::I()->CanUpgradeVideo) << "a free level opens no video level";
    EXPECT_EQ(item.CostLbl->Text(), "525");
    EXPECT_EQ(item.LevelLbl->Text(), "LEVEL 2");
}

TEST_F(HomeUpgrades, APaidLevelOpensOneVideoLevelThatGivesTheCoinBackAndReports)
{
    UserData::SetUpgradeLevel(2, 3);
    OpenHome(6);
    UserData::I()->CanUpgradeVideo = false;
    // 600 - 575 leaves 25 coins, too few for another level of either torpedo, so both items must
    // turn to the video.
    UserData::I()->SetCash(600);
    auto& homing = Item(2);
    auto& guided = Item(3);
    EXPECT_TRUE(homing.Unlock[0]->ActiveSelf()) << "open from the fifth stage";
    EXPECT_FALSE(homing.Lock[0]->ActiveSelf());
    EXPECT_FALSE(homing.VideoGroup->ActiveSelf());
    ASSERT_EQ(homing.CostLbl->Text(), "575");

    Run("tap UpgradeHoming/Unlocked/UpgrageBtn");
    EXPECT_EQ(UserData::GetUpgradeLevel(2), 4);
    EXPECT_EQ(UserData::I()->Cash(), 25);
    EXPECT_TRUE(UserData::I()->CanUpgradeVideo);
    EXPECT_EQ(Counter(MissionCounters::AmmoUpgraded), 1);
    for (auto key : MissionCounters::HomingUpgraded)
        EXPECT_EQ(Counter(key), 1) << key;
    EXPECT_EQ(UserData::I()->Counter(&UserData::SaveData::GA_HOME_Homing), 0) << "paid levels send no design event";
    EXPECT_TRUE(homing.VideoGroup->ActiveSelf());
    // The guided torpedo was not upgraded, yet it offers the video as well.
    EXPECT_TRUE(guided.VideoGroup->ActiveSelf());

    // A video that fails changes nothing.
    Run("ads fail");
    Run("tap UpgradeHoming/Unlocked/UpgrageBtn");
    Run("wait 1");
    EXPECT_EQ(UserData::GetUpgradeLevel(2), 4);
    EXPECT_TRUE(UserData::I()->CanUpgradeVideo);

    // Taken just before the rewarded video, so the check below sees only what that video adds.
    const int earned = Counter(MissionCounters::CoinEarned[0]);
    Run("ads reward");
    Run("tap UpgradeHoming/Unlocked/UpgrageBtn");
    Run("wait 3");
    EXPECT_EQ(UserData::GetUpgradeLevel(2), 5);
    // The balance ends where it began while the earned counter moves by one: the reward brings in
    // coins and the level spends them again.
    EXPECT_EQ(UserData::I()->Cash(), 25);
    EXPECT_FALSE(UserData::I()->CanUpgradeVideo);
    EXPECT_EQ(Counter(MissionCounters::CoinEarned[0]), earned + 1);
    EXPECT_EQ(Counter(MissionCounters::AmmoUpgraded), 2);
    for (auto key : MissionCounters::HomingUpgraded)
        EXPECT_EQ(Counter(key), 2) << key;
    EXPECT_EQ(UserData::I()->Counter(&UserData::SaveData::GA_HOME_Homing), 1);
    // The video level is used up: every item that cannot be paid shows the greyed coin look.
    for (auto* item : {&homing, &guided})
    {
        EXPECT_FALSE(item->VideoGroup->ActiveSelf());
        EXPECT_TRUE(item->CoinGroup->ActiveSelf());
        // Compares with the item's own Deactive sprite, so the test does not depend on which
        // picture that is.
        EXPECT_EQ(item->ButtonImg->Sprite(), item->Deactive);
    }
    // Without coins and without the video level a press does nothing.
    Run("tap UpgradeHoming/Unlocked/UpgrageBtn");
    EXPECT_EQ(UserData::GetUpgradeLevel(2), 5);
}

TEST_F(HomeUpgrades, ThePanelGoesOnToLevelTwentyNine)
{
    // Two levels below the top of this panel, which lies beyond the torpedo tab's cap of 19.
    // Stored 27 costs 500 + 27 * 25 = 1175, and stored 28 costs 1200.
    UserData::SetUpgradeLevel(1, 27);
    OpenHome(6);
    UserData::I()->SetCash(5000);
    auto& triple = Item(1);
    EXPECT_EQ(triple.LevelLbl->Text(), "LEVEL 28");
    Run("tap UpgradeTriple/Unlocked/UpgrageBtn");
    EXPECT_EQ(triple.LevelLbl->Text(), "LEVEL 29");
    EXPECT_EQ(triple.CostLbl->Text(), "1200");
    Run("tap UpgradeTriple/Unlocked/UpgrageBtn");
    EXPECT_EQ(UserData::GetUpgradeLevel(1), 29);
    // At stored level 29 the label changes to MAX LEVEL instead of counting on to 30, and the
    // button goes away.
    EXPECT_EQ(triple.LevelLbl->Text(), "MAX LEVEL");
    EXPECT_FALSE(triple.UpgrageBtn->Owner().ActiveSelf());
    EXPECT_EQ(UserData::I()->Cash(), 5000 - 1175 - 1200);
}

TEST_F(HomeUpgrades, SpecialTorpedoesStayPadlockedUpToTheFourthStage)
{
    // Stage indexes start at 0: index 4 is the stage shown as 5, and the padlock's "Stage 6" is
    // index 5.
    OpenHome(4);
    for (int type = 1; type < 4; ++type)
    {
        EXPECT_FALSE(Item(type).Unlock[0]->ActiveSelf()) << type;
        EXPECT_TRUE(Item(type).Lock[0]->ActiveSelf()) << type;
        // The Play button reads STAGE 5 here; the padlock names the stage at which the item opens.
        auto* opens = Item(type).Lock[0]->Find("OpensAt");
        ASSERT_TRUE(opens) << type;
        EXPECT_EQ(opens->GetComponent<Engine::Label>()->Text(), "Stage 6") << type;
    }
    // Looks at the parents too, so the group around the standard torpedo's button must be active
    // as well.
    EXPECT_TRUE(Item(0).UpgrageBtn->Owner().ActiveInHierarchy());

    // One index further, all three special torpedoes open together.
    OpenHome(5);
    for (int type = 1; type < 4; ++type)
    {
        EXPECT_TRUE(Item(type).Unlock[0]->ActiveSelf()) << type;
        EXPECT_FALSE(Item(type).Lock[0]->ActiveSelf()) << type;
    }
}
}

namespace
{
TEST_F(HomeUpgrades, TheNextStageHitsHarderAfterQuickUpgrades)
{
    // Wins the first stage for real, so the home screen is reached through the win menu and not
    // opened by the test.
    Run("autoplay");
    Run("wait 1");
    Run("tap WinMenu/HomeButton");
    Run("wait 4");
    UserData::I()->SetCash(1000);
    Run("tap UpgradeNormal/Unlocked/UpgrageBtn"); // free
    Run("tap UpgradeNormal/Unlocked/UpgrageBtn"); // 525 coins
    ASSERT_EQ(UserData::GetUpgradeLevel(0), 2);
    EXPECT_EQ(UserData::I()->Cash(), 475);

    Run("tap PlayButton");
    Run("wait 5");
    Run("tap NormalButton");
    Run("wait 1");
    // Every hit of a standard torpedo now deals 600, or twice that on a critical hit.
    std::vector<int> hits;
    // The counter only grows and already holds the first stage's damage, so the hits are taken as
    // differences from this starting value.
    int dealt = Counter(MissionCounters::DamageDealt);
    auto listener = UserData::OnMissionDataChange.Subscribe([&](const std::string& key) {
        // The event is raised for other mission keys too, and those must not be recorded as hits.
        if (key != MissionCounters::DamageDealt)
            return;
        const int now = Counter(MissionCounters::DamageDealt);
        hits.push_back(now - dealt);
        dealt = now;
    });
    auto answer = driver->Execute("autoplay");
    // The listener holds references to hits and dealt, so it has to go before these locals do.
    UserData::OnMissionDataChange.Unsubscribe(listener);
    EXPECT_EQ(answer.value("result", ""), "win") << answer.dump();
    // Without this check an empty list would let the loop below pass without testing a single hit.
    ASSERT_FALSE(hits.empty());
    // Two levels on top of the base give 500 + 2 * 50 = 600.
    for (int hit : hits)
        EXPECT_TRUE(hit == 600 || hit == 1200) << hit;
}
}
