// The win, lose and home screens and the coin flight, driven through the real game: the screens
// open through the view manager and their buttons take the real pointer.
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIManager.h"
#include "game/meta/CoinFx.h"
#include "game/meta/HomeMenu.h"
#include "game/meta/LoseMenu.h"
#include "game/meta/ProfileLabels.h"
#include "game/meta/WinMenu.h"
#include "game/profile/AdsController.h"
#include "game/profile/MainManager.h"
#include "game/profile/MissionCounters.h"
#include "game/profile/UserData.h"
#include "sdk/AdsMediation.h"
#include "tools/playtest/driver/Driver.h"
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

using namespace Korvane;

namespace
{
// Runs a real game without a window on a temporary save folder and checks what the meta screens
// pay, show and store. A test sets the progress, opens a screen through the view manager, sends
// taps and waits as text commands to the driver, and reads the result from the view or the
// profile. Opening the win or lose screen already applies the result of the stage, so later
// buttons deal with the payment and the way out. A restart is driver.reset() followed by Start():
// the folder stays, so the new game loads what the old one saved.
class MetaScreens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test name and the process id keep tests that run side by side from sharing a save.
        folder = std::filesystem::temp_directory_path() /
                 ("meta_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid()));
        // A run that was broken off may have left a folder of the same name, and its save would
        // not be a first launch.
        std::filesystem::remove_all(folder);
        Start();
        // A new save asks for acceptance first; restarts on the same folder do not tap this again.
        Run("tap AcceptButton");
        Run("wait 3");
    }
    void TearDown() override
    {
        // The game is shut down before its folder goes, so it cannot write into it afterwards.
        driver.reset();
        std::filesystem::remove_all(folder);
    }
    // Leaves the folder as it is. Callers reset the driver first, because make_unique builds the
    // new game before the assignment would release the old one.
    void Start(const std::string& language = "en")
    {
        Host::HeadlessOptions options;
        options.dataFolder = folder.string();
        options.language = language;
        driver = std::make_unique<Playtest::Driver>(options);
        Run("wait 1");
    }
    nlohmann::json Run(const std::string& line)
    {
        auto answer = driver->Execute(line);
        // An answer without an "ok" field counts as failed. The expectation does not stop the
        // test, so the lines after a failed command still run.
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
        return answer;
    }
    UserData& User() { return *UserData::I(); }
    // Both numbers count from zero. The highest level is written first, so that on the way up the
    // current one is not ahead of it between the two calls.
    void SetLevel(int index, int max)
    {
        User().SetLevelMax(max);
        User().SetLevelIndex(index);
    }
    // The short wait lets some frames pass, so the view has started before its fields are read.
    template <class T>
    T* Open(const char* identifier)
    {
        auto* view = UIManager::I()->Open<T>(identifier);
        Run("wait 0.1");
        return view;
    }

    std::filesystem::path folder;
    std::unique_ptr<Playtest::Driver> driver;
};

TEST_F(MetaScreens, EveryPaymentCreditsItsWholeAmountOnce)
{
    auto coins = CoinFx::Instance();
    ASSERT_TRUE(coins);
    // The coins fly from the root canvas to itself: the path does not matter here, only the
    // amounts.
    auto& from = UIManager::I()->RootCanvas().Owner().transform;
    struct Case
    {
        int value;
        int earnedBySteps;
    };
    // A round sum, one with an odd rest and one of a few coins: whatever way the flight divides
    // them, the total credited must be exact.
    for (Case c : {Case{200, 200}, Case{25, 20}, Case{7, 0}})
    {
        const int cash = User().Cash();
        coins->SpawnCoins(from, c.value, from, 1);
        Run("wait 0.5");
        EXPECT_LT(User().Cash(), cash + c.value) << c.value << " is still in the air";
        Run("wait 1");
        EXPECT_EQ(User().Cash(), cash + c.value) << c.value;
        // Nothing may be left owing, or a later cut would credit it again.
        EXPECT_EQ(coins->Outstanding(), 0);
    }
    // Two payments that overlap each pay their own.
    int cash = User().Cash();
    coins->SpawnCoins(from, 100, from, 1);
    Run("wait 0.1");
    // Starts while the first payment is still flying: 100 + 55 must give 155, so the second must
    // not replace or reset the first.
    coins->SpawnCoins(from, 55, from, 1);
    Run("wait 2");
    EXPECT_EQ(User().Cash(), cash + 155);
    // Cut short: what is left is credited at once, and nothing lands twice afterwards.
    cash = User().Cash();
    coins->SpawnCoins(from, 300, from, 1);
    Run("wait 0.75");
    // Switching the object off is what cuts the flight. The balance is read with no wait in
    // between, so the rest must be credited within this very call.
    coins->Owner().SetActive(false);
    EXPECT_EQ(User().Cash(), cash + 300);
    coins->Owner().SetActive(true);
    // Switched on again with time to run, so a coin left over from the cut flight would show up as
    // extra cash.
    Run("wait 2");
    EXPECT_EQ(User().Cash(), cash + 300);
}

TEST_F(MetaScreens, AClaimRightAfterTheVideoPaysTheMultipliedRewardOnce)
{
    // At the top of the board: no climb popup over the win screen.
    UserData::SetUserRanking(1);
    SetLevel(6, 6);
    auto* win = Open<WinMenu>("WinMenu");
    ASSERT_TRUE(win);
    // 200 plus 10 for each level index: 200 + 60 = 260.
    EXPECT_EQ(win->_reward, 260);
    // The level moved on when the screen opened, before a button was pressed.
    EXPECT_EQ(User().LevelIndex(), 7);
    Run("ads reward");
    Run("tap VideoButton");
    // Step until the video has answered, then claim at once, well inside the count-up.
    for (int i = 0; i < 200 && !win->_group3->ActiveSelf(); ++i)
        Run("wait 0.02");
    // The loop gives up after 200 steps of 0.02 seconds, four seconds of game time; without the
    // answer there is nothing to claim.
    ASSERT_TRUE(win->_group3->ActiveSelf());
    // Read after the video, when the pointer has stopped: a multiple of 3 makes 780.
    const std::int64_t multiplied = 260LL * win->_routlett->Multiple;
    EXPECT_GE(win->_routlett->Multiple, 2);
    const int cash = User().Cash();
    Run("tap ClaimButton");
    Run("wait 2");
    EXPECT_EQ(User().Cash(), cash + multiplied);
    EXPECT_FALSE(win->_claimButton->Interactable());
    // Called directly, since the disabled button would swallow a tap: the handler itself must
    // refuse a second payment.
    win->OnClaim();
    Run("wait 2");
    EXPECT_EQ(User().Cash(), cash + multiplied) << "a second claim pays nothing";
}

TEST_F(MetaScreens, ThePointerSwingsAcrossTheSlotsAndThePreviewFollowsIt)
{
    // At the top of the board: no climb popup over the win screen.
    UserData::SetUserRanking(1);
    SetLevel(9, 9);
    auto* win = Open<WinMenu>("WinMenu");
    ASSERT_TRUE(win);
    // Values entered after the first slot change; 2 is also where it starts.
    std::set<int> seen;
    bool moved = false;
    bool highlighted = false;
    // 150 steps of 0.02 seconds are three seconds of swinging, looked at often enough to catch
    // each slot.
    for (int i = 0; i < 150; ++i)
    {
        Run("wait 0.02");
        // Stays true once the pointer has left its first slot. A 2 that is collected afterwards
        // therefore shows that it came back.
        moved = moved || win->_routlett->Multiple != 2;
        if (moved)
            seen.insert(win->_routlett->Multiple);
        // The reward for index 9 is 200 + 90 = 290, so the preview reads 580, 870 or 1450.
        EXPECT_EQ(win->_multiplyTMP[0]->Text(), std::to_string(290 * win->_routlett->Multiple));
        // The slots are found two levels above the pointer. The first child of a slot is its
        // highlight, and the one named X5 has to light up at some step.
        for (auto* slot : win->_routlett->Owner().Parent()->Parent()->ChildrenSnapshot())
            if (slot->Name() == "X5" && slot->Child(0).ActiveSelf())
                highlighted = true;
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 5}));
    EXPECT_TRUE(highlighted) << "the slot under the pointer lights up";
    // A stopped pointer keeps its slot, and the preview keeps its product.
    Run("ads fail");
    Run("tap VideoButton");
    Run("wait 2");
    // Read after the failed video has answered, then compared a second later, so a pointer that
    // went on swinging would be noticed.
    const int stopped = win->_routlett->Multiple;
    Run("wait 1");
    EXPECT_EQ(win->_routlett->Multiple, stopped);
    EXPECT_EQ(win->_multiplyTMP[0]->Text(), std::to_string(290 * stopped));
}

TEST_F(MetaScreens, AFailedVideoPaysNothingAndTheHomeButtonPaysTheRewardAndGoesHome)
{
    SetLevel(0, 0);
    auto* win = Open<WinMenu>("WinMenu");
    ASSERT_TRUE(win);
    // Index 0 adds nothing to the base of 200.
    EXPECT_EQ(win->_reward, 200);
    EXPECT_FALSE(win->RankingPopup->ActiveSelf()) << "no leaderboard after the tutorial";
    const int cash = User().Cash();
    Run("ads fail");
    Run("tap VideoButton");
    // Short enough that the video has not answered yet.
    Run("wait 0.2");
    EXPECT_FALSE(win->_videoButton->Interactable()) << "the buttons wait for the answer";
    Run("wait 3");
    // After the failure the first group of buttons is back, so the video can be tried again or the
    // plain reward taken.
    EXPECT_TRUE(win->_group1->ActiveSelf());
    EXPECT_TRUE(win->_videoButton->Interactable());
    EXPECT_EQ(User().Cash(), cash);
    Run("tap HomeButton");
    Run("wait 5");
    // The balance was read before the video, so this also shows that the failed attempt added
    // nothing on top of the 200.
    EXPECT_EQ(User().Cash(), cash + 200);
    EXPECT_TRUE(UIManager::I()->IsSpecificViewShown("HomeMenu"));
    EXPECT_FALSE(UIManager::I()->IsSpecificViewShown("WinMenu"));
}

TEST_F(MetaScreens, AWinDuringTheIslandEventPaysAndReturnsToTheIsland)
{
    // At the top of the board: no climb popup over the win screen.
    UserData::SetUserRanking(1);
    SetLevel(26, 26);
    // Status 1 means the event is running, which sends the home button to the island instead of
    // home.
    UserData::SetIslandQuestStatus(1);
    UserData::ShowIsland = false;
    ASSERT_TRUE(Open<WinMenu>("WinMenu"));
    const int cash = User().Cash();
    Run("tap HomeButton");
    Run("wait 3.5");
    // Index 26 pays 200 + 260.
    EXPECT_EQ(User().Cash(), cash + 460);
    // The island screen opens and takes the flag for its hop.
    EXPECT_TRUE(UIManager::I()->IsSpecificViewShown("IslandQuestMenu"));
    EXPECT_FALSE(UserData::ShowIsland);
    EXPECT_FALSE(UIManager::I()->IsSpecificViewShown("WinMenu"));
    EXPECT_FALSE(UIManager::I()->IsSpecificViewShown("HomeMenu"));
    EXPECT_EQ(UserData::GetIslandQuestStatus(), 1) << "a win leaves the event running";
}

TEST_F(MetaScreens, QuittingOnTheWinScreenKeepsTheRewardWithTheLevel)
{
    SetLevel(3, 3);
    // Opening the screen is all that happens: the level goes from 3 to 4 and the reward is owed,
    // but no button is pressed.
    ASSERT_TRUE(Open<WinMenu>("WinMenu"));
    const int cash = User().Cash();
    // Quit lets the game end in its own way before the driver is destroyed; Start() then loads the
    // same folder.
    driver->Quit();
    driver.reset();
    Start();
    EXPECT_EQ(User().LevelIndex(), 4);
    // 200 + 30 for index 3. A level that moved on without the coins would lose them for good, as
    // the stage is already counted as won.
    EXPECT_EQ(User().Cash(), cash + 230);
}

TEST_F(MetaScreens, QuittingWithCoinsInTheAirKeepsThemAll)
{
    SetLevel(3, 3);
    UserData::SetUserRanking(1);
    ASSERT_TRUE(Open<WinMenu>("WinMenu"));
    const int cash = User().Cash();
    Run("tap HomeButton");
    // Some coins may have landed by now and others not. The sum after the restart must be 230
    // whichever way they are split, neither short nor paid twice.
    Run("wait 0.4");
    driver->Quit();
    driver.reset();
    Start();
    EXPECT_EQ(User().Cash(), cash + 230);
}

TEST_F(MetaScreens, ThePlayButtonNamesTheStageItStarts)
{
    // A replay from the map: the current stage stands below the highest one reached.
    SetLevel(2, 9);
    auto* home = Open<HomeMenu>("HomeMenu");
    ASSERT_TRUE(home);
    // The label is the current index plus one; taken from the highest level, 9, it would read
    // STAGE 10.
    EXPECT_EQ(home->PlayLabel->Text(), "STAGE 3");
}

TEST_F(MetaScreens, TheNavigationBarOpensEachTabWithItsFeatureAndItsScreen)
{
    // Home is closed while the level changes and then opened anew, so the bar works out its locks
    // for the new level. Without a home the result is an empty reference, which the callers
    // assert.
    auto nav = [this](int levelMax) {
        UIManager::I()->CloseAll("HomeMenu", true);
        Run("wait 0.1");
        SetLevel(levelMax, levelMax);
        // As the game opens it, so that home is the current screen.
        auto* home = dynamic_cast<HomeMenu*>(UIManager::I()->Open("HomeMenu"));
        Run("wait 0.1");
        return home ? home->Owner().GetComponentInChildren<MainMenu>() : Ref<MainMenu>();
    };
    // No tab opens onto a screen that is not there; the upgrade and leaderboard screens are.
    auto bare = nav(20);
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->Ammo->Owner().ActiveSelf());
    EXPECT_TRUE(bare->Ranking->Owner().ActiveSelf());
    EXPECT_FALSE(bare->RankingLock->ActiveSelf());
    EXPECT_TRUE(bare->Chest->Owner().ActiveSelf()) << "the chest screen is there";

    // A fresh profile for the climb, as level max only rises.
    driver.reset();
    // Removed between the shutdown and the new start, so this is a first launch again and has to
    // be accepted once more.
    std::filesystem::remove_all(folder);
    Start();
    Run("tap AcceptButton");
    Run("wait 3");
    // Puts a bare view behind each of the three names, so the tabs have a target whatever the real
    // screens need. The lambda copies a pointer to a string literal, which lasts as long as the
    // program.
    for (const char* screen : {"AmmoMenu", "RankingMenu", "TreasureBoxMenu"})
        Engine::Resources::Register(std::string("UI/") + screen, [screen] {
            auto root = SceneObject::Create(screen);
            root->AddComponent<Engine::RectTransform>().StretchOverParent();
            root->AddComponent<BaseUIView>()._uiLayer = EUILayer::Menu;
            // Handed over inactive, so that building the view does not show it yet.
            root->SetActive(false);
            return root;
        });
    struct Case
    {
        int levelMax;
        bool ammo, ranking, chest;
    };
    // Pairs around each opening: the leaderboard between 1 and 2, the upgrades between 4 and 5,
    // the chest between 13 and 14. They go upwards because the highest level does not fall.
    for (Case c : {Case{1, false, false, false}, Case{2, false, true, false}, Case{4, false, true, false},
                   Case{5, true, true, false}, Case{13, true, true, false}, Case{14, true, true, true}})
    {
        auto bar = nav(c.levelMax);
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->Ammo->Owner().ActiveSelf(), c.ammo) << c.levelMax;
        // The lock is the opposite of the tab, so exactly one of the two is seen.
        EXPECT_EQ(bar->AmmoLock->ActiveSelf(), !c.ammo) << c.levelMax;
        EXPECT_EQ(bar->Ranking->Owner().ActiveSelf(), c.ranking) << c.levelMax;
        EXPECT_EQ(bar->Chest->Owner().ActiveSelf(), c.chest) << c.levelMax;
    }
    // A tab leaves home for its screen; home's own tab does nothing at home.
    Run("tap HomeButton");
    Run("wait 0.1");
    EXPECT_TRUE(UIManager::I()->IsSpecificViewShown("HomeMenu"));
    // The last round left level 14 in place, where this tab is open.
    Run("tap RankingButton");
    Run("wait 0.1");
    EXPECT_TRUE(UIManager::I()->IsSpecificViewShown("RankingMenu"));
    EXPECT_FALSE(UIManager::I()->IsSpecificViewShown("HomeMenu"));
}

TEST_F(MetaScreens, PlayWithoutLivesOpensTheLivesPopup)
{
    SetLevel(2, 2);
    UserData::SetLives(0);
    auto* home = Open<HomeMenu>("HomeMenu");
    ASSERT_TRUE(home);
    Run("tap PlayButton");
    Run("wait 0.5");
    EXPECT_TRUE(home->LivesPopup->ActiveSelf());
    // Home is still there, so no stage was started without a life.
    EXPECT_TRUE(UIManager::I()->IsSpecificViewShown("HomeMenu"));
}

TEST_F(MetaScreens, WinningAdvancesTheLevelCountsTheWinAndRaisesTheStreakFromStageThirtyOne)
{
    struct Case
    {
        int index, max, rank;
        int streakAfter;
        bool rankingPopup;
        int levelMaxAfter;
    };
    // Set once before the loop: the streak carries over from case to case, 4 at index 29, 5 after
    // index 30, and still 5 after the replay.
    UserData::SetWinStreak(4);
    // Level 29 is below the streak's start, 30 counts; a replay below the highest stage keeps it.
    for (Case c : {Case{29, 29, 5, 4, true, 30}, Case{30, 30, 1, 5, false, 31}, Case{12, 31, 3, 5, true, 31}})
    {
        // The view of the previous case has to go, so that opening it again counts a new win.
        UIManager::I()->Close("WinMenu", true);
        SetLevel(c.index, c.max);
        // Rank 1 has nowhere left to climb, so that case expects no popup, while ranks 5 and 3 do.
        UserData::SetUserRanking(c.rank);
        // A counter that was not written yet reads as 0, and the check below looks at the rise by
        // one.
        const int won = Engine::Preferences::GetInt(std::string(MissionCounters::StageWon[0]), 0);
        const int cleared = UserData::GetClearStage();
        auto* win = Open<WinMenu>("WinMenu");
        ASSERT_TRUE(win);
        EXPECT_EQ(UserData::GetWinStreak(), c.streakAfter) << c.index;
        EXPECT_EQ(win->RankingPopup->ActiveSelf(), c.rankingPopup) << c.index;
        EXPECT_EQ(User().LevelIndex(), c.index + 1);
        // Winning at the highest level raises it, 29 to 30; the replay of 12 leaves it at 31.
        EXPECT_EQ(User().LevelMax(), c.levelMaxAfter) << c.index;
        EXPECT_EQ(win->_reward, c.index * 10 + 200);
        // The title names the stage just won, although the level index has already moved on: for
        // index 29 it reads STAGE 30 while the profile holds 30.
        EXPECT_EQ(win->_stageLevelTMP->Text(), "STAGE " + std::to_string(c.index + 1));
        EXPECT_EQ(UserData::GetClearStage(), cleared + 1);
        EXPECT_EQ(Engine::Preferences::GetInt(std::string(MissionCounters::StageWon[0]), 0), won + 1);
        EXPECT_TRUE(UserData::ShowRanking);
    }
}

TEST_F(MetaScreens, LosingEndsTheStreakAndAFailedIslandEventGoesBackToTheIsland)
{
    struct Case
    {
        int streak;
        bool tornadoFail;
    };
    // A streak of 10 is enough to raise the flag, 9 is not.
    for (Case c : {Case{10, true}, Case{9, false}})
    {
        UIManager::I()->Close("LoseMenu", true);
        // The first case leaves the flag set, and the second expects it to stay off.
        UserData::ShowTornadoFail = false;
        UserData::SetWinStreak(c.streak);
        SetLevel(0, 0);
        auto* lose = Open<LoseMenu>("LoseMenu");
        ASSERT_TRUE(lose);
        EXPECT_EQ(UserData::ShowTornadoFail, c.tornadoFail) << c.streak;
        // The streak is gone in both cases, so the flag has to be decided from the old value
        // before it is cleared.
        EXPECT_EQ(UserData::GetWinStreak(), 0);
        EXPECT_EQ(lose->_stageLevelTMP[0]->Text(), "STAGE 1");
        EXPECT_EQ(User().LevelIndex(), 0) << "a loss does not advance";
    }
    // The lose screen of the second case is still open. No event is running, so it leads home.
    Run("tap RetryButton");
    Run("wait 3");
    EXPECT_TRUE(UIManager::I()->IsSpecificViewShown("HomeMenu"));
    EXPECT_FALSE(UIManager::I()->IsSpecificViewShown("LoseMenu"));

    UIManager::I()->Close("HomeMenu", true);
    UserData::SetIslandQuestStatus(1);
    ASSERT_TRUE(Open<LoseMenu>("LoseMenu"));
    Run("tap RetryButton");
    Run("wait 0.5");
    // The loss turns the running event, 1, into 3, the failed one.
    EXPECT_EQ(UserData::GetIslandQuestStatus(), 3);
    // The island screen opens and takes the flag: it shows the failure, with no hop.
    EXPECT_TRUE(UIManager::I()->IsSpecificViewShown("IslandQuestMenu"));
    EXPECT_FALSE(UserData::ShowIsland);
    EXPECT_FALSE(UIManager::I()->IsSpecificViewShown("LoseMenu"));
    const double hours = (UserData::LoadIslandQuestTime() - Engine::DateTime::UtcNow()).TotalHours();
    // The stored time lies three hours ahead. The tolerance of 0.01 hours is 36 seconds, room for
    // the game time spent since the tap.
    EXPECT_NEAR(hours, 3, 0.01);
}

TEST_F(MetaScreens, TheCountersFollowTheProfile)
{
    SetLevel(5, 5);
    User().SetCash(120);
    UserData::SetLives(5);
    auto* home = Open<HomeMenu>("HomeMenu");
    ASSERT_TRUE(home);
    auto coins = home->Owner().GetComponentInChildren<CoinLable>();
    auto hearts = home->Owner().GetComponentInChildren<HeartLabel>();
    ASSERT_TRUE(coins && hearts);
    EXPECT_EQ(coins->_lbl->Text(), "120");
    User().AddCash(30, true);
    // No frame is run between the payment and this check: the coin label follows the change
    // itself, 120 + 30.
    EXPECT_EQ(coins->_lbl->Text(), "150");
    // The heart label is refreshed in its update, so it needs a frame first.
    Run("wait 0.1");
    EXPECT_EQ(hearts->_labelCD->Text(), "FULL");
    struct Case
    {
        int seconds;
        const char* shown;
    };
    // One below full, since the countdown gives way to FULL at five.
    UserData::SetLives(4);
    // 899 seconds are 14 minutes and 59 seconds. A whole hour stays in minutes as 60:00, and small
    // values are padded with zeros.
    for (Case c : {Case{899, "14:59"}, Case{3600, "60:00"}, Case{5, "00:05"}})
    {
        UserData::SetLivesCountdown(c.seconds);
        // Called by hand, so the countdown has no time to run down before the label is read.
        hearts->OnUpdate();
        EXPECT_EQ(hearts->_labelCD->Text(), c.shown);
        EXPECT_EQ(hearts->_label->Text(), "4");
    }
    UserData::SetLives(5);
    hearts->OnUpdate();
    EXPECT_EQ(hearts->_labelCD->Text(), "FULL") << "full replaces the countdown in the same frame";
}

TEST_F(MetaScreens, APriceButtonGreysOutBelowItsPriceButStaysPressable)
{
    // The image, the button and the text are put together before the price component joins them,
    // so it finds its parts in place.
    auto object = SceneObject::Create("Price");
    auto& image = object->AddComponent<Engine::Image>();
    auto& button = object->AddComponent<Engine::Button>();
    auto label = SceneObject::Create("Text", object.Get());
    auto& text = label->AddComponent<Engine::Label>();
    text.SetColor({1, 0.8f, 0, 1});
    User().SetCash(499);
    auto& price = object->AddComponent<ChangeSkinButton>();
    price.Value = 500;
    price.Active = "on";
    price.Deactive = "off";
    // The price and the two sprite names were filled in after the component was created, so it has
    // to be told to look again.
    price.UpdateData(499);
    EXPECT_EQ(image.Sprite(), "off");
    EXPECT_TRUE(button.Interactable());
    // The text keeps its colour and loses half its opacity.
    EXPECT_FLOAT_EQ(text.Color().a, 0.5f);
    // Exactly the price is enough. UpdateData is not called this time: the button has to hear of
    // the new balance by itself.
    User().SetCash(500);
    EXPECT_EQ(image.Sprite(), "on");
    EXPECT_EQ(text.Color(), (Engine::Color{1, 0.8f, 0, 1}));
}

TEST_F(MetaScreens, SkinPartsFollowTheStageAndTheModeToggleHidesWithoutHardMode)
{
    struct Case
    {
        int index;
        int skin;
    };
    for (Case c : {Case{5, 0}, Case{24, 1}, Case{29, 2}, Case{33, 0}})
    {
        SetLevel(c.index, c.index);
        // Asserted before the parts are looked at, so a wrong skin number is not mistaken for a
        // part that failed to follow it.
        ASSERT_EQ(UserData::GetSkin(), c.skin) << c.index;
        auto object = SceneObject::Create("Skinned");
        auto& image = object->AddComponent<Engine::Image>();
        auto& label = object->AddComponent<Engine::Label>();
        std::vector<Ref<SceneObject>> choices;
        for (int i = 0; i < 3; ++i)
            choices.emplace_back(SceneObject::Create("Choice", object.Get()));
        // Templates fill the fields before the components are created.
        object->SetActive(false);
        auto& skinImage = object->AddComponent<StageSkinImage>();
        skinImage.Images = {"navy", "red", "violet"};
        auto& skinText = object->AddComponent<StageSkinText>();
        skinText.Texts = {"A", "B", "C"};
        object->AddComponent<StageSkinObject>().Objects = choices;
        // Activated last, when the three parts have their lists and can pick by the skin number:
        // for index 24, skin 1, the sprite is "red", the text "B" and the second choice is on.
        object->SetActive(true);
        EXPECT_EQ(image.Sprite(), skinImage.Images[c.skin]);
        EXPECT_EQ(label.Text(), skinText.Texts[c.skin]);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(choices[i]->ActiveSelf(), i == c.skin) << c.index;
        Engine::Destroy(*object);
    }
    UserData::SetHardMode(0);
    // The mode still says 1 while hard mode is not available, so a toggle that looked at the mode
    // alone would stay visible.
    UserData::SetGameMode(1);
    auto toggle = SceneObject::Create("GameMode");
    toggle->AddComponent<Engine::Button>();
    toggle->AddComponent<GameModeButton>();
    EXPECT_FALSE(toggle->ActiveSelf()) << "no hard mode, no toggle, whatever the mode";
}

TEST_F(MetaScreens, TheVideoOfferShowsOnlyOnTheFirstHomeVisit)
{
    SetLevel(3, 3);
    auto* home = Open<HomeMenu>("HomeMenu");
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->Video->ActiveSelf());
    // The second visit needs a home that is opened anew, as the offer is decided on opening.
    UIManager::I()->Close("HomeMenu", true);
    Run("wait 0.1");
    home = Open<HomeMenu>("HomeMenu");
    ASSERT_TRUE(home);
    EXPECT_FALSE(home->Video->ActiveSelf());
}

TEST_F(MetaScreens, AnUpgradeFloatsACopyOfTheNoticeFromItsPlace)
{
    SetLevel(3, 3);
    auto* home = Open<HomeMenu>("HomeMenu");
    ASSERT_TRUE(home);
    auto* parent = home->UpgradeNotification->Parent();
    // Counted first, because the copy is added beside the original and is recognised as the new
    // last child.
    const int before = parent->ChildCount();
    home->ShowUpgradeNotification();
    ASSERT_EQ(parent->ChildCount(), before + 1);
    auto& copy = parent->Child(parent->ChildCount() - 1);
    EXPECT_TRUE(copy.ActiveSelf());
    // Compared with no wait after the call, before the copy has floated away from the place of the
    // original.
    EXPECT_EQ(copy.transform.LocalPosition(), home->UpgradeNotification->transform.LocalPosition());
}

TEST_F(MetaScreens, LeavingAResultScreenShowsAnInterstitialFromTheThresholdStage)
{
    struct Case
    {
        int level;
        int threshold;
        bool shown;
    };
    int shown = 0;
    // Counts the ads that the mediation reports as displayed, so the check does not depend on
    // which screen asked for them.
    Sdk::AdsMediation::Current().OnInterstitialDisplayed.Subscribe([&shown](std::string, Sdk::AdInfo) { ++shown; });
    // The stage has to reach the threshold: 3 is below 16, 16 meets it exactly, and 17 is below
    // 40.
    for (Case c : {Case{3, 16, false}, Case{16, 16, true}, Case{17, 40, false}})
    {
        UIManager::I()->CloseAll("HomeMenu", true);
        SetLevel(c.level, c.level);
        UserData::SetDataValue(c.threshold);
        Run("wait 1");
        // Shows that an ad is allowed at this moment, so one that stays away is due to the
        // threshold and not to some other limit.
        ASSERT_TRUE(AdsController::I()->CanShowInterstitial());
        const int before = shown;
        // The lose screen leaves the level where it is; the win screen would move it on and blur
        // the comparison.
        ASSERT_TRUE(Open<LoseMenu>("LoseMenu"));
        Run("tap RetryButton");
        Run("wait 0.2");
        EXPECT_EQ(shown > before, c.shown) << c.level;
        // Lets the ad and the way home finish before the next case closes the views.
        Run("wait 3");
    }
}

// Pictures of the screens, for a person to look at: KORVANE_SHOTS=<folder>.
TEST_F(MetaScreens, Pictures)
{
    const char* shots = std::getenv("KORVANE_SHOTS");
    if (!shots)
        GTEST_SKIP() << "set KORVANE_SHOTS to a folder";
    for (const char* language : {"en", "ja"})
    {
        // The language is given at the start, so changing it takes a new game; the folder stays
        // and nothing has to be accepted again.
        driver.reset();
        Start(language);
        UserData::SetUserRanking(1);
        // The screens as they stand with no stage behind them.
        Engine::SceneManager::UnloadScene(MainManager::BattleScene);
        UIManager::I()->Close("GameplayMenu", true);
        Run("wait 0.5");
        for (int level : {5, 24, 29})
        {
            SetLevel(level, level);
            const char* screens[] = {"HomeMenu", "WinMenu", "LoseMenu", "LoadoutMenu", "BoostMenu"};
            for (const char* screen : screens)
            {
                // Clears the five screens before each picture, since a view left open could cover
                // the next one.
                for (const char* open : screens)
                    UIManager::I()->Close(open, true);
                Run("wait 0.2");
                // Set again for each screen, because opening the win screen has moved the level
                // on.
                SetLevel(level, level);
                UIManager::I()->Open(screen);
                Run("wait 1.3");
                // The name is made of the screen, the language and the level index, as in
                // HomeMenu_en_5.png.
                Run(fmt::format("shot {}/{}_{}_{}.png", shots, screen, language, level));
                if (std::string(screen) == "WinMenu" && level == 5)
                {
                    Run("tap HomeButton");
                    // Half a second after the tap the coins are in flight, which is what this
                    // extra picture is for.
                    Run("wait 0.5");
                    Run(fmt::format("shot {}/Coins_{}.png", shots, language));
                }
            }
        }
    }
}
}

// With every full-screen ad failing to display, the interstitial stages still go home.
TEST_F(MetaScreens, WithAdsFailingToDisplayTheWinScreenStillGoesHomeOnEveryStage)
{
    Run("ads fail");
    UserData::SetUserRanking(1);
    for (int index : {14, 15, 16, 17, 30})
    {
        SCOPED_TRACE("level index " + std::to_string(index));
        UIManager::I()->CloseAll("HomeMenu", true);
        UIManager::I()->CloseAll("WinMenu", true);
        Run("wait 0.1");
        // Each win moves the level on, so the index is set anew in every round and not left to
        // count up.
        SetLevel(index, index);
        ASSERT_TRUE(Open<WinMenu>("WinMenu"));
        Run("wait 1");
        Run("tap HomeButton");
        // Long enough for the coins, the failed ad and the move home; a screen waiting for an ad
        // that does not come would still be open after it.
        Run("wait 6");
        EXPECT_TRUE(UIManager::I()->IsSpecificViewShown("HomeMenu"));
        EXPECT_FALSE(UIManager::I()->IsSpecificViewShown("WinMenu"));
    }
}
