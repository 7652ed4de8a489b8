// The weekly leaderboard on the real game's screens, through the pointer and a moved clock: the
// climb popup after a win, the board of the top 100, the week's result at start-up with and
// without a reward, and restarts between their steps.
#include "engine/base/DateTime.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "game/meta/WinMenu.h"
#include "game/meta/ranking/NicknameGenerator.h"
#include "game/meta/ranking/RankingBoard.h"
#include "game/meta/ranking/RankingController.h"
#include "game/meta/ranking/RankingItem.h"
#include "game/meta/ranking/RankingMenu.h"
#include "game/meta/ranking/RankingTimeUtil.h"
#include "game/profile/UserData.h"
#include "tools/playtest/driver/Driver.h"
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

using namespace Korvane;
using Engine::DateTime;

namespace
{
// Drives the game through commands, but also sets and reads UserData and the preferences directly.
// Those calls act on the running game, so a driver must be alive. A restarted game finds only what
// was stored in the folder.
class RankingScreens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("ranking_screens_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        Start();
        Run("tap AcceptButton");
        Run("wait 3");
    }
    void TearDown() override
    {
        if (driver)
        {
            // Each test also fails on errors that its last running game reports. The check comes
            // before the reset, because the driver answers it; the guard covers a driver that
            // could not be built.
            EXPECT_EQ(Run("state")["errors"], nlohmann::json::array());
        }
        driver.reset();
        std::filesystem::remove_all(folder);
    }
    // A new run on the same data folder; the calendar goes on from where the last run left it.
    void Start()
    {
        Host::HeadlessOptions options;
        // The time is taken before the reset, since the clock goes with the driver. Without it a
        // restart would fall back to the default time, and a week ended by a moved clock might no
        // longer be over.
        if (driver)
            options.now = DateTime(driver->Host().Clock().UtcTicks(), Engine::DateTimeKind::Utc).ToString("o");
        driver.reset();
        options.dataFolder = folder.string();
        driver = std::make_unique<Playtest::Driver>(options);
        Run("wait 1.5");
    }
    nlohmann::json Run(const std::string& line)
    {
        auto answer = driver->Execute(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
        return answer;
    }
    static bool Shown(const char* identifier) { return UIManager::I()->IsSpecificViewShown(identifier); }
    template <class T>
    static T* View(const char* identifier)
    {
        // Stays null if the call finds no such view, and the cast gives null for a view of another
        // class, so callers assert the result before use.
        BaseUIView* view = nullptr;
        UIManager::I()->IsSpecificViewShown(identifier, view);
        return dynamic_cast<T*>(view);
    }
    static void SetLevel(int index)
    {
        UserData::I()->SetLevelMax(index);
        UserData::I()->SetLevelIndex(index);
    }
    // A running week whose slot k scores 1000 - k, so that a stage count s targets slot 1000 - s.
    static void Week(int rank, int stages)
    {
        // The period is started first, so that the scores, rank and count written below are the
        // ones that stand. Slot numbers match ranks: rank 2 reads slot 2, which scores 998.
        RankingBoard::StartPeriod();
        std::vector<int> ladder;
        for (int slot = 0; slot < RankingBoard::Slots; ++slot)
            ladder.push_back(1000 - slot);
        UserData::SaveRankingToPrefs(ladder, RankingBoard::RankingDataKey);
        UserData::SetUserRanking(rank);
        UserData::SetClearStage(stages);
    }
    void Now(DateTime utc) { driver->Host().Clock().Set(utc.Ticks()); }
    static std::string Text(const Ref<Engine::Label>& label) { return label ? label->Text() : "<none>"; }
    static bool Active(const Ref<Engine::Label>& label) { return label && label->Owner().ActiveInHierarchy(); }
    static RankingController& Popup(WinMenu& win) { return *win.RankingPopup->GetComponent<RankingController>(); }
    // The rows of a window: rank and name of each, top to bottom.
    static std::vector<std::pair<std::string, std::string>> Rows(const std::vector<Ref<RankingItem>>& items)
    {
        std::vector<std::pair<std::string, std::string>> rows;
        for (auto& item : items)
            rows.emplace_back(std::to_string(item->Rank()), Text(item->NicknameLbl));
        return rows;
    }
    // Runs frames until the climb is over; the time it took.
    double Climb(RankingController& popup)
    {
        // Counts game time in steps of one frame, not real time. The limit of 30 seconds ends the
        // loop if the popup never finishes, and a check on the returned time can then fail.
        double seconds = 0;
        while (!popup.Finished() && seconds < 30)
        {
            Run("wait 0.0166667");
            seconds += 1.0 / 60;
        }
        return seconds;
    }

    std::filesystem::path folder;
    std::unique_ptr<Playtest::Driver> driver;
};

TEST_F(RankingScreens, AFirstWinClimbsFromTheFootOfTheBoardAndTheCloseButtonEndsIt)
{
    ASSERT_EQ(Run("autoplay")["result"], "win");
    auto* win = View<WinMenu>("WinMenu");
    ASSERT_TRUE(win);
    EXPECT_FALSE(win->RankingPopup->ActiveSelf()) << "no leaderboard after the tutorial";
    Run("wait 1");
    Run("tap WinMenu/HomeButton");
    Run("wait 5");
    Run("tap PlayButton");
    Run("wait 5");
    Run("tap NormalButton");
    Run("wait 1");
    ASSERT_EQ(Run("autoplay")["result"], "win");
    win = View<WinMenu>("WinMenu");
    ASSERT_TRUE(win);
    ASSERT_TRUE(win->RankingPopup->ActiveSelf());
    auto& popup = Popup(*win);
    // Rank 999 is the foot of the board, so the player's row is the last of the seven, which run
    // from 993 to 999, and not the middle one.
    EXPECT_EQ(popup.Type(), RankingController::AnimType::Bot);
    EXPECT_EQ(RankingTimeUtil::IsNewRanking(), 1) << "the first climb starts the week";
    EXPECT_EQ(UserData::LoadNames().size(), 1000u);
    EXPECT_EQ(Rows(popup.Items).back(), (std::pair<std::string, std::string>{"999", "YOU"}));
    EXPECT_EQ(popup.Items.front()->Rank(), 993);
    EXPECT_FALSE(popup.CloseBtn->Owner().ActiveSelf());
    // The popup covers the win screen: a press there does not reach its buttons.
    driver->Execute("tap WinMenu/HomeButton");
    // The tap above goes to the driver directly, as Run would fail the test on a refused command.
    // The button still being interactable shows that the press did not set it off.
    EXPECT_TRUE(win->_homeButton->Interactable());

    // Three forced places from the foot, a pause, then the climb by score.
    const auto ladder = UserData::LoadRankingFromPrefs(RankingBoard::RankingDataKey);
    // The scores are made by the game here, so the goal is worked out from the stored ladder: from
    // the foot up past each slot that scores less than the player's count, stopping at the first
    // that equals or beats it.
    int target = 999;
    while (target > 0 && ladder[static_cast<std::size_t>(target)] < UserData::GetClearStage())
        --target;
    std::vector<std::pair<double, int>> steps;
    double seconds = 0;
    // Runs one frame at a time and notes when each new stored rank is seen. The time is raised
    // after the check, so it reads up to a frame early.
    for (int last = 999; !popup.Finished() && seconds < 30; seconds += 1.0 / 60)
    {
        Run("wait 0.0166667");
        if (UserData::GetUserRanking() != last)
        {
            last = UserData::GetUserRanking();
            steps.emplace_back(seconds, last);
            EXPECT_EQ(Text(popup.Items[static_cast<std::size_t>(popup.CurrentIndex())]->NicknameLbl), "YOU");
        }
    }
    ASSERT_GE(steps.size(), 4u);
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i].second, 998 - static_cast<int>(i)) << "one place a step, each stored";
    EXPECT_LE(steps[0].first, 0.55);
    EXPECT_NEAR(steps[1].first - steps[0].first, 0.125, 0.02);
    EXPECT_NEAR(steps[2].first - steps[1].first, 0.125, 0.02);
    EXPECT_GE(steps[3].first - steps[2].first, 0.6)
        << steps[2].first << " " << steps[3].first << ": the forced steps' wait, then the climb's own";
    // The window has turned from the foot type to the centred one, with the player in the fourth
    // of seven rows and the next better rank right above.
    EXPECT_EQ(popup.Type(), RankingController::AnimType::Center);
    EXPECT_EQ(UserData::GetUserRanking(), target);
    EXPECT_EQ(popup.CurrentIndex(), 3);
    EXPECT_EQ(popup.Items[2]->Rank(), target - 1);
    EXPECT_TRUE(popup.Fx->ActiveSelf());

    // The two waits end 0.9 and 1.1 seconds after the climb, on either side of the one second
    // delay.
    Run("wait 0.9");
    EXPECT_FALSE(popup.CloseBtn->Owner().ActiveSelf()) << "the close button comes a second after the climb";
    Run("wait 0.2");
    Run("tap CloseBtn");
    EXPECT_FALSE(win->RankingPopup->ActiveSelf());
    Run("tap WinMenu/HomeButton");
    Run("wait 5");
    EXPECT_TRUE(Shown("HomeMenu"));
}

TEST_F(RankingScreens, ARestartBetweenTwoStepsOfTheClimbKeepsTheWeek)
{
    SetLevel(3);
    Week(999, 3);
    const auto names = Engine::Preferences::GetString("RANKING_NAMES");
    const auto ladder = Engine::Preferences::GetString(RankingBoard::RankingDataKey);
    const auto end = Engine::Preferences::GetString(RankingTimeUtil::RANKING_END_KEY);
    // Opening the win screen counts the won stage, so 3 becomes 4. The steps fall at about 0.5,
    // 0.625 and 0.75 seconds; 0.66 lies after the second, with rank 997.
    ASSERT_TRUE(UIManager::I()->Open<WinMenu>("WinMenu"));
    Run("wait 0.66");
    EXPECT_EQ(UserData::GetUserRanking(), 997);
    // The new game neither finishes nor undoes the climb: each step was stored as it was made, and
    // the names, scores and end must read back unchanged.
    Start();
    EXPECT_EQ(UserData::GetUserRanking(), 997);
    EXPECT_EQ(UserData::GetClearStage(), 4);
    EXPECT_EQ(Engine::Preferences::GetString("RANKING_NAMES"), names);
    EXPECT_EQ(Engine::Preferences::GetString(RankingBoard::RankingDataKey), ladder);
    EXPECT_EQ(Engine::Preferences::GetString(RankingTimeUtil::RANKING_END_KEY), end);
    // The board shows the place reached.
    ASSERT_TRUE(Shown("HomeMenu"));
    Run("tap RankingButton");
    Run("wait 0.5");
    auto* board = View<RankingMenu>("RankingMenu");
    ASSERT_TRUE(board);
    EXPECT_EQ(Text(board->ItemPlayer->RankLbl), "997");
}

TEST_F(RankingScreens, TheClimbFollowsTheScoresWithItsPaceAndStopsAtRankOne)
{
    struct Case
    {
        int rank;
        int stages; // after the win
        int reached;
        int row;
        double seconds;
    };
    // With these scores 503 stages aim at rank 497 and 520 at rank 480. Three places take 0.25
    // seconds each; of twenty, ten take 0.025 and the last ten grow by 0.01 each, 1.55 seconds
    // with the first wait. 494 aims at 506, below the player, so the rank stays. From ranks 5 and
    // 2 one place is gained even with a count of 1.
    const Case cases[] = {
        {500, 503, 497, 3, 0.5 + 3 * 0.25},
        {500, 520, 480, 3,
         0.5 + 10 * 0.025 + 0.035 + 0.045 + 0.055 + 0.065 + 0.075 + 0.085 + 0.095 + 0.105 + 0.115 + 0.125},
        {500, 494, 500, 3, 0.5},
        {500, 492, 500, 3, 0.5},
        {5, 1, 4, 3, 0.5},
        {2, 1, 1, 0, 0.5},
        // Past rank 4 the window is the top seven; the climb ends at rank 1.
        {10, 998, 2, 1, 0.5 + 8 * 0.125},
        {10, 1000, 1, 0, 0.5 + 9 * 0.125},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.rank) + " with " + std::to_string(c.stages));
        UIManager::I()->CloseAll("WinMenu", true);
        Run("wait 0.1");
        SetLevel(3);
        // One less than the row says, because opening the win screen below adds the win.
        Week(c.rank, c.stages - 1);
        auto* win = UIManager::I()->Open<WinMenu>("WinMenu");
        ASSERT_TRUE(win);
        auto& popup = Popup(*win);
        const double seconds = Climb(popup);
        EXPECT_EQ(UserData::GetUserRanking(), c.reached);
        EXPECT_EQ(popup.CurrentIndex(), c.row);
        // Each wait ends on a frame.
        EXPECT_GE(seconds, c.seconds - 0.02);
        EXPECT_LE(seconds, c.seconds + 0.2);
        auto rows = Rows(popup.Items);
        EXPECT_EQ(rows[static_cast<std::size_t>(c.row)].second, "YOU");
        // Ranks run on without a gap around the player: for rank 480 in row 3 the window reads 477
        // to 483.
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].first, std::to_string(c.reached - c.row + static_cast<int>(i)));
    }
    // At the top there is nothing to climb, and no popup.
    UIManager::I()->CloseAll("WinMenu", true);
    Run("wait 0.1");
    Week(1, 5);
    auto* win = UIManager::I()->Open<WinMenu>("WinMenu");
    ASSERT_TRUE(win);
    EXPECT_FALSE(win->RankingPopup->ActiveSelf());
}

TEST_F(RankingScreens, TheBoardListsTheTopHundredWithRewardsAndPinsThePlayerBelowThem)
{
    // Rank 5 is within the listed hundred and 917 is below it, so the two passes cover both
    // layouts.
    for (int rank : {5, 917})
    {
        SCOPED_TRACE(rank);
        UIManager::I()->CloseAll("RankingMenu", true);
        UIManager::I()->CloseAll("HomeMenu", true);
        Run("wait 0.1");
        SetLevel(6);
        Week(rank, 12);
        UIManager::I()->Open("HomeMenu");
        Run("wait 0.5");
        Run("tap RankingButton");
        Run("wait 0.5");
        auto* board = View<RankingMenu>("RankingMenu");
        ASSERT_TRUE(board);
        EXPECT_FALSE(Shown("HomeMenu"));
        const auto& listed = board->Listed();
        ASSERT_EQ(listed.size(), 100u);
        for (std::size_t i = 0; i < listed.size(); ++i)
            EXPECT_EQ(listed[i]->Rank(), static_cast<int>(i) + 1);
        // The list's height on the 9:16 screen, whatever its anchors.
        const float height = board->Scrollview->GetComponent<Engine::RectTransform>()->Rect().height;
        if (rank == 5)
        {
            EXPECT_EQ(Text(listed[4]->NicknameLbl), "YOU");
            EXPECT_EQ(Text(listed[4]->StageLbl), "12");
            EXPECT_FALSE(board->ItemPlayer->Owner().ActiveSelf());
            // With no pinned row the list takes over that row's height.
            EXPECT_EQ(height, 1150 + RankingMenu::PinnedRowHeight);
        }
        else
        {
            for (auto& row : listed)
                EXPECT_NE(Text(row->NicknameLbl), "YOU");
            EXPECT_TRUE(board->ItemPlayer->Owner().ActiveSelf());
            EXPECT_EQ(Text(board->ItemPlayer->RankLbl), "917");
            EXPECT_EQ(height, 1150);
        }
        // Medals for the top three, then badges down to rank 30.
        EXPECT_FALSE(Active(listed[0]->RankLbl));
        EXPECT_TRUE(listed[0]->TopRank[0]->ActiveInHierarchy());
        EXPECT_TRUE(Active(listed[3]->RankLbl));
        // Indexes are ranks less one. The rewards checked here are 3000 at rank 1, 1500 at rank 3,
        // 1000 at rank 10 and 500 at rank 30, the last paid place.
        EXPECT_EQ(Text(listed[0]->RewardkLbl), "3000");
        EXPECT_EQ(Text(listed[2]->RewardkLbl), "1500");
        EXPECT_EQ(Text(listed[9]->RewardkLbl), "1000");
        EXPECT_TRUE(Active(listed[29]->RewardkLbl));
        EXPECT_EQ(Text(listed[29]->RewardkLbl), "500");
        EXPECT_FALSE(Active(listed[30]->RewardkLbl));
        EXPECT_EQ(Text(listed[1]->StageLbl), rank == 5 || rank == 917 ? std::string("998") : "");
    }
    // The countdown runs to the week's end and stands at zero past it, until the result is seen.
    auto* board = View<RankingMenu>("RankingMenu");
    ASSERT_TRUE(board);
    Now(RankingTimeUtil::GetCurrentEndTime() - Engine::TimeSpan(2, 3, 4));
    Run("wait 0.1");
    // The clock runs on during the wait, leaving about 02:03:03.9, and fractions of a second are
    // dropped, so the text is already one second lower.
    EXPECT_EQ(Text(board->Countdown), "Resets In : <#30fdff>02:03:03");
    Now(RankingTimeUtil::GetCurrentEndTime() + Engine::TimeSpan(0, 5, 0));
    Run("wait 0.1");
    EXPECT_EQ(Text(board->Countdown), "Resets In : <#30fdff>00:00:00");
    // An open board does not start the next week; the ended one stays stored for the result
    // screen.
    EXPECT_EQ(RankingTimeUtil::IsNewRanking(), -1);
}

TEST_F(RankingScreens, MissingOrShortStoredListsAreMadeAgainAndThePlayerKeepsRankAndCount)
{
    struct Case
    {
        const char* names;
        const char* scores;
    };
    for (Case c : {Case{R"({"Names":["Solo"]})", "5,4,3"}, Case{"", ""}, Case{"{broken", "x,y"}})
    {
        UIManager::I()->CloseAll("WinMenu", true);
        UIManager::I()->CloseAll("RankingMenu", true);
        Run("wait 0.1");
        SetLevel(6);
        RankingTimeUtil::CreateNewRanking();
        // An empty text in the table stands for a missing key, so the key is deleted and not
        // stored empty.
        for (auto [key, value] : {std::pair{"RANKING_NAMES", c.names}, std::pair{"RankingData", c.scores}})
            if (*value)
                Engine::Preferences::SetString(key, value);
            else
                Engine::Preferences::DeleteKey(key);
        UserData::SetUserRanking(640);
        UserData::SetClearStage(7);
        auto* board = UIManager::I()->Open<RankingMenu>("RankingMenu");
        Run("wait 0.2");
        ASSERT_TRUE(board);
        EXPECT_EQ(board->Listed().size(), 100u);
        EXPECT_FALSE(Text(board->Listed()[10]->NicknameLbl).empty());
        EXPECT_EQ(UserData::LoadNames().size(), 1000u);
        EXPECT_EQ(UserData::LoadRankingFromPrefs(RankingBoard::RankingDataKey).size(), 1000u);
        // Only the lists are made again. A full new week would put the player at rank 999 with a
        // count of 0.
        EXPECT_EQ(UserData::GetUserRanking(), 640);
        EXPECT_EQ(UserData::GetClearStage(), 7);
        // The climb reads the same lists.
        Engine::Preferences::SetString("RANKING_NAMES", R"({"Names":["Solo"]})");
        auto* win = UIManager::I()->Open<WinMenu>("WinMenu");
        ASSERT_TRUE(win);
        Run("wait 0.1");
        EXPECT_NE(Text(Popup(*win).Items[0]->NicknameLbl), "");
        EXPECT_EQ(UserData::LoadNames().size(), 1000u);
    }
}

TEST_F(RankingScreens, AnEndedWeekWithARewardPaysItAfterItsPlaceAndARestartKeepsEachStep)
{
    SetLevel(3);
    Week(11, 9);
    const int cash = UserData::I()->Cash();
    Now(RankingTimeUtil::GetCurrentEndTime() + Engine::TimeSpan(0, 1, 0));
    // Closed and opened again: the week's result takes the home screen's place.
    for (int run = 0; run < 2; ++run)
    {
        // Both passes must find the same state: nothing paid, the week still ended, the rank still
        // 11. The first is left 4.5 seconds after its start, before the reward, so a restart there
        // loses nothing.
        Start();
        SCOPED_TRACE(run);
        ASSERT_TRUE(Shown("RankingResultMenu"));
        EXPECT_FALSE(Shown("HomeMenu"));
        auto* result = View<RankingMenu>("RankingResultMenu");
        ASSERT_TRUE(result);
        EXPECT_EQ(Text(result->RankingLbl), "You Finished <#30fdff>11th");
        EXPECT_EQ(Text(result->RewardLbl), "500");
        EXPECT_EQ(Rows(result->Items)[3], (std::pair<std::string, std::string>{"11", "YOU"}));
        EXPECT_EQ(result->Items[0]->Rank(), 8);
        EXPECT_TRUE(Active(result->Items[0]->RewardkLbl));
        EXPECT_FALSE(result->ResultPopup->ActiveSelf());
        EXPECT_EQ(UserData::I()->Cash(), cash);
        EXPECT_EQ(RankingTimeUtil::IsNewRanking(), -1);
        EXPECT_EQ(UserData::GetUserRanking(), 11);
        if (run == 0)
            Run("wait 3");
    }
    // By 6.5 seconds into this run the reward is paid and the next week has begun, with the player
    // back at rank 999 and no stages.
    Run("wait 5");
    auto* result = View<RankingMenu>("RankingResultMenu");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ResultPopup->ActiveSelf());
    EXPECT_FALSE(result->Scrollview->ActiveSelf());
    EXPECT_EQ(UserData::I()->Cash(), cash + 500);
    EXPECT_EQ(RankingTimeUtil::IsNewRanking(), 1);
    EXPECT_EQ(RankingTimeUtil::GetCurrentEndTime(), RankingTimeUtil::CalculateNextSundayMidnight());
    EXPECT_EQ(UserData::GetUserRanking(), 999);
    EXPECT_EQ(UserData::GetClearStage(), 0);
    EXPECT_EQ(UserData::LoadNames().size(), 1000u);
    Run("tap ResultPopup/CloseButton");
    Run("wait 0.5");
    EXPECT_TRUE(Shown("RankingMenu"));
    EXPECT_FALSE(Shown("RankingResultMenu"));
    // The reward stays paid once.
    Start();
    EXPECT_TRUE(Shown("HomeMenu"));
    EXPECT_FALSE(Shown("RankingResultMenu"));
    EXPECT_EQ(UserData::I()->Cash(), cash + 500);
}

TEST_F(RankingScreens, AnEndedWeekWithoutARewardStartsTheNextAtOnceAndOpensTheBoard)
{
    SetLevel(3);
    Week(31, 2);
    const int cash = UserData::I()->Cash();
    Now(RankingTimeUtil::GetCurrentEndTime() + Engine::TimeSpan(26, 0, 0));
    Start();
    auto* result = View<RankingMenu>("RankingResultMenu");
    ASSERT_TRUE(result);
    EXPECT_EQ(Text(result->RankingLbl), "You Finished <#30fdff>31st");
    EXPECT_FALSE(Active(result->Items[3]->RewardkLbl));
    // The screen still shows rank 31 while the stored rank is already 999, so its text must not be
    // read again from UserData after this point.
    EXPECT_EQ(RankingTimeUtil::IsNewRanking(), 1) << "the next week starts with the result";
    EXPECT_EQ(UserData::GetUserRanking(), 999);
    // The screen closes by itself between 5.5 and 6.7 seconds after the start, with no tap.
    Run("wait 4");
    EXPECT_TRUE(Shown("RankingResultMenu"));
    Run("wait 1.2");
    EXPECT_FALSE(Shown("RankingResultMenu"));
    EXPECT_TRUE(Shown("RankingMenu"));
    // Both screens are RankingMenu objects, so the pointers are compared to show that the board is
    // another one. The old screen may be gone by now, so its pointer is only compared and not
    // followed.
    EXPECT_FALSE(result == View<RankingMenu>("RankingMenu"));
    EXPECT_EQ(UserData::I()->Cash(), cash);
    Start();
    EXPECT_TRUE(Shown("HomeMenu"));
}

TEST_F(RankingScreens, AStartIntoTheFirstStageLeavesTheEndedWeekForTheNextStartAtHome)
{
    // There is no SetLevel before this, so the player is still fresh and the start goes to a stage
    // and not home.
    Week(40, 1);
    Now(RankingTimeUtil::GetCurrentEndTime() + Engine::TimeSpan(1, 0, 0));
    Start();
    EXPECT_NE(Run("state")["stage"], nullptr) << "a fresh player starts in the first stage";
    EXPECT_FALSE(Shown("RankingResultMenu"));
    EXPECT_EQ(RankingTimeUtil::IsNewRanking(), -1) << "the ended week waits";
    // With a level set the next start goes home, and there the waiting result is shown in its
    // place.
    SetLevel(1);
    Start();
    EXPECT_TRUE(Shown("RankingResultMenu"));
    EXPECT_FALSE(Shown("HomeMenu"));
}
}
