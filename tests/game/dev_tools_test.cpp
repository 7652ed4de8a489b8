// The test tools, pressed through the pointer: the panel that only the development build opens at
// start-up, its level buttons on the home screen and during stages (paused ones and other stage
// types included), the currency buttons, the stage chooser, the chest button and the console.
// The tools themselves do not depend on the build, so where the release build does not open the
// panel the tests open it, and both builds run every case.
#include "content/views/dev/ChestCheats.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/enemies/HealthComponent.h"
#include "game/combat/stage/GameManager.h"
#include "game/dev/CheatStageController.h"
#include "game/dev/CheatUi.h"
#include "game/dev/DebugConsole.h"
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
// Each test starts in the running tutorial stage. Tests of the home screen call GoHome first and
// then Panel; the others open the panel over the battle. Steps go through the driver as presses
// and waits, while results are read from the game's own objects or from the driver's picture of
// the screen.
class DevTools : public Testing::FreshGame
{
protected:
    void TearDown() override
    {
        // Runs after every test here, so an error line in the log fails a test whose own checks
        // passed.
        ExpectNoErrorLines();
        FreshGame::TearDown();
    }
    static bool Shown(const char* identifier) { return UIManager::I()->IsSpecificViewShown(identifier); }
    // The panel, opened here where the build did not open it at start-up; its body shown.
    CheatUi* Panel(bool showBody = true)
    {
        // Opens the panel only when it is missing, so tests can call Panel again and get the one
        // already shown.
        if (!Shown("CheatUi"))
        {
            UIManager::I()->Open("CheatUi");
            Run("wait 0.1");
        }
        // Stays null when the panel is not shown; the cast then gives null too, which the callers'
        // ASSERT_TRUE catches.
        BaseUIView* view = nullptr;
        UIManager::I()->IsSpecificViewShown("CheatUi", view);
        auto panel = dynamic_cast<CheatUi*>(view);
        // The toggle flips the body, so it is pressed only while the body is hidden; a press on an
        // open one would close it.
        if (panel && showBody && !panel->_cheatGroup->BlocksRaycasts())
            Run("tap CheatUi/ToggleButton");
        return panel;
    }
    // The text of the first visible label whose path ends with the given one.
    std::string TextOf(const std::string& ending)
    {
        auto screen = Run("screen");
        for (auto& text : screen["texts"])
        {
            std::string path = text["path"];
            // The length check comes first because the sizes are unsigned: a path shorter than the
            // ending would wrap the start position round to a huge number.
            if (path.size() >= ending.size() && path.compare(path.size() - ending.size(), ending.size(), ending) == 0)
                return text["text"];
        }
        // A missing label gives a text that none of the tests expect, so the comparison fails and
        // prints it.
        return "<none>";
    }
    // The tutorial won and paid, back on the home screen with no battle scene.
    void GoHome()
    {
        // The stage is won by destroying every enemy with the largest hit allowed, which leads to
        // the win menu pressed below.
        for (auto& enemy : GameManager::I()->LevelController()->EnemyList())
            enemy->Health()->TakeDamage(HealthComponent::MaxDamagePerHit, false);
        Run("wait 2.5");
        Run("tap WinMenu/HomeButton");
        Run("wait 5");
        ASSERT_TRUE(Shown("HomeMenu"));
        ASSERT_FALSE(GameManager::I());
    }
    // A torpedo stage past the tutorial, started from home through the loadout.
    void PlayFromHome(int index)
    {
        // Both values are set before the home screen is closed and opened again, so the new screen
        // is built with the chosen level.
        UserData::I()->SetLevelMax(index);
        UserData::I()->SetLevelIndex(index);
        UIManager::I()->Close("HomeMenu", true);
        // The closed screen goes at the end of the frame; the new one comes after it.
        Run("wait 0.1");
        UIManager::I()->Open("HomeMenu");
        Run("wait 0.5");
        Run("tap PlayButton");
        Run("wait 5");
    }
};

// The chest screen as its test buttons see it.
struct ChestScreen : BaseUIView
{
    // Keeps the kinds in the order pressed, so a test can check both which chest a button asks for
    // and how often.
    std::vector<int> opened;
    void Cheat(int kind) { opened.push_back(kind); }
};
}

TEST_F(DevTools, OnlyTheDevelopmentBuildOpensThePanelAtStartUpAndItsOpeningHidesTheConsoleOnce)
{
    // Has to be read before Panel is called, since Panel opens the view itself where the build did
    // not.
    EXPECT_EQ(Shown("CheatUi"), Engine::Application::IsDevelopmentBuild());
    auto* panel = Panel(false);
    ASSERT_TRUE(panel);
    // The template shows the console; the opening's one press hides it.
    EXPECT_FALSE(panel->_console->IsPopupShown());
    // Read from the label itself, because the body is still hidden and TextOf finds only visible
    // labels.
    EXPECT_EQ(panel->_toggleConsoleButton->GetComponentInChildren<Label>(true)->Text(), "Console: False");
    // The body starts hidden and takes no press.
    EXPECT_FALSE(driver->Execute("tap CheatUi/CheatCoinButton").value("ok", true));
    Run("tap CheatUi/ToggleButton");
    EXPECT_EQ(panel->_cheatGroup->Alpha(), 1);
    EXPECT_TRUE(panel->_cheatGroup->BlocksRaycasts());
    Run("tap CheatUi/ToggleButton");
    EXPECT_EQ(panel->_cheatGroup->Alpha(), 0);
    EXPECT_FALSE(panel->_cheatGroup->BlocksRaycasts());
    EXPECT_FALSE(driver->Execute("tap CheatUi/CheatCoinButton").value("ok", true));
}

TEST_F(DevTools, TheConsoleButtonFlipsThePopupAndTheConsoleShowsTheNewestLinesOfTheLog)
{
    auto* panel = Panel();
    ASSERT_TRUE(panel);
    auto& console = *panel->_console;
    Run("tap ToggleConsoleButton");
    EXPECT_TRUE(console.IsPopupShown());
    EXPECT_EQ(TextOf("ToggleConsoleButton/Face/Text"), "Console: True");

    Engine::Log::Info("first of the lines");
    Engine::Log::Warning("a warning\nover two lines");
    Run("wait 0.1");
    const auto rows = console._rows.size();
    // The checks below reach back to last - 2, so at least three rows are needed.
    ASSERT_GE(rows, 3u);
    auto row = [&](std::size_t i) { return console._rows[i]->Text(); };
    // The newest line at the bottom of the filled rows, warnings in their own colour.
    std::size_t last = 0;
    // Stops at the last filled row, since the console need not be full yet. Starting at 0 and
    // looking one ahead keeps the index inside the rows.
    while (last + 1 < rows && !row(last + 1).empty())
        ++last;
    // The warning holds a line break and takes two rows, so two log calls fill three rows.
    EXPECT_EQ(row(last), "over two lines");
    EXPECT_EQ(row(last - 1), "a warning");
    EXPECT_EQ(row(last - 2), "first of the lines");
    EXPECT_NE(console._rows[last]->Color(), console._rows[last - 2]->Color());

    // A long line goes on over the following rows; the oldest lines scroll away.
    const std::string longLine(static_cast<std::size_t>(console._rowWidth) * 2 + 5, 'x');
    // As many fillers as rows push the earlier lines out of view.
    for (std::size_t i = 0; i < rows; ++i)
        Engine::Log::Info("filler {}", i);
    Engine::Log::Info(longLine);
    Run("wait 0.1");
    // The long line is twice the row width plus five letters, so it takes three rows and the last
    // holds the five left over. The newest filler then sits on the fourth row from the bottom.
    EXPECT_EQ(row(rows - 1), "xxxxx");
    EXPECT_EQ(row(rows - 2).size(), static_cast<std::size_t>(console._rowWidth));
    EXPECT_EQ(row(rows - 4), "filler " + std::to_string(rows - 1));
    // Ten lines more than the console keeps, so the oldest must be dropped. Numbering starts at 0,
    // which makes the last one Capacity + 9.
    for (std::size_t i = 0; i < DebugConsole::Capacity + 10; ++i)
        Engine::Log::Info("more {}", i);
    EXPECT_EQ(console.Lines().size(), DebugConsole::Capacity);
    EXPECT_EQ(console.Lines().back().text, "more " + std::to_string(DebugConsole::Capacity + 9));

    Run("tap ToggleConsoleButton");
    EXPECT_FALSE(console.IsPopupShown());
    EXPECT_EQ(TextOf("ToggleConsoleButton/Face/Text"), "Console: False");
}

TEST_F(DevTools, OnTheHomeScreenTheLevelButtonsOnlyChangeTheIndexAndStopAtTheTutorial)
{
    GoHome();
    Panel();
    const int index = UserData::I()->LevelIndex();
    // Winning the tutorial moved the index from 0 to 1; the numbers below build on that.
    ASSERT_EQ(index, 1);
    Run("tap IncreaseLevelButton");
    Run("wait 1");
    EXPECT_EQ(UserData::I()->LevelIndex(), 2);
    // The label counts from one while the index counts from zero, so index 2 reads STAGE 3.
    EXPECT_EQ(TextOf("CheatUi/CheatGroup/Card/Panel/Level/LevelTMP"), "STAGE 3");
    EXPECT_TRUE(Shown("HomeMenu"));
    EXPECT_FALSE(Shown("FadeUi"));
    EXPECT_FALSE(GameManager::I()) << "nothing is loaded from the home screen";
    // Two presses would bring index 2 down to 0; the other two show that it stays there.
    for (int press = 0; press < 4; ++press)
        Run("tap DecreaseLevelButton");
    EXPECT_EQ(UserData::I()->LevelIndex(), 0) << "there is no stage before the tutorial";
    EXPECT_EQ(TextOf("Level/LevelTMP"), "STAGE 1");
}

TEST_F(DevTools, DuringAStageTheLevelButtonsRestartItAtTheNewLevel)
{
    // Kept to prove the reload: the handle reads as empty once the old GameManager is destroyed. A
    // raw pointer would not show that.
    auto before = GameManager::I();
    ASSERT_TRUE(before);
    ASSERT_TRUE(Shown("GameplayMenu"));
    Panel();
    Run("tap IncreaseLevelButton");
    Run("wait 4");
    EXPECT_EQ(UserData::I()->LevelIndex(), 1);
    ASSERT_TRUE(GameManager::I());
    EXPECT_FALSE(before) << "the battle scene was loaded again";
    EXPECT_FALSE(Shown("GameplayMenu"));
    EXPECT_TRUE(Shown("LoadoutMenu")) << "the second stage starts at its loadout";
    EXPECT_FALSE(Shown("FadeUi"));

    // Back down to the tutorial, which starts at once.
    Run("tap NormalButton");
    Run("wait 1");
    // Makes sure the next press comes in the middle of a running stage and not at the loadout.
    ASSERT_EQ(GameManager::I()->CurState.Value(), EGameState::Playing);
    Run("tap DecreaseLevelButton");
    Run("wait 4");
    EXPECT_EQ(UserData::I()->LevelIndex(), 0);
    EXPECT_EQ(Run("state")["stage"]["state"], "Playing");
    EXPECT_TRUE(Shown("GameplayMenu"));
    EXPECT_FALSE(Shown("LoadoutMenu"));
}

TEST_F(DevTools, ALevelButtonUnderThePauseRunsTheGameAgain)
{
    GoHome();
    PlayFromHome(1);
    Run("tap NormalButton");
    Run("wait 1");
    Run("tap PauseButton");
    // Without a real pause here the later check for a time scale of 1 would prove nothing.
    ASSERT_EQ(Engine::Time::TimeScale(), 0);
    Panel();
    Run("tap IncreaseLevelButton");
    Run("wait 4");
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_EQ(UserData::I()->LevelIndex(), 2);
    EXPECT_FALSE(Shown("FadeUi")) << "the fade ran to its end";
    EXPECT_FALSE(Shown("GameplayMenu"));
    EXPECT_TRUE(Shown("LoadoutMenu"));
}

TEST_F(DevTools, ALevelButtonClosesTheScreenOfTheRunningStagesOwnType)
{
    GoHome();
    // Index 6 is an air defense stage and index 7 a torpedo stage, so one step up crosses between
    // two types with different gameplay screens.
    UserData::I()->SetLevelMax(6);
    UserData::I()->SetLevelIndex(6);
    UIManager::I()->Close("HomeMenu", true);
    Run("wait 0.1");
    UIManager::I()->Open("HomeMenu");
    Run("wait 0.5");
    Run("tap PlayButton");
    Run("wait 4");
    ASSERT_EQ(Run("state")["stage"]["type"], "AirDefense");
    ASSERT_TRUE(Shown("GameplayAirDefenseMenu"));
    Panel();
    Run("tap IncreaseLevelButton");
    Run("wait 4");
    EXPECT_EQ(UserData::I()->LevelIndex(), 7);
    EXPECT_FALSE(Shown("GameplayAirDefenseMenu"));
    EXPECT_EQ(Run("state")["stage"]["type"], "Torpedo");
    EXPECT_TRUE(Shown("LoadoutMenu"));
}

TEST_F(DevTools, TheCurrencyButtonsAddAThousandAndTheTopBarFollowsAtOnce)
{
    GoHome();
    Panel();
    // The amounts already held are read first, because the tutorial's win has paid out by now and
    // the checks are on the difference.
    const int cash = UserData::I()->Cash();
    const int gem = UserData::I()->Gem();
    Run("tap CheatCoinButton");
    Run("wait 0.1");
    EXPECT_EQ(UserData::I()->Cash(), cash + 1000);
    EXPECT_EQ(TextOf("Coins/Amount"), std::to_string(cash + 1000));
    Run("tap CheatGemButton");
    // Two presses with no wait between them must both count, giving 2000.
    Run("tap CheatGemButton");
    Run("wait 0.1");
    EXPECT_EQ(UserData::I()->Gem(), gem + 2000);
    EXPECT_EQ(TextOf("Gems/Amount"), std::to_string(gem + 2000));
}

TEST_F(DevTools, TheStageChooserOpensOnTheHomeScreenMarksTheTutorialsAndStartsTheChosenStage)
{
    // This reference is used until the end of the test, so the panel has to outlive both the
    // return home and the start of the chosen stage.
    auto& chooser = *Panel()->Owner().Find("StageChooser");
    Run("tap StagesButton");
    EXPECT_FALSE(chooser.ActiveSelf()) << "off during a stage";
    GoHome();
    // Reads the eight tutorial values afresh on each call, so the same check works before and
    // after the chooser is opened.
    auto tutorials = [] {
        return std::vector<int>{UserData::GetTutorialAmmo(),    UserData::GetTutorialDaily(),
                                UserData::GetTutorialGacha(),   UserData::GetTutorialIM(),
                                UserData::GetTutorialMission(), UserData::GetTutorialQuest(),
                                UserData::GetTutorialSuper(),   UserData::GetTutorialRoulette()};
    };
    const std::vector<int> done(8, CheatStageController::TutorialDone);
    EXPECT_NE(tutorials(), done) << "the chooser is not made before a tester opens it";
    Run("tap StagesButton");
    Run("wait 0.5");
    EXPECT_EQ(tutorials(), done);

    // Each button is named after its level index and labelled with the stage number.
    const std::string grid = "CheatStageController/";
    auto screen = Run("screen");
    std::vector<std::string> names, labels;
    for (auto& button : screen["buttons"])
    {
        std::string path = button["path"];
        // Cuts off everything up to the grid's name, leaving the button's own name, such as "4".
        if (auto at = path.find(grid); at != std::string::npos)
            names.push_back(path.substr(at + grid.size()));
    }
    for (auto& text : screen["texts"])
    {
        std::string path = text["path"];
        if (path.find(grid) != std::string::npos)
            labels.push_back(text["text"]);
    }
    // Both counts are asserted before the loop, which uses one index for the two lists.
    ASSERT_EQ(names.size(), 60u);
    ASSERT_EQ(labels.size(), 60u);
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        // The position is compared as well as the name, so the buttons must also be listed in
        // stage order.
        EXPECT_EQ(names[i], std::to_string(i));
        EXPECT_EQ(labels[i], std::to_string(i + 1));
    }

    // Set to true first, so that finding it false later shows that choosing a stage cleared it.
    UserData::_continue = true;
    Run("tap CheatStageController/4");
    Run("wait 4");
    EXPECT_EQ(UserData::I()->LevelIndex(), 4);
    EXPECT_FALSE(UserData::_continue);
    EXPECT_FALSE(Shown("HomeMenu"));
    EXPECT_TRUE(Shown("LoadoutMenu"));
    EXPECT_FALSE(UIManager::I()->IsSpecificViewShown("FadeUi"));
    EXPECT_FALSE(chooser.ActiveSelf()) << "a choice closes the chooser";
}

TEST_F(DevTools, TheChestButtonsOpenTheirKindOfChestOnItsScreenInTheDevelopmentBuildOnly)
{
    // A small probe screen stands in for the real chest screen, so the buttons can be pressed
    // without opening a chest. It is registered under "UI/" followed by the name that Open is
    // given.
    Engine::Resources::Register("UI/DevChestProbe", [] {
        auto [root, menu] = Korvane::Content::Kit::View<ChestScreen>("DevChestProbe", EUILayer::Popup);
        Korvane::Content::AddChestCheats(*root, *menu);
        return root;
    });
    auto* menu = dynamic_cast<ChestScreen*>(UIManager::I()->Open("DevChestProbe"));
    ASSERT_TRUE(menu);
    Run("wait 0.1");
    if (!Engine::Application::IsDevelopmentBuild())
    {
        EXPECT_FALSE(menu->Owner().Find("ChestCheats"));
        // Execute is used in place of Run because the press is meant to fail. The default of true
        // makes an answer without "ok" fail the check.
        EXPECT_FALSE(driver->Execute("tap CheatNormalChest").value("ok", true));
        return;
    }
    Run("tap DevChestProbe/CheatPremiumChest");
    Run("tap DevChestProbe/CheatNormalChest");
    // Premium is kind 1 and normal is kind 0, listed in the order pressed.
    EXPECT_EQ(menu->opened, (std::vector<int>{1, 0}));
    UIManager::I()->Close(menu, true);
}

TEST_F(DevTools, TheBackKeyGoesPastThePanelToTheScreenBeneath)
{
    // Counts the back presses that reach the screen beneath the panel.
    struct BackProbe : BaseUIView
    {
        int backs = 0;
        void HandleOnKeyBack() override { ++backs; }
    };
    Engine::Resources::Register("UI/DevBackProbe", [] {
        auto& rect = RectTransform::Create("DevBackProbe");
        rect.Owner().AddComponent<BackProbe>()._uiLayer = EUILayer::Popup;
        rect.Owner().SetActive(false);
        return Ref<SceneObject>(&rect.Owner());
    });
    auto* probe = dynamic_cast<BackProbe*>(UIManager::I()->Open("DevBackProbe"));
    ASSERT_TRUE(probe);
    // Opened after the probe so that it lies on top; the test would say nothing if the probe were
    // the current view.
    Panel(false);
    ASSERT_EQ(UIManager::I()->GetCurrentView(), Panel(false)) << "the panel is on top";
    Run("key Escape down");
    // The key stays down for a while before it is let go, so the press spans several frames.
    Run("wait 0.3");
    Run("key Escape up");
    // At least one, so the check does not depend on how often a held key is reported.
    EXPECT_GE(probe->backs, 1);
    UIManager::I()->Close(probe, true);
}
