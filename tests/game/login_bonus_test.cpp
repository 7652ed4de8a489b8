// The seven-day login bonus on the home screen, through the pointer and a moved clock: a week of
// claims with a restart in the middle, the bundle on the seventh day and the wrap to the first, a
// missed day, the calendar-date rule, the pointers and the lock.
#include "missions_fixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/meta/login/DailyBonusController.h"
#include "game/meta/login/DailyBonusItem.h"
#include "game/profile/MissionCounters.h"

using namespace Korvane;

namespace
{
// Plays the login bonus by taps while the fixture's clock is moved, and compares the popup, the
// profile and the stored preferences after a claim. A typical test opens home, lets Claimable()
// open the popup and find the highlighted day, and hands that index to Claim(), which presses the
// day and closes the popup again. Day indices count from zero, while the button names and the
// stage names count from one. The claimed index and the claim time are kept in preferences, so a
// week can go on after a restart.
class LoginBonus : public DailyGame
{
protected:
    static DailyBonusController& Bonus()
    {
        auto bonus = Engine::FindObjectOfType<DailyBonusController>();
        EXPECT_TRUE(bonus);
        return *bonus;
    }
    // Looks the item up by its Index field, not by its place among the children, so the layout
    // order does not matter. A reference cannot be empty, so an unknown index throws, which gtest
    // reports as a failure of the running test.
    static DailyBonusItem& Day(int index)
    {
        for (auto& item : Bonus().Owner().GetComponentsInChildren<DailyBonusItem>(true))
            if (item->Index == index)
                return *item;
        throw std::runtime_error("no such day");
    }
    static bool Badge() { return Bonus().Notification->ActiveSelf(); }
    // Opens the popup and says which day can be claimed, -1 for none.
    int Claimable()
    {
        // The popup stays open after this call: the caller goes on with Claim(), closes it by a
        // tap, or opens home again.
        EXPECT_TRUE(Tap("LoginBonusButton"));
        Run("wait 0.5");
        int found = -1;
        for (int i = 0; i < DailyBonusController::MaxDays; ++i)
            if (Day(i).FocusFrame->ActiveSelf())
            {
                // A second lit frame fails here, because found then already holds the first one.
                EXPECT_EQ(found, -1);
                found = i;
            }
        return found;
    }
    // Claims a day through its button and checks what it paid.
    void Claim(int index)
    {
        auto& user = *UserData::I();
        // Read before the tap, since the balances carry over from earlier claims and only the
        // difference tells what this one paid.
        const int cash = user.Cash(), premium = user.PremiumTicket(), guided = user.GuidedAmmo();
        const int counter = Int(std::string(MissionCounters::LoginBonusClaimed));
        ASSERT_TRUE(Tap("Day" + std::to_string(index + 1)));
        Run("wait 2");
        // A positive Value is paid in coins. The day without one is the bundle: one premium ticket
        // and one guided torpedo, with the coins untouched.
        const int value = Day(index).Value;
        if (value > 0)
        {
            EXPECT_EQ(user.Cash(), cash + value) << index;
            EXPECT_EQ(user.PremiumTicket(), premium);
        }
        else
        {
            EXPECT_EQ(user.Cash(), cash);
            EXPECT_EQ(user.PremiumTicket(), premium + 1);
            EXPECT_EQ(user.GuidedAmmo(), guided + 1);
        }
        EXPECT_EQ(Int(std::string(MissionCounters::LoginBonusClaimed)), counter + 1);
        EXPECT_TRUE(Day(index).ClearFrame->ActiveSelf());
        EXPECT_FLOAT_EQ(Day(index).IconGroup->Alpha(), 0.25f);
        EXPECT_FALSE(Day(index).FocusFrame->ActiveSelf());
        EXPECT_FALSE(Badge());
        // The stored index is the day just claimed, not the next one: after Claim(0) it is 0, and
        // a day later day 1 is offered.
        EXPECT_EQ(Int(DailyBonusController::DayIndexKey), index);
        EXPECT_FALSE(Pressable("Day" + std::to_string(index + 1))) << "a claimed day takes no second press";
        ASSERT_TRUE(Tap("DailyBonusController/CloseButton"));
    }
};

TEST_F(LoginBonus, SevenDaysAreClaimedWithTheBundleLastThenTheWeekWraps)
{
    OpenHome(4);
    EXPECT_TRUE(Badge()) << "nothing stored: the first day waits";
    EXPECT_FALSE(Engine::Preferences::HasKey(DailyBonusController::LastClaimKey));
    // An assertion, because Claim(0) would press a day that is not on offer and fail in a less
    // telling way.
    ASSERT_EQ(Claimable(), 0);
    EXPECT_TRUE(Day(3).Unlocked->ActiveSelf()) << "days ahead hide their reward";
    EXPECT_FALSE(Day(3).Icon->ActiveSelf());
    EXPECT_EQ(Day(2).ValueLable->Text(), "200");
    EXPECT_EQ(Day(6).ValueLable->Text(), "Grand prize") << "the seventh day keeps its own text";
    Claim(0);
    Run("wait 1");
    // The first 26 characters end after the minutes; the seconds are left out because they depend
    // on how long the steps above took.
    EXPECT_EQ(Bonus().TimerLbl->Text().substr(0, 26), "Resets In : <#30fdff>23:59");
    EXPECT_EQ(Pref(DailyBonusController::LastClaimKey), std::to_string(Bonus().LastClaimTime().Ticks()));

    OpenHome(4);
    EXPECT_FALSE(Badge());
    EXPECT_EQ(Claimable(), -1) << "claimed today";

    for (int day = 1; day < 7; ++day)
    {
        // 25 hours lie past the 24 of the wait and short of the 48 that would break the week, so
        // each round lands on the following day.
        Away(25);
        OpenHome(4);
        EXPECT_TRUE(Badge()) << day;
        ASSERT_EQ(Claimable(), day);
        EXPECT_TRUE(Day(day - 1).ClearFrame->ActiveSelf());
        Claim(day);
        if (day == 3)
            Restart();
    }
    Away(25);
    OpenHome(4);
    EXPECT_EQ(Claimable(), 0) << "after the seventh day comes the first";
    for (int i = 1; i < 7; ++i)
        EXPECT_TRUE(Day(i).Unlocked->ActiveSelf());
    EXPECT_TRUE(Run("state")["errors"].empty());
}

TEST_F(LoginBonus, AMissedDayStartsTheWeekAgain)
{
    OpenHome(4);
    ASSERT_EQ(Claimable(), 0);
    Claim(0);
    Away(25);
    OpenHome(4);
    ASSERT_EQ(Claimable(), 1);
    Claim(1);
    // Measured from Claim(1), this stays half an hour under the limit.
    Away(47.5);
    OpenHome(4);
    EXPECT_EQ(Claimable(), 2) << "under 48 hours the next day still waits";
    // Closed without claiming, so the claim time stays: 47.5 hours and the next one make 48.5.
    Run("tap DailyBonusController/CloseButton");
    Away(1);
    Restart();
    OpenHome(4);
    EXPECT_TRUE(Badge());
    ASSERT_EQ(Claimable(), 0) << "48 hours and more: back to the first day";
    Claim(0);
}

TEST_F(LoginBonus, ANewCalendarDateBeforeTheDayIsUpLetsTheSameDayBeClaimedAgain)
{
    // Starting at 20:00, six hours more give 02:00 on the next date in UTC. The clock is set
    // before the restart, so the game runs from it.
    now = "2026-01-05T20:00:00Z";
    driver.reset();
    Start();
    OpenHome(4);
    ASSERT_EQ(Claimable(), 0);
    Claim(0);
    // Six hours on it is another date in UTC, but not yet a day since the claim.
    Away(6);
    OpenHome(4);
    // The badge and the claim differ here: the new date lets the day be claimed, but the badge
    // stays off.
    EXPECT_FALSE(Badge());
    EXPECT_EQ(Claimable(), 0) << "the same day, claimable again";
    Claim(0);
    // Counted from the first claim, 24 minus 6 hours would leave less than 18; 23 shows that the
    // second claim replaced the time.
    EXPECT_EQ(Bonus().GetRemainingTime().Hours(), 23) << "the day starts again from this claim";
}

TEST_F(LoginBonus, ThePointersLeadToTheFirstClaimAndTheBonusOpensFromStageFive)
{
    // Level index 3 is stage four, one short of the opening; index 4 below is stage five.
    OpenHome(3);
    EXPECT_FALSE(Tap("LoginBonusButton"));
    EXPECT_FALSE(Bonus().Tutorial1->ActiveSelf());
    Run("wait 0.5");
    EXPECT_EQ(Bonus().TimerLbl->Text(), "Resets In : <#30fdff>00:00:00");

    OpenHome(4);
    EXPECT_TRUE(Bonus().Tutorial1->ActiveSelf());
    ASSERT_TRUE(Tap("LoginBonusButton"));
    // The pointer moves on with the tap: the one on home goes out, the one in the popup comes on,
    // and step 2 is stored.
    EXPECT_FALSE(Bonus().Tutorial1->ActiveSelf());
    EXPECT_TRUE(Bonus().Tutorial2->ActiveSelf());
    EXPECT_EQ(UserData::GetTutorialDaily(), 2);
    EXPECT_FALSE(Pressable("PlayButton")) << "the popup covers the home screen";
    EXPECT_FALSE(Pressable("HomeButton")) << "and the navigation bar";
    ASSERT_TRUE(Tap("Day1"));
    EXPECT_FALSE(Bonus().Tutorial2->ActiveSelf());
    OpenHome(4);
    EXPECT_FALSE(Bonus().Tutorial1->ActiveSelf());
}

TEST_F(LoginBonus, AnUnreadableClaimTimeStartsAgainAtTheFirstDay)
{
    // The text cannot be read as a time, so the index stored beside it must not count either: day
    // 0 is offered, not 4 or 5.
    Engine::Preferences::SetString(DailyBonusController::LastClaimKey, "soon");
    Engine::Preferences::SetInt(DailyBonusController::DayIndexKey, 4);
    OpenHome(4);
    EXPECT_TRUE(Badge());
    EXPECT_EQ(Claimable(), 0);
    EXPECT_TRUE(Run("state")["errors"].empty());
}
}
