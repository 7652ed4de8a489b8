// The home screen's prize wheel played through the pointer: its tutorial from the first pointer
// to the chest tab, the free spin of each new day, video spins, the slowing highlight, and the
// wheel covering the screen while it turns.
#include "chest_fixture.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/meta/chest/TreasureBoxMenu.h"
#include "game/meta/roulette/RouletteController.h"
#include "game/profile/MissionCounters.h"

using namespace Korvane;

namespace
{
// An empty reference counts as not shown, so EXPECT_FALSE(Showing(x)) also holds for an object
// that is gone, while EXPECT_TRUE needs it both present and active up its whole hierarchy.
bool Showing(const Ref<SceneObject>& object)
{
    return object && object->ActiveInHierarchy();
}

// Takes what Owner() hands out, a plain reference, so there is no empty case to test here.
bool Showing(const SceneObject& object)
{
    return object.ActiveInHierarchy();
}

class RouletteFlow : public ChestGame
{
protected:
    // Looks the wheel up again at each call. A reference kept in a test has to be taken anew after
    // Restart(), as the tutorial test does.
    static Ref<RouletteController> Wheel() { return RouletteController::Existing(); }
    // A missing wheel reads as no popup, which lets this be asked before the home screen is up.
    static bool PopupShown() { return Wheel() && Showing(Wheel()->ResultPopup); }
    // A free spin through to its result popup.
    void FreeSpin()
    {
        // ASSERT macros return from the function they stand in, so this helper must be void, and a
        // failure here ends the helper rather than the calling test.
        ASSERT_TRUE(Tap("FreeSpinButton"));
        Run("wait 6");
        ASSERT_TRUE(PopupShown());
    }
    // Read from the stored preferences rather than from the wheel. Free spins and completed video
    // spins both raise it; a failed video does not.
    static int Spins() { return Engine::Preferences::GetInt(std::string(MissionCounters::RouletteSpun)); }
};
}

TEST_F(RouletteFlow, TheTutorialRunsFromTheWheelToTheChestPointer)
{
    Home(16);
    auto wheel = Wheel();
    ASSERT_TRUE(wheel);
    EXPECT_TRUE(Showing(wheel->Tutorial)) << "the pointer at the wheel's button";
    EXPECT_TRUE(Showing(wheel->Notification));
    ASSERT_TRUE(Tap("RouletteButton"));
    Run("wait 0.5");
    // The stored step is the thread of this test: 1 once the wheel is opened, 2, 3 and 4 as the
    // three spins end, 5 when the third popup is closed and 6 when the wheel is closed.
    EXPECT_EQ(UserData::GetTutorialRoulette(), 1);
    EXPECT_FALSE(Showing(wheel->Tutorial));
    EXPECT_TRUE(Showing(wheel->Tutorial1));
    EXPECT_EQ(wheel->FreeLbl->Text(), "FREE x3");

    // The first spin lands on the ticket for the chest that follows.
    const int tickets = UserData::I()->NormalTicket();
    FreeSpin();
    // The tutorial's first draw is fixed, not random, which is why the exact ticket count below
    // can be expected.
    EXPECT_EQ(wheel->CurrentIndex(), RouletteController::TutorialSlot);
    EXPECT_EQ(UserData::I()->NormalTicket(), tickets + 1);
    EXPECT_EQ(UserData::GetTutorialRoulette(), 2);
    EXPECT_EQ(Spins(), 1);
    ASSERT_TRUE(Tap("ResultPopup/CloseBtn"));
    Run("wait 0.2");
    EXPECT_TRUE(Showing(wheel->Tutorial1)) << "the spin pointer again";
    EXPECT_EQ(wheel->FreeLbl->Text(), "FREE x2");

    // A restart between two steps keeps the tutorial and the day's spins.
    Restart();
    Home(16);
    // Taken again so that the checks below read the wheel of the restarted game and not the
    // earlier one.
    wheel = Wheel();
    ASSERT_TRUE(wheel);
    EXPECT_FALSE(Showing(wheel->Tutorial)) << "the wheel was opened before";
    ASSERT_TRUE(Tap("RouletteButton"));
    Run("wait 0.5");
    EXPECT_EQ(wheel->FreeLbl->Text(), "FREE x2");
    EXPECT_TRUE(Showing(wheel->Tutorial1));

    // The second and third spins. The step is read while the popup is still open, so the loop sees
    // 3 and 4 and never the 5 that closing the last popup brings.
    for (int step : {3, 4})
    {
        FreeSpin();
        EXPECT_EQ(UserData::GetTutorialRoulette(), step);
        ASSERT_TRUE(Tap("ResultPopup/CloseBtn"));
        Run("wait 0.2");
    }
    EXPECT_EQ(UserData::GetTutorialRoulette(), 5);
    EXPECT_TRUE(Showing(wheel->Tutorial2)) << "the pointer at the wheel's close button";
    EXPECT_FALSE(Showing(wheel->Tutorial1));
    EXPECT_FALSE(Showing(wheel->freeSpinButton->Owner())) << "three free spins while the tutorial runs";
    EXPECT_TRUE(Showing(wheel->videoSpinButton->Owner()));

    ASSERT_TRUE(Tap("RouletteController/CloseButton"));
    Run("wait 0.2");
    // Closing the wheel does two things at once: it moves the wheel's tutorial to 6 and starts the
    // chest's at 1, which the chest pointer below depends on.
    EXPECT_EQ(UserData::GetTutorialRoulette(), 6);
    EXPECT_EQ(UserData::GetTutorialGacha(), 1);
    EXPECT_TRUE(Showing(wheel->TutorialGacha));
    ASSERT_TRUE(Tap("NavigationBar/ChestButton"));
    Run("wait 0.5");
    auto* chest = View<TreasureBoxMenu>("TreasureBoxMenu");
    ASSERT_TRUE(chest);
    EXPECT_TRUE(Showing(chest->Tutorial)) << "the pointer at the ticket button";
    // Using the ticket button is what takes the chest tutorial from 1 to 2 and removes its
    // pointer; opening the tab alone leaves the pointer showing.
    ASSERT_TRUE(Tap("GemBtn"));
    Run("wait 0.2");
    EXPECT_FALSE(Showing(chest->Tutorial));
    EXPECT_EQ(UserData::GetTutorialGacha(), 2);
}

TEST_F(RouletteFlow, EachNewDayBringsOneFreeSpinAndVideosSpinMeanwhile)
{
    // Must come before Home(): with the tutorial finished the wheel offers one free spin a day
    // instead of the tutorial's three.
    UserData::SetTutorialRoulette(RouletteController::TutorialDone);
    Home(16);
    auto wheel = Wheel();
    ASSERT_TRUE(wheel);
    EXPECT_FALSE(Showing(wheel->Tutorial));
    ASSERT_TRUE(Tap("RouletteButton"));
    Run("wait 0.5");
    EXPECT_EQ(wheel->FreeLbl->Text(), "FREE x1");
    Run("events");
    FreeSpin();
    EXPECT_FALSE(Showing(wheel->Notification));
    EXPECT_TRUE(Showing(wheel->videoSpinButton->Owner()));
    // Counts by adding the comparison's result, 0 or 1, for each event. An event without a name is
    // read as an empty string and adds nothing.
    auto opportunities = [this] {
        int count = 0;
        const auto answer = Run("events");
        for (auto& event : answer["events"])
            count += event.value("name", std::string()) == "rewarded_ad_opportunity";
        return count;
    };
    EXPECT_GE(opportunities(), 1) << "the video button replacing the free one is an ad opportunity";
    ASSERT_TRUE(Tap("ResultPopup/CloseBtn"));
    Run("wait 0.2");

    // A video that fails brings the buttons back and spins nothing.
    Run("ads fail");
    // The video is asked for and fails, so the spin count stays at the 1 left by the free spin and
    // both the video and close buttons must be usable again.
    ASSERT_TRUE(Tap("VideoSpinButton"));
    Run("wait 1");
    EXPECT_TRUE(Showing(wheel->videoSpinButton->Owner()));
    EXPECT_TRUE(Showing(wheel->CloseButton->Owner()));
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(Spins(), 1);
    // Put back before the next video, which has to pay out for the wheel to turn.
    Run("ads reward");
    ASSERT_TRUE(Tap("RouletteController/CloseButton"));
    Run("wait 0.2");
    // With the wheel closed both buttons take a press. This is the counterpart of the checks made
    // during the spin, where the same two must be covered.
    EXPECT_TRUE(Pressable("NavigationBar/Panel/HomeTab/HomeButton"));
    EXPECT_TRUE(Pressable("PlayButton"));
    ASSERT_TRUE(Tap("RouletteButton"));
    Run("wait 0.5");
    ASSERT_TRUE(Tap("VideoSpinButton"));
    // Long enough for the video to end and the wheel to start, yet short of the popup, so the
    // checks below see the wheel in motion.
    Run("wait 1.5");
    EXPECT_TRUE(wheel->IsSpinning());
    // While the wheel turns it covers the home screen, the navigation bar included.
    EXPECT_FALSE(Pressable("NavigationBar/Panel/HomeTab/HomeButton"));
    EXPECT_FALSE(Pressable("PlayButton"));
    EXPECT_FALSE(Showing(wheel->CloseButton->Owner()));
    Run("wait 6");
    EXPECT_TRUE(PopupShown());
    // After one free spin and one video spin this counter reads 1 while Spins() reads 2, so the
    // two must not be taken for the same number.
    EXPECT_EQ(UserData::I()->GA_Roulette(), 1);
    EXPECT_EQ(Spins(), 2);
    ASSERT_TRUE(Tap("ResultPopup/CloseBtn"));

    // Still today after a restart: no free spin. The next local day: one.
    Restart();
    Home(16);
    EXPECT_FALSE(Wheel()->CanSpinFreeToday());
    EXPECT_FALSE(Showing(Wheel()->Notification));
    // The day turns at local midnight, not 24 hours after the last spin. At 22:00 the sum gives
    // 7200 seconds to midnight plus 60, which lands one minute into the new day.
    const auto local = Engine::DateTime::Now();
    Later((local.Date() + Engine::TimeSpan::FromDays(1) - local).TotalSeconds() + 60);
    Home(16);
    EXPECT_TRUE(Showing(Wheel()->Notification));
    ASSERT_TRUE(Tap("RouletteButton"));
    Run("wait 0.5");
    EXPECT_EQ(Wheel()->FreeLbl->Text(), "FREE x1");
    // The stored number is 0 while the label offers one spin, so it is not the number of spins
    // left.
    EXPECT_EQ(Engine::Preferences::GetInt(RouletteController::FreeSpinCountKey), 0);
}

TEST_F(RouletteFlow, TheHighlightSlowsOverItsLastStepsAndStopsOnTheDraw)
{
    Home(16);
    auto wheel = Wheel();
    ASSERT_TRUE(wheel);
    // The three results fit a base of 34 steps plus whatever reaches the target on 8 slots. From
    // 0, 34 steps end on slot 2, so slot 6 needs 4 more: 38. From 5 they end on slot 7, and slot 5
    // is 6 further: 40.
    EXPECT_EQ(wheel->StepsTo(0, 6, 8), 38);
    EXPECT_EQ(wheel->StepsTo(0, 2, 8), 34) << "no offset when the base count already ends there";
    EXPECT_EQ(wheel->StepsTo(5, 5, 8), 40);
    // Of 38 steps the first 28 run at 0.05 s and the last ten climb evenly from 0.1 s to 0.3 s.
    // That makes 1.4 s plus 2 s, about 3.4 s for the whole turn.
    for (int i = 0; i < 28; ++i)
        EXPECT_FLOAT_EQ(wheel->StepWait(i, 38), 0.05f) << i;
    EXPECT_FLOAT_EQ(wheel->StepWait(28, 38), 0.1f);
    // Step 33 is the sixth of the ten slow ones, so it stands 5/9 of the way up: 0.1 + 0.111 =
    // 0.211 s.
    EXPECT_NEAR(wheel->StepWait(33, 38), 0.1f + 5.0f / 9 * 0.2f, 1e-6f);
    EXPECT_FLOAT_EQ(wheel->StepWait(37, 38), 0.3f);

    // Locked below stage 16: the button does nothing.
    Home(14);
    EXPECT_FALSE(Pressable("RouletteButton"));
}

TEST_F(RouletteFlow, ThePopupGrantsTheSlotTheHighlightStopsOn)
{
    UserData::SetTutorialRoulette(RouletteController::TutorialDone);
    Home(16);
    auto wheel = Wheel();
    ASSERT_TRUE(wheel);
    ASSERT_TRUE(Tap("RouletteButton"));
    Run("wait 0.5");
    // Video spins until the popup has shown each kind of prize at least once would be long; the
    // grant of whichever slot comes up is checked against the profile for a run of spins.
    for (int spin = 0; spin < 6; ++spin)
    {
        auto& u = *UserData::I();
        // The entries stand in slot order, so the drawn slot indexes them directly. Cash appears
        // twice because slots 1 and 5 both pay it. The arrays before, after and amounts must keep
        // the same order.
        const int before[] = {u.GuidedAmmo(), u.Cash(), u.PremiumTicket(), u.HomingAmmo(),
                              u.TripleAmmo(), u.Cash(), u.NormalTicket(),  u.Gem()};
        // Only the first spin can be free, since the finished tutorial leaves one a day; the other
        // five go through a video.
        ASSERT_TRUE(Tap(spin == 0 ? "FreeSpinButton" : "VideoSpinButton"));
        // A second more than FreeSpin() waits, because a video has to finish before the wheel
        // turns.
        Run("wait 7");
        ASSERT_TRUE(PopupShown());
        const int slot = wheel->CurrentIndex();
        const int after[] = {u.GuidedAmmo(), u.Cash(), u.PremiumTicket(), u.HomingAmmo(),
                             u.TripleAmmo(), u.Cash(), u.NormalTicket(),  u.Gem()};
        const int amounts[] = {1, 50, 1, 1, 1, 50, 1, 5};
        // Compares the change and not the total, so prizes from earlier spins do not matter. Slot
        // 5, for example, must add 50 cash, and slot 7 must add 5 gems.
        EXPECT_EQ(after[slot] - before[slot], amounts[slot]) << "slot " << slot;
        EXPECT_TRUE(Showing(wheel->slotFrames[static_cast<std::size_t>(slot)]));
        ASSERT_TRUE(Tap("ResultPopup/CloseBtn"));
        Run("wait 0.2");
    }
}
