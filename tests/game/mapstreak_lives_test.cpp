// The home screen's lives popup, driven through the real game and its pointer.
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIManager.h"
#include "game/meta/HomeMenu.h"
#include "game/meta/lives/LivesPopupController.h"
#include "game/profile/UserData.h"
#include "tests/game/fresh_game.h"
#include "tools/playtest/driver/Driver.h"
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

using namespace Korvane;

namespace
{
// Opens the lives popup by pressing Play with no life left, then buys or earns lives in it.
// SetUp() opens home and keeps a pointer to the popup's controller, which the tests read while
// their taps go through the real buttons. Group1 is the offer shown below five lives and Group2
// the content for full lives. Lives and coins are set directly in the profile, so each check
// starts from a known balance.
class LivesPopup : public Testing::FreshGame
{
protected:
    void SetUp() override
    {
        // Goes first, because the profile and the view manager used below belong to the game it
        // starts.
        FreshGame::SetUp();
        UserData::I()->SetLevelMax(3);
        UserData::I()->SetLevelIndex(3);
        auto* home = UIManager::I()->Open<HomeMenu>("HomeMenu");
        ASSERT_TRUE(home);
        Run("wait 0.2");
        // The controller sits on an object of the home screen, so the pointer holds as long as
        // that home stays open.
        popup = home->LivesPopup->GetComponent<LivesPopupController>().Get();
        ASSERT_TRUE(popup);
    }
    void SetCash(int cash)
    {
        UserData::I()->SetCash(cash);
        // The shown amount is kept apart from the balance and has to be brought level with it.
        UserData::I()->SyncDisplayCash();
    }
    // Play with no life left opens the popup.
    void OpenByPlay()
    {
        // Set before the tap: with a life left, Play would not lead to this popup.
        UserData::SetLives(0);
        Run("tap PlayButton");
        Run("wait 0.3");
        ASSERT_TRUE(popup->Owner().ActiveSelf());
    }
    bool Shown(const Ref<SceneObject>& object) { return object && object->ActiveInHierarchy(); }

    LivesPopupController* popup = nullptr;
};

TEST_F(LivesPopup, CoinsBuyALifeOnlyWhenThereAreEnough)
{
    OpenByPlay();
    EXPECT_TRUE(Shown(popup->Group1));
    EXPECT_FALSE(Shown(popup->Group2));
    EXPECT_EQ(popup->LivesLbl->Text(), "0");
    // One coin below the price of 500.
    SetCash(499);
    Run("tap CoinButton");
    Run("wait 0.3");
    EXPECT_TRUE(Shown(popup->NeedMorePopup));
    EXPECT_EQ(UserData::GetLives(), 0);
    EXPECT_EQ(UserData::I()->Cash(), 499);
    // The whole path is given because more than one popup here has a CloseButton.
    Run("tap NeedMorePopup/Frame/Card/Panel/CloseButton");
    Run("wait 0.3");
    EXPECT_FALSE(Shown(popup->NeedMorePopup));

    SetCash(500);
    Run("tap CoinButton");
    Run("wait 0.3");
    EXPECT_EQ(UserData::GetLives(), 1);
    EXPECT_EQ(UserData::I()->Cash(), 0);
    EXPECT_TRUE(Shown(popup->RewardPopup));
    Run("tap RewardOkButton");
    Run("wait 0.3");
    EXPECT_FALSE(Shown(popup->RewardPopup));
    EXPECT_TRUE(popup->Owner().ActiveSelf()) << "the life-gained popup closes alone";

    // From four lives a purchase fills them, and the popup turns to its full content.
    UserData::SetLives(4);
    // Enough for two lives: after this purchase 500 coins remain, so the refusal below comes from
    // the full lives and not from the price.
    SetCash(1000);
    Run("tap CoinButton");
    Run("wait 0.2");
    EXPECT_EQ(UserData::GetLives(), 5);
    EXPECT_TRUE(Shown(popup->Group2));
    EXPECT_FALSE(Shown(popup->Group1));
    // With five lives the coins buy nothing.
    popup->OnCoinClicked();
    EXPECT_EQ(UserData::GetLives(), 5);
    // The handler was called directly, as its button went away with Group1; it has to refuse by
    // itself.
    EXPECT_EQ(UserData::I()->Cash(), 500);
    EXPECT_FALSE(Shown(popup->NeedMorePopup));
    Run("tap RewardOkButton");
    Run("wait 0.2");
    Run("tap Lives/Frame/Card/Panel/CloseButton");
    Run("wait 0.2");
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    EXPECT_TRUE(popup->Group1->ActiveSelf()) << "a closed popup comes back at its offer";
}

TEST_F(LivesPopup, VideosGiveALifeOrCoinsOnlyWhenWatchedToTheEnd)
{
    OpenByPlay();
    SetCash(0);
    // Holds for the following videos too, until the mode is changed below.
    Run("ads fail");
    Run("tap VideoButton");
    Run("wait 2");
    EXPECT_EQ(UserData::GetLives(), 0);
    EXPECT_FALSE(Shown(popup->RewardPopup));
    EXPECT_TRUE(popup->Owner().ActiveSelf()) << "a failed video closes nothing";

    // With no coins this tap opens the popup that holds GetCoinButton.
    Run("tap CoinButton");
    Run("wait 0.2");
    Run("tap GetCoinButton");
    Run("wait 2");
    EXPECT_EQ(UserData::I()->Cash(), 0);
    EXPECT_TRUE(Shown(popup->NeedMorePopup));

    Run("ads reward");
    Run("tap GetCoinButton");
    Run("wait 2");
    // One video pays 1000 coins, the price of two lives.
    EXPECT_EQ(UserData::I()->Cash(), 1000);
    EXPECT_FALSE(Shown(popup->NeedMorePopup));

    Run("tap VideoButton");
    Run("wait 2");
    EXPECT_EQ(UserData::GetLives(), 1);
    EXPECT_TRUE(Shown(popup->RewardPopup));
    Run("tap RewardOkButton");

    // Lives that fill up while the video plays get no extra life, but the popup still confirms.
    Run("wait 0.3");
    // The confirmation has to be gone before the video button beneath it is tapped again.
    ASSERT_FALSE(Shown(popup->RewardPopup));
    Run("tap VideoButton");
    Run("wait 0.2");
    // Set after 0.2 seconds, while the video is still running, so its reward meets a full count
    // and must not make six.
    UserData::SetLives(5);
    Run("wait 2");
    EXPECT_EQ(UserData::GetLives(), 5);
    EXPECT_TRUE(Shown(popup->RewardPopup));
}

TEST_F(LivesPopup, TheCountdownReadsMinutesAndSecondsAndFullLivesSwitchTheContent)
{
    OpenByPlay();
    UserData::SetLivesCountdown(900);
    // Called by hand, so no game time passes that could lower the countdown before the label is
    // read.
    popup->OnUpdate();
    EXPECT_EQ(popup->CountdownLbl->Text(), "15:00");
    // 61 seconds are one minute and one second, each padded to two digits.
    UserData::SetLivesCountdown(61);
    popup->OnUpdate();
    EXPECT_EQ(popup->CountdownLbl->Text(), "01:01");
    // Five lives reached while the popup is open: the next frame shows the full content.
    UserData::SetLives(5);
    Run("wait 0.05");
    EXPECT_TRUE(Shown(popup->Group2));
    EXPECT_FALSE(Shown(popup->Group1));
    EXPECT_EQ(popup->LivesLbl->Text(), "5");
}
}
