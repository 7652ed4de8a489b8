// The island event through the real game: the home entry, joining, stages won and lost through
// the pointer with the island screen's hop after each, the prize, and windows that end on a
// moved clock, with restarts between the steps.
#include "engine/base/DateTime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInspector.h"
#include "framework/ui/UIManager.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/enemies/HealthComponent.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/stage/LevelController.h"
#include "game/combat/torpedo/PlayerController.h"
#include "game/meta/island/IslandController.h"
#include "game/meta/island/IslandQuestController.h"
#include "game/meta/island/IslandQuestMenu.h"
#include "game/meta/island/IslandSceneController.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"
#include "tests/game/fresh_game.h"
#include "tools/playtest/driver/Driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

using namespace Korvane;

namespace
{
// Drives the island event from outside, through taps, waits and clock moves sent to the running
// game, and then reads the outcome from UserData and from the open views. SetUp leaves a player at
// the event's level on a fresh home screen; from there a test either joins and plays real stages
// or writes a stored state and opens the island screen on it. The stored status, island index,
// entrant ids and end time are what tie the home entry, the island screen and a restart together,
// so most checks look at those along with what is drawn. Views are built from stored state when
// they open, so state has to be written first and the screen opened after it. Waits are part of
// the logic: they place a tap before, during or after a hop.
class IslandQuest : public Testing::FreshGame
{
protected:
    void SetUp() override
    {
        FreshGame::SetUp();
        // At the top of the week's board, so no climb covers the win screen.
        UserData::SetUserRanking(1);
        // Out of the first stage, which a new player starts in.
        MainManager::I()->StartRoutine(MainManager::CRBackToHome([] { UIManager::I()->Close("GameplayMenu", true); }));
        // CRBackToHome runs as a routine over several frames, so the game needs this time before
        // the level is set and the home screen is rebuilt.
        Run("wait 2");
        // A player who has reached the event's level.
        UserData::I()->SetLevelMax(UserData::ISLAND_QUEST_LEVEL);
        // The entry's lock and the stage to be played follow the level index, so raising only the
        // highest level would not be enough.
        UserData::I()->SetLevelIndex(UserData::ISLAND_QUEST_LEVEL);
        UserData::SetLives(5);
        Home();
    }
    // Quits as a player would and starts the game again on the same data.
    void Restart()
    {
        // The clock goes on from where the last run stopped.
        now = Engine::DateTime::UtcNow().ToString("s") + "Z";
        // The clock text has to be taken before this call, while the last run's clock can still be
        // read. The "s" format drops fractions, so 10:00:05.7 goes on from 10:00:05; the tests
        // allow 0.01 hours, which is 36 seconds, and do not notice.
        Start();
        Run("wait 1");
        Run("wait 3");
    }
    static bool Shown(const char* identifier) { return UIManager::I()->IsSpecificViewShown(identifier); }
    // Looks the view up afresh on each call and may give null, so tests assert it before use. A
    // pointer kept from before a Restart must not be used after it.
    static IslandQuestMenu* Menu() { return View<IslandQuestMenu>("IslandQuestMenu"); }
    static IslandQuestController* Entry() { return IslandQuestController::Existing().Get(); }
    // A null reference counts as inactive, so tests can ask about an object without checking it
    // first.
    static bool Active(const Ref<SceneObject>& object) { return object && object->ActiveInHierarchy(); }
    // The island scene stays loaded while it is hidden, so being loaded proves nothing. Its first
    // root object's own active flag decides, and a scene that is not loaded or has no roots counts
    // as hidden.
    static bool IslandSceneShown()
    {
        auto scene = Engine::SceneManager::GetSceneByName(MainManager::IslandScene);
        if (!scene)
            return false;
        auto roots = scene->RootObjects();
        return !roots.empty() && roots.front()->ActiveSelf();
    }
    void Home()
    {
        UIManager::I()->Close("IslandQuestMenu", true);
        UIManager::I()->CloseAll("HomeMenu", true);
        // Closed screens go at the end of the frame. Without this gap the new home screen could
        // meet the old one, and its entry has to be a new one that reads the state the test has
        // just written.
        Run("wait 0.05");
        UIManager::I()->Open("HomeMenu");
        Run("wait 0.5");
    }
    static int Entrants() { return static_cast<int>(UserData::GetIslandQuestIDs().size()); }
    // Compares the stored end with the game's own clock, which "away" moves, and not with the
    // machine's. The result is fractional and turns negative once the end has passed.
    static double HoursLeft() { return (UserData::LoadIslandQuestTime() - Engine::DateTime::UtcNow()).TotalHours(); }
    // The entry's join: the matching, then on to the island screen.
    void Join()
    {
        // Needs the home screen with the entry unlocked and no run under way, so that the tap
        // opens the intro with its BtnStart. The 2.5 seconds after that let the matching finish;
        // BtnContinue belongs to the matched state.
        Run("tap IslandButton");
        Run("wait 0.5");
        Run("tap BtnStart");
        Run("wait 2.5");
        Run("tap BtnContinue");
        Run("wait 0.5");
    }
    // Plays the current stage from home through to its win screen, through the pointer.
    void PlayToTheEnd(bool win)
    {
        // Torpedo stages throughout, whichever stage the last win moved on to.
        UserData::I()->SetLevelIndex(UserData::ISLAND_QUEST_LEVEL);
        Run("tap PlayButton");
        Run("wait 5");
        // Each text is both a tap path and, up to its slash, a view name:
        // "LoadoutMenu/NormalButton" is cut at 11 to "LoadoutMenu". Either screen may be absent,
        // so each is tapped only if shown, in the order in which they come up. The temporary
        // string lives until the condition is evaluated, which keeps its c_str valid for the call.
        for (auto screen : {"LoadoutMenu/NormalButton", "BoostMenu/ContinueButton"})
            if (Shown(std::string(screen).substr(0, std::string(screen).find('/')).c_str()))
            {
                Run(std::string("tap ") + screen);
                Run("wait 1");
            }
        auto manager = GameManager::I();
        // An ASSERT that fails in a helper leaves the helper only; the calling test runs on and
        // makes its own checks.
        ASSERT_TRUE(manager && manager->LevelController());
        if (win)
        {
            // Sinks the ships directly with the largest single hit instead of aiming, so a win
            // does not depend on shots landing.
            for (auto& enemy : manager->LevelController()->EnemyList())
                enemy->Health()->TakeDamage(HealthComponent::MaxDamagePerHit, false);
            Run("wait 2.5");
            ASSERT_TRUE(Shown("WinMenu"));
            return;
        }
        // Every torpedo gone, the last one fired away from the ships, and the continue given up.
        auto player = manager->PlayerController();
        // Refill takes a difference, not a new total: minus what remains brings a slot to 0. Slot
        // 0 is left out here because it has to keep one torpedo to fire.
        for (int slot = 1; slot < PlayerController::SlotCount; ++slot)
            player->Refill(-player->GetRemainTorepdo(slot), slot, false);
        // With 12 left this passes 1 - 12 = -11 and leaves one; with none left it passes 1.
        player->Refill(1 - player->GetRemainTorepdo(0), 0, false);
        UserData::OnAmmoChange(0);
        Run("down 270 900");
        // The first move already reaches y 500 and the other nineteen hold the pointer there,
        // before it is lifted and the shot is fired.
        for (int i = 0; i < 20; ++i)
            Run("move 270 500");
        Run("up");
        Run("tap FireButton");
        // With no torpedo left the autoplay has to stop at the offer to continue. Any other result
        // means that the stage ended some other way, and the taps below would miss.
        ASSERT_EQ(Run("autoplay")["result"], "offer");
        // The first offer is a free continue; the second can be given up.
        Run("tap ContinueFree");
        Run("wait 1");
        // Whatever the free continue handed out, the same difference brings slot 0 back to one, so
        // a single shot leads to the second offer.
        player->Refill(1 - player->GetRemainTorepdo(0), 0, false);
        UserData::OnAmmoChange(0);
        Run("tap FireButton");
        ASSERT_EQ(Run("autoplay")["result"], "offer");
        Run("tap ContinueCancel");
        Run("wait 3");
        ASSERT_TRUE(Shown("LoseMenu"));
    }
    // Wins a stage and collects, which brings the island screen with its hop.
    void WinAndHop()
    {
        PlayToTheEnd(true);
        Run("tap WinMenu/HomeButton");
        // Time for the win screen to pay out and hand over to the island screen. The hop itself
        // runs in the five seconds after the check below.
        Run("wait 3.5");
        ASSERT_TRUE(Shown("IslandQuestMenu"));
        Run("wait 5");
    }
    // Stored state as a run would have left it, then the island screen as a won stage opens it.
    // Back on the island screen after a stage of a run that opened it before, its tutorial seen.
    void BackFromAWin(int islandIndex, int entrants)
    {
        UserData::SetTutorialIM(1);
        // Status 1 is a run under way. An index of 6 puts the player one hop from the seventh
        // island, so the next hop wins the run.
        UserData::SetIslandQuestStatus(1);
        UserData::SetIslandQuestIndex(islandIndex);
        // Every entrant gets the same id, since callers care only about how many there are. The
        // round brackets matter: they make that many elements of value 3, where braces would make
        // a list of two numbers.
        UserData::SetIslandQuestIDs(std::vector<int>(static_cast<std::size_t>(entrants), 3));
        UIManager::I()->CloseAll("HomeMenu", true);
        UIManager::I()->CloseAll("IslandQuestMenu", true);
        Run("wait 0.05");
        // Marks the opening as a return from a stage, which is what makes the screen hop; it has
        // to be set before Open. Opened from the home entry without it, the screen stays on its
        // island.
        UserData::ShowIsland = true;
        UIManager::I()->Open("IslandQuestMenu");
        MainManager::I()->ShowIsland();
        // Kept this short so that callers get control back before the hop begins; the tests that
        // quit or tap early depend on it.
        Run("wait 0.1");
    }
};

TEST_F(IslandQuest, TheEntryIsLockedBelowItsLevelAndShowsItsPointerOnceAndA24HourWindow)
{
    // Only the index goes down, while the highest level stays at the event's level, so this shows
    // which of the two the lock follows.
    UserData::I()->SetLevelIndex(UserData::ISLAND_QUEST_LEVEL - 1);
    UserData::SetTutorialQuest(0);
    Home();
    ASSERT_TRUE(Entry());
    EXPECT_TRUE(Active(Entry()->Locked));
    EXPECT_FALSE(Active(Entry()->Unlock));
    EXPECT_EQ(UserData::GetTutorialQuest(), 0);
    // A locked entry must not start the window, or a new player's 24 hours would run out before
    // the event could be joined.
    EXPECT_FALSE(Engine::Preferences::HasKey("EndTime"));

    UserData::I()->SetLevelIndex(UserData::ISLAND_QUEST_LEVEL);
    Home();
    EXPECT_TRUE(Active(Entry()->Tutorial)) << "the first unlocked visit points at the entry";
    // The flag is stored when the pointer is shown, not when the entry is tapped.
    EXPECT_EQ(UserData::GetTutorialQuest(), 1);
    Shot("home", "island-");
    Run("tap IslandButton");
    Run("wait 0.5");
    EXPECT_FALSE(Active(Entry()->Tutorial));
    EXPECT_TRUE(Entry()->Owner().Child(0).ActiveSelf()) << "the intro";
    EXPECT_NEAR(HoursLeft(), 24, 0.01);
    // The timer drops fractions: with 86399.5 seconds left it reads 23:59:59, so 24:00:00 is
    // already gone by the time the intro is up.
    EXPECT_EQ(Entry()->LblTimer.front()->Text(), "23:59:59");
    Shot("intro", "island-");
    Run("tap IslandQuestController/Intro/BtnClose");
    Run("wait 0.2");
    EXPECT_FALSE(Entry()->Owner().Child(0).ActiveSelf());
    Home();
    EXPECT_FALSE(Active(Entry()->Tutorial)) << "the pointer shows once";
    auto errors = Run("state")["errors"];
    EXPECT_EQ(errors.size(), 0u) << errors.dump();
}

TEST_F(IslandQuest, AWonRunHopsIslandByIslandKeepsItsStateOverARestartAndPaysItsShareOnce)
{
    Join();
    // The tests meet four values: 0 with no run, 1 with a run under way, 2 after a win and 3 after
    // a lost or abandoned stage.
    EXPECT_EQ(UserData::GetIslandQuestStatus(), 1);
    EXPECT_EQ(Entrants(), 100);
    ASSERT_TRUE(Menu()) << "joining goes on to the island screen";
    EXPECT_FALSE(Shown("HomeMenu"));
    EXPECT_TRUE(IslandSceneShown());
    // The board draws at most ten figures however many entrants there are; the label carries the
    // full count.
    EXPECT_EQ(Menu()->PlayerList().size(), 10u);
    EXPECT_EQ(Menu()->LblCount->Text(), "100/100");
    EXPECT_EQ(Menu()->LblLevel->Text(), "0/7");
    // The first visit's three pages, then a tap closes them.
    EXPECT_TRUE(Active(Menu()->Tutorial));
    Run("wait 1");
    Shot("tutorial", "island-");
    Run("wait 8");
    Run("tap IslandQuestMenu/Tutorial/Backdrop");
    EXPECT_FALSE(Active(Menu()->Tutorial));
    Shot("start", "island-");
    Run("tap BtnClosePlay");
    Run("wait 0.5");
    EXPECT_TRUE(Shown("HomeMenu"));
    EXPECT_FALSE(IslandSceneShown());

    // Holds the count before the coming hop, so the loss of each hop is measured by itself. It is
    // renewed after every hop but the last.
    int entrants = Entrants();
    for (int island = 1; island <= IslandQuestMenu::LastIsland; ++island)
    {
        // Two islands are behind the player here, so the stored index must come back as 2 and the
        // next win must lead to island 3.
        if (island == 3)
        {
            Restart();
            ASSERT_TRUE(Shown("HomeMenu"));
            EXPECT_EQ(UserData::GetIslandQuestStatus(), 1);
            EXPECT_EQ(UserData::GetIslandQuestIndex(), 2);
            EXPECT_EQ(Entrants(), entrants) << "the entrants survive a restart";
        }
        WinAndHop();
        auto* menu = Menu();
        ASSERT_TRUE(menu);
        if (island < IslandQuestMenu::LastIsland)
        {
            EXPECT_EQ(UserData::GetIslandQuestIndex(), island);
            EXPECT_EQ(menu->LblLevel->Text(), std::to_string(island) + "/7");
            // Each hop but the last drops 8 to 14 entrants. Six of them take 100 down to somewhere
            // between 16 and 52, always above the ten who may share the prize, so the last hop has
            // to cut deeper.
            EXPECT_GE(entrants - Entrants(), 8) << island;
            EXPECT_LE(entrants - Entrants(), 14) << island;
            EXPECT_EQ(menu->LblCount->Text(), std::to_string(Entrants()) + "/100");
            EXPECT_FALSE(menu->Action());
            if (island == 1)
                Shot("hop", "island-");
            entrants = Entrants();
            // This works only because the hop is over; the button is held while one runs.
            Run("tap IslandQuestMenu/BtnClosePlay");
            Run("wait 0.5");
            ASSERT_TRUE(Shown("HomeMenu"));
            continue;
        }
        // The seventh island: the run is won and the survivors share the prize.
        EXPECT_GE(Entrants(), 5);
        EXPECT_LE(Entrants(), 10);
        EXPECT_EQ(UserData::GetIslandQuestStatus(), 2);
        // The win clears the index at once, so a finished run leaves nothing for a later one to
        // start from.
        EXPECT_EQ(UserData::GetIslandQuestIndex(), 0);
        EXPECT_NEAR(HoursLeft(), 3, 0.01);
        // Whole-number division, as in the game: seven survivors get 714 each and the remaining 2
        // are paid to nobody.
        const int share = 5000 / Entrants();
        EXPECT_EQ(menu->LblReward->Text(), std::to_string(share));
        EXPECT_EQ(menu->LblRemaining[0]->Text(),
                  "You and " + std::to_string(Entrants() - 1) + " other captains made it!");
        // There is one picture for each number of survivors, from 5 at index 0 to 10 at index 5;
        // seven survivors use index 2.
        EXPECT_TRUE(Active(menu->RemaingingPlayer[static_cast<std::size_t>(Entrants() - 5)]));
        Run("wait 1");
        Shot("win", "island-");
        // Read only now, after the stage's own earnings are in, so that the difference below is
        // the share alone.
        const int cash = UserData::I()->Cash();
        Run("tap BtnCloseWin");
        // The second tap comes with no wait, while the screen may still be there to take it, and
        // must not pay again.
        Run("tap BtnCloseWin");
        Run("wait 3");
        EXPECT_EQ(UserData::I()->Cash(), cash + share) << "the share is paid once";
        ASSERT_TRUE(Shown("HomeMenu"));
    }
    // The result stays at the entry until its three hours are over, then a new quest opens.
    Run("tap IslandButton");
    Run("wait 0.5");
    EXPECT_TRUE(Active(Entry()->WinUI));
    Shot("entry-won", "island-");
    // Three hours are 10800 seconds; the extra one puts the clock just past the end.
    Run("away 10801");
    Run("wait 0.2");
    EXPECT_FALSE(Active(Entry()->WinUI));
    EXPECT_TRUE(Entry()->Owner().Child(0).ActiveSelf());
    EXPECT_EQ(UserData::GetIslandQuestStatus(), 0);
    EXPECT_NEAR(HoursLeft(), 24, 0.01);
    auto errors = Run("state")["errors"];
    EXPECT_EQ(errors.size(), 0u) << errors.dump();
}

TEST_F(IslandQuest, ALostStageEndsTheRunWithNoHopAndANewQuestOpensAfterThreeHours)
{
    Join();
    Run("tap IslandQuestMenu/Tutorial/Backdrop");
    Run("tap BtnClosePlay");
    Run("wait 0.5");
    Restart();
    ASSERT_EQ(UserData::GetIslandQuestStatus(), 1);
    PlayToTheEnd(false);
    Run("tap RetryButton");
    Run("wait 0.5");
    auto* menu = Menu();
    ASSERT_TRUE(menu) << "the lose screen goes back to the island";
    EXPECT_EQ(UserData::GetIslandQuestStatus(), 3);
    EXPECT_TRUE(Active(menu->FailUI));
    EXPECT_FALSE(Active(menu->PlayUI));
    // The invitation to tap comes late: it is absent half a second after the screen opens and
    // present a second later, so a stray tap cannot skip the result.
    EXPECT_FALSE(Active(menu->TapToContinue));
    Run("wait 1");
    EXPECT_TRUE(Active(menu->TapToContinue));
    Run("wait 3");
    EXPECT_EQ(UserData::GetIslandQuestIndex(), 0) << "no hop after a loss";
    // A loss removes nobody, so the count is still the one from joining.
    EXPECT_EQ(Entrants(), 100);
    Shot("lost", "island-");
    Run("tap 270 300");
    Run("wait 0.5");
    ASSERT_TRUE(Shown("HomeMenu"));
    EXPECT_FALSE(IslandSceneShown());

    Restart();
    Run("tap IslandButton");
    Run("wait 0.5");
    EXPECT_TRUE(Active(Entry()->FailUI));
    // The three hours run from the loss and carry on over the restart. The seconds spent in
    // between fit within the 36 that the tolerance allows.
    EXPECT_NEAR(HoursLeft(), 3, 0.01);
    Shot("entry-lost", "island-");
    Run("away 10801");
    Run("wait 0.2");
    EXPECT_FALSE(Active(Entry()->FailUI));
    EXPECT_TRUE(Entry()->Owner().Child(0).ActiveSelf()) << "back to the intro";
    EXPECT_EQ(UserData::GetIslandQuestStatus(), 0);
    EXPECT_NEAR(HoursLeft(), 24, 0.01);

    // Quitting a stage ends a run too, and the home screen opens on its failure.
    Run("tap BtnStart");
    // The entry already stands open at its intro after the clock moved, so this round starts
    // without the IslandButton tap that Join makes.
    Run("wait 2.5");
    Run("tap BtnContinue");
    Run("wait 0.5");
    // No tutorial has to be closed first this time, as it was seen in the run before.
    Run("tap BtnClosePlay");
    Run("wait 0.5");
    UserData::I()->SetLevelIndex(UserData::ISLAND_QUEST_LEVEL);
    Run("tap PlayButton");
    Run("wait 5");
    for (auto screen : {"LoadoutMenu", "BoostMenu"})
        if (Shown(screen))
        {
            Run(std::string("tap ") +
                (std::string(screen) == "LoadoutMenu" ? "NormalButton" : "BoostMenu/ContinueButton"));
            Run("wait 1");
        }
    Run("tap PauseButton");
    Run("tap QuitButton");
    Run("tap ConfirmButton");
    Run("wait 3");
    ASSERT_TRUE(Shown("HomeMenu"));
    EXPECT_EQ(UserData::GetIslandQuestStatus(), 3);
    EXPECT_TRUE(Active(Entry()->FailUI)) << "the entry shows the failed run by itself";
    auto errors = Run("state")["errors"];
    EXPECT_EQ(errors.size(), 0u) << errors.dump();
}

TEST_F(IslandQuest, ATimedOutRunFailsAtTheEntryAndOnTheIslandScreen)
{
    Join();
    Run("tap IslandQuestMenu/Tutorial/Backdrop");
    Run("tap BtnClosePlay");
    Run("wait 0.5");
    // The window ends with the run on: the entry shows the failure, then a new quest at once.
    Run("away 86401");
    // The stored status still says that a run is on, yet the tap must not lead to the island
    // screen, because 86401 seconds is one more than the 24 hours.
    Run("tap IslandButton");
    EXPECT_FALSE(Shown("IslandQuestMenu"));
    Run("wait 0.2");
    // A run that times out at the entry goes straight on to a new quest with its own 24 hours; the
    // three-hour wait belongs to a result that is kept.
    EXPECT_EQ(UserData::GetIslandQuestStatus(), 0);
    EXPECT_TRUE(Entry()->Owner().Child(0).ActiveSelf());
    EXPECT_NEAR(HoursLeft(), 24, 0.01);

    // The window ends while the island screen is open.
    Run("tap BtnStart");
    Run("wait 2.5");
    Run("tap BtnContinue");
    Run("wait 0.5");
    ASSERT_TRUE(Menu());
    UserData::SetIslandQuestIndex(4);
    Restart();
    // With a run under way the entry skips its intro and goes directly to the island screen.
    Run("tap IslandButton");
    Run("wait 0.5");
    ASSERT_TRUE(Menu());
    // Leaves between 10 and 11 seconds, since the cast drops the fraction: 86364.7 left gives a
    // move of 86354 and 10.7 to go. Five seconds later the timer shows a single digit, and the six
    // after that take it past the end.
    Run("away " + std::to_string(static_cast<int>(HoursLeft() * 3600) - 10));
    Run("wait 5");
    EXPECT_EQ(Menu()->LblTimer->Text().substr(0, 7), "00:00:0");
    EXPECT_NE(Menu()->LblTimer->Text(), "00:00:00");
    EXPECT_TRUE(Active(Menu()->PlayUI));
    Run("wait 6");
    EXPECT_EQ(Menu()->LblTimer->Text(), "00:00:00");
    EXPECT_TRUE(Active(Menu()->FailUI));
    EXPECT_FALSE(Active(Menu()->PlayUI));
    // Unlike a lost stage, which keeps 3, running out of time on this screen clears the status at
    // once while the failure is still displayed. The next window is then three hours and not 24.
    EXPECT_EQ(UserData::GetIslandQuestStatus(), 0);
    EXPECT_NEAR(HoursLeft(), 3, 0.01);
    Shot("timed-out", "island-");
    Run("tap CloseFail");
    Run("wait 0.5");
    EXPECT_TRUE(Shown("HomeMenu"));
}

TEST_F(IslandQuest, AStageWonAfterTheWindowEndedGivesNoHopAndNoPrize)
{
    // Called for its effect, with the result dropped: the window has to exist before the clock
    // moves one second past its 24 hours.
    UserData::LoadIslandQuestTime();
    Run("away 86401");
    const int cash = UserData::I()->Cash();
    // One hop from the seventh island, so a hop let through by mistake would show up in the index,
    // the count and the prize together.
    BackFromAWin(6, 20);
    Run("wait 6");
    auto* menu = Menu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(UserData::GetIslandQuestIndex(), 6);
    EXPECT_EQ(Entrants(), 20);
    EXPECT_TRUE(Active(menu->FailUI));
    EXPECT_FALSE(Active(menu->WinUI));
    EXPECT_EQ(UserData::GetIslandQuestStatus(), 0);
    EXPECT_EQ(menu->RewardOwed(), 0);
    Run("tap CloseFail");
    Run("wait 3");
    EXPECT_TRUE(Shown("HomeMenu"));
    // The bound is 250, the least that a share among 20 could be, and ten survivors or fewer would
    // get 500 or more. A limit is used instead of an exact match so that smaller gains from
    // elsewhere do not fail the test.
    EXPECT_LT(UserData::I()->Cash() - cash, 5000 / 20) << "no share of the prize";
}

TEST_F(IslandQuest, NoButtonOrTapLosesTheHopAndTheSeventhIslandPaysOnceHoweverItIsLeft)
{
    enum class Leave
    {
        CollectButton,
        TapAnywhere,
        CloseBeforeTheHopThenCollect,
        QuitTheGame,
        QuitBeforeTheHop,
        QuitDuringTheHop,
    };
    for (Leave leave : {Leave::CollectButton, Leave::TapAnywhere, Leave::CloseBeforeTheHopThenCollect,
                        Leave::QuitTheGame, Leave::QuitBeforeTheHop, Leave::QuitDuringTheHop})
    {
        // Failures name the way out by its number, so 2 is CloseBeforeTheHopThenCollect.
        SCOPED_TRACE(static_cast<int>(leave));
        UserData::SetTutorialIM(1);
        Home();
        UserData::LoadIslandQuestTime();
        BackFromAWin(6, 20);
        if (leave == Leave::QuitBeforeTheHop || leave == Leave::QuitDuringTheHop)
        {
            // A hop earned is a hop had, and its prize paid, even when the game goes first.
            if (leave == Leave::QuitDuringTheHop)
                Run("wait 2.5");
            // Taken before the quit, so the prize counts whether it is paid on the way out or at
            // the next start.
            const int cash = UserData::I()->Cash();
            Restart();
            EXPECT_EQ(UserData::GetIslandQuestStatus(), 2);
            EXPECT_EQ(UserData::GetIslandQuestIndex(), 0);
            EXPECT_GE(Entrants(), 5);
            EXPECT_LE(Entrants(), 10);
            // The share can be worked out only after the restart, because the hop decides how many
            // survive: 8 survivors make it 625.
            EXPECT_EQ(UserData::I()->Cash(), cash + 5000 / Entrants());
            continue;
        }
        if (leave == Leave::CloseBeforeTheHopThenCollect)
        {
            // Every way out is held while the hop is owed and while it runs.
            Run("tap BtnClosePlay");
            // The first tap falls before the hop and those after this second fall during it, so
            // both stretches are covered.
            Run("wait 1");
            Run("tap BtnClosePlay");
            Run("tap BtnInfo");
            Run("tap 270 300");
            ASSERT_TRUE(Menu());
            EXPECT_FALSE(Active(Menu()->InfoUI));
        }
        Run("wait 7");
        ASSERT_TRUE(Menu());
        EXPECT_EQ(UserData::GetIslandQuestStatus(), 2);
        const int share = 5000 / Entrants();
        // The prize is recorded as owed until it is collected. That record is what lets each way
        // out below pay the same sum.
        EXPECT_EQ(Menu()->RewardOwed(), share);
        const int cash = UserData::I()->Cash();
        switch (leave)
        {
        case Leave::CollectButton:
        case Leave::CloseBeforeTheHopThenCollect:
            Run("tap BtnCloseWin");
            // By now the collecting has begun, so the next tap lands on a screen that is already
            // paying and must add nothing.
            Run("wait 0.5");
            Run("tap 270 300");
            break;
        case Leave::TapAnywhere:
            ASSERT_TRUE(Active(Menu()->TapToContinue));
            Run("tap 270 100");
            Run("tap 270 100");
            break;
        // These two have already gone on to the next round above; they are listed so that the
        // switch names every value.
        case Leave::QuitBeforeTheHop:
        case Leave::QuitDuringTheHop:
        case Leave::QuitTheGame:
            Restart();
            EXPECT_EQ(UserData::I()->Cash(), cash + share);
            // Goes on with the for loop, not just out of the switch: the checks below are for
            // leaving by a tap, and a restart has no closing screen to wait for.
            continue;
        }
        Run("wait 3");
        EXPECT_TRUE(Shown("HomeMenu"));
        EXPECT_FALSE(Shown("IslandQuestMenu"));
        EXPECT_EQ(UserData::I()->Cash(), cash + share);
    }
    auto errors = Run("state")["errors"];
    EXPECT_EQ(errors.size(), 0u) << errors.dump();
}

TEST_F(IslandQuest, TheSpaceKeyHopsInTheDevelopmentBuildOnly)
{
    UserData::SetTutorialIM(1);
    UserData::SetIslandQuestStatus(1);
    UserData::SetIslandQuestIndex(2);
    UserData::SetIslandQuestIDs(std::vector<int>(60, 1));
    // Opened from the entry, not as a return from a stage, so no hop is owed and only the key can
    // cause one.
    Run("tap IslandButton");
    Run("wait 0.5");
    ASSERT_TRUE(Menu());
    Run("key Space down");
    Run("key Space up");
    Run("wait 5");
    const bool development = Engine::Application::IsDevelopmentBuild();
    EXPECT_EQ(UserData::GetIslandQuestIndex(), development ? 3 : 2);
    // Compares two truths: a development build must have lost entrants, and any other build must
    // still have its 60.
    EXPECT_EQ(Entrants() < 60, development);
}

TEST_F(IslandQuest, WithFewerThanTenEntrantsTheScreenShowsThoseThereAre)
{
    UserData::SetTutorialIM(1);
    UserData::SetIslandQuestStatus(1);
    UserData::SetIslandQuestIndex(6);
    UserData::SetIslandQuestIDs({4, 5, 6, 7, 8, 9});
    Run("tap IslandButton");
    Run("wait 0.5");
    ASSERT_TRUE(Menu());
    EXPECT_EQ(Menu()->PlayerList().size(), 6u);
    EXPECT_EQ(Menu()->LblCount->Text(), "6/100");
    // The first stored id is 4, yet the first figure has look 0, so that place belongs to the
    // player and does not take its look from the list.
    EXPECT_EQ(Menu()->PlayerList().front()->GetComponent<IslandQuestPlayer>()->Look(), 0) << "the player's own look";
}

TEST_F(IslandQuest, TheIslandSceneTakesTheSkyAndFogOfThePlayersLevel)
{
    auto scene = Engine::SceneManager::GetSceneByName(MainManager::IslandScene);
    ASSERT_TRUE(scene) << "loaded at start-up";
    auto sky = scene->RootObjects().front()->GetComponent<IslandSceneController>();
    ASSERT_TRUE(sky);
    struct Case
    {
        int level;
        Vector3 fog;
    };
    // Levels 16 and 17 sit on either side of a change of colours, and index 0 shares its fog with
    // 17.
    for (const Case c : {Case{5, Vector3(0xE9, 0xC1, 0x85)}, Case{16, Vector3(0xD6, 0x6D, 0x34)},
                         Case{17, Vector3(0x6A, 0xBB, 0xCF)}, Case{0, Vector3(0x6A, 0xBB, 0xCF)}})
    {
        UserData::I()->SetLevelIndex(c.level);
        sky->Apply();
        const Vector3 fog = Engine::RenderSettings::FogColour() * 255.0f;
        // The fog is held as parts of one and scaled to bytes here; half a step of tolerance means
        // that the same byte is meant, such as 233 for 0xE9.
        EXPECT_NEAR(fog.x, c.fog.x, 0.5f) << c.level;
        EXPECT_NEAR(fog.y, c.fog.y, 0.5f) << c.level;
        EXPECT_NEAR(fog.z, c.fog.z, 0.5f) << c.level;
    }
}

// Pictures of the island screens, for a person to look at: KORVANE_SHOTS=<folder>.
TEST_F(IslandQuest, Pictures)
{
    if (!std::getenv("KORVANE_SHOTS"))
        GTEST_SKIP() << "set KORVANE_SHOTS to a folder";
    for (const char* tongue : {"en", "ja"})
    {
        language = tongue;
        std::filesystem::remove_all(folder);
        now.clear();
        Restart();
        // With its folder removed the game begins as for a new player, which is why AcceptButton
        // comes first and the way to the event's level is repeated for each language.
        Run("tap AcceptButton");
        Run("wait 4");
        MainManager::I()->StartRoutine(MainManager::CRBackToHome([] { UIManager::I()->Close("GameplayMenu", true); }));
        Run("wait 2");
        UserData::I()->SetLevelMax(UserData::ISLAND_QUEST_LEVEL);
        UserData::I()->SetLevelIndex(UserData::ISLAND_QUEST_LEVEL);
        Home();
        Shot("pic-home", "island-");
        Run("tap IslandButton");
        Run("wait 0.5");
        Shot("pic-intro", "island-");
        Run("tap BtnStart");
        Run("wait 1");
        Shot("pic-matching", "island-");
        Run("wait 1.5");
        Shot("pic-matched", "island-");
        Run("tap BtnContinue");
        Run("wait 1");
        Shot("pic-tutorial", "island-");
        Run("wait 3");
        Run("tap 270 900");
        Run("tap IslandQuestMenu/Board/2");
        Run("wait 0.3");
        Shot("pic-island-tip", "island-");
        Run("tap BtnInfo");
        Run("wait 0.5");
        Shot("pic-info", "island-");
        Run("tap BtnGotIt");
        Run("wait 2.5");
        BackFromAWin(1, 85);
        // Chosen to catch the figures in mid-hop; a longer wait would show them landed.
        Run("wait 1.7");
        Shot("pic-hop", "island-");
        Run("wait 5");
        Shot("pic-hopped", "island-");
        BackFromAWin(6, 22);
        Run("wait 7");
        Shot("pic-win", "island-");
        Run("tap BtnCloseWin");
        // Short enough to catch the prize while it is being collected, before the screen closes.
        Run("wait 0.4");
        Shot("pic-collect", "island-");
        Run("wait 3");
        Run("tap IslandButton");
        Run("wait 0.5");
        Shot("pic-entry-won", "island-");
        // Status 3 is written directly in place of playing a lost stage; Home then builds a new
        // entry that reads it.
        UserData::SetIslandQuestStatus(3);
        Home();
        Run("tap IslandButton");
        Run("wait 0.5");
        Shot("pic-entry-lost", "island-");
        UserData::SetIslandQuestStatus(3);
        // The same flag that brings a hop after a win brings the failure screen here, because the
        // status is 3.
        UserData::ShowIsland = true;
        UIManager::I()->CloseAll("HomeMenu", true);
        UIManager::I()->Open("IslandQuestMenu");
        MainManager::I()->ShowIsland();
        Run("wait 1.5");
        Shot("pic-lost", "island-");
    }
}
}
