// The battle screen through the real pointer: the counters at opening, return fire down to the
// stage-end offer, the offer's prices and its refusal once the stage is decided, the pause and the
// quit, lives that stop at nothing, and the zoom gauge of the very first stage.
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/combat/screens/BattleWidgets.h"
#include "game/profile/GameDataController.h"
#include "tests/game/battle_fixture.h"
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>

using namespace Korvane;

namespace
{
using BattleScreen = Testing::BattleFixture;

// Calls the damage callback directly, with no enemy or shell involved. A call costs 50 of the
// hull's 1000, so 20 calls sink a full hull.
void ReturnFire(int times)
{
    for (int i = 0; i < times; ++i)
        UserData::OnReduceHP();
}
}

TEST_F(BattleScreen, OpensWithTheStageTheKillsTheHullAndAReadyFireButton)
{
    auto menu = StartStage(5, 8);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(TextOf("TopBar/StageTMP"), "STAGE-6");
    EXPECT_EQ(TextOf("TopBar/TargetRemain/TargetRemainTMP"), "0/8");
    // TextOf returns the raw text, so the colour tags are part of the expected value.
    EXPECT_EQ(TextOf("TopBar/Hull/HPLabel"), "1000<color=#B7E4F3>/1000</color>");
    EXPECT_EQ(TextOf("Bottom/FireButton/ReloadTimerTMP"), "Fire");
    EXPECT_TRUE(Shown("TopBar/PauseButton"));
    EXPECT_TRUE(Shown("Bottom/AmmoButtonGroup"));
    // The player must hold this very screen, not just one of the same type, because shots and
    // counters pass between the two.
    EXPECT_EQ(Player().gameplayMenu(), menu);
    // The total stays at 8 while the remaining count drops to 7, so the label shows 8 - 7 = 1
    // kill, now in red.
    Level().SetEnemyRemainCount(7);
    EXPECT_EQ(TextOf("TopBar/TargetRemain/TargetRemainTMP"), "<color=red>1</color>/8");
    Shot("battle");

    // A shot through the button: one torpedo fewer, the button reloading with its countdown.
    int before = Player().RemainNormalTorepdo();
    Tap("FireButton");
    EXPECT_EQ(Player().RemainNormalTorepdo(), before - 1);
    EXPECT_FALSE(menu->_fireButton->Interactable());
    EXPECT_NE(TextOf("Bottom/FireButton/ReloadTimerTMP"), "Fire");
    // Three seconds outlast the reload, after which the countdown gives way to the word again.
    Run(3);
    EXPECT_TRUE(menu->_fireButton->Interactable());
    EXPECT_EQ(TextOf("Bottom/FireButton/ReloadTimerTMP"), "Fire");
}

TEST_F(BattleScreen, TwentyHitsSinkTheHullAndOpenTheOfferOnce)
{
    StartStage(5);
    auto menu = Menu();
    // 19 hits take 950 and leave 50, so the stage is one hit from the offer. This pins the border:
    // the offer comes at 0 and not before.
    ReturnFire(19);
    EXPECT_EQ(menu->CurrentHP(), 50);
    EXPECT_FALSE(Shown("ContinuePopup"));
    ReturnFire(1);
    EXPECT_EQ(menu->CurrentHP(), 0);
    EXPECT_TRUE(Shown("ContinuePopup"));
    // Read while the offer is open. If one more hit opened it a second time, this counter would
    // move even though the popup looks the same.
    int shown = User().Counter(&UserData::SaveData::GA_Continue_UI);
    ReturnFire(1);
    EXPECT_EQ(User().Counter(&UserData::SaveData::GA_Continue_UI), shown) << "a sunk hull takes no more fire";
    // The hull number is checked at once, but the bar gets a moment to reach the new value before
    // its fill is read.
    Run(0.2);
    EXPECT_FLOAT_EQ(menu->HP->FillAmount(), 0);
    Shot("offer-free");

    // The first offer ever is the free one, and only that.
    EXPECT_TRUE(Shown("ContinuePopup/Card/Panel/ContinueFree"));
    EXPECT_FALSE(Shown("ContinuePopup/Card/Panel/ContinueCoin"));
    EXPECT_FALSE(Shown("ContinuePopup/Card/Panel/GiveUp"));
    // The flag is already 1 while the button is still untapped, so showing the free offer uses it
    // up. Other tests set it to 1 beforehand to get the paid offer.
    EXPECT_EQ(UserData::FreeContinue(), 1);
    // Taken just before the tap, so the check measures only what the continue adds.
    int torpedoes = Player().RemainNormalTorepdo();
    Tap("ContinueFree");
    EXPECT_FALSE(Shown("ContinuePopup"));
    EXPECT_EQ(Player().RemainNormalTorepdo(), torpedoes + 5);
    EXPECT_EQ(menu->CurrentHP(), 1000) << "a continue repairs the hull";
    EXPECT_EQ(TextOf("TopBar/Hull/HPLabel"), "1000<color=#B7E4F3>/1000</color>");
    // One hit must take exactly 50. A damage handler hooked up twice by the continue would leave
    // 900 instead of 950.
    ReturnFire(1);
    EXPECT_EQ(menu->CurrentHP(), 950) << "return fire counts again, once";
}

TEST_F(BattleScreen, HiddenInterfaceBalanceKeepsTheHull)
{
    auto data = GameDataController::I();
    // The balance is copied before it is changed, because the loaded object is shared with the
    // controller's other field. The swap comes before StartStage so that the stage is built under
    // it.
    auto hidden = std::make_shared<MasterData>(data->GetData());
    hidden->HideUI = true;
    data->Data2 = hidden;
    StartStage(5);
    // Ten hits more than would sink a hull that takes damage.
    ReturnFire(30);
    EXPECT_EQ(Menu()->CurrentHP(), 1000);
    EXPECT_FALSE(Shown("ContinuePopup"));
}

TEST_F(BattleScreen, CoinContinueSendsAShortPlayerToTheVideoForCoins)
{
    // With the free continue already used, the offer shows the coin button instead.
    UserData::SetFreeContinue(1);
    StartStage(5);
    // One coin short of the price of 2000, which the last purchase confirms: 2999 - 2000 = 999.
    User().SetCash(1999);
    // Opens the offer directly, without sinking the hull first.
    Menu()->OnGameEnd();
    Shot("offer");
    ASSERT_TRUE(Shown("ContinuePopup/Card/Panel/ContinueCoin"));
    EXPECT_FALSE(Shown("ContinuePopup/Card/Panel/ContinueFree"));
    Tap("ContinueCoin");
    EXPECT_TRUE(Shown("CoinPopup"));
    // The refused purchase takes nothing; it only leads to the coin popup.
    EXPECT_EQ(User().Cash(), 1999);
    Shot("coins");
    Run(3); // the rewarded video loads
    Tap("CoinClaim");
    Run(3);
    EXPECT_FALSE(Shown("CoinPopup"));
    // The video pays 1000: 1999 + 1000 = 2999. The offer is still open below, so the second tap on
    // the same button can now buy.
    EXPECT_EQ(User().Cash(), 2999);
    int torpedoes = Player().RemainNormalTorepdo();
    Tap("ContinueCoin");
    EXPECT_EQ(User().Cash(), 999);
    EXPECT_EQ(Player().RemainNormalTorepdo(), torpedoes + 5);
    EXPECT_FALSE(Shown("ContinuePopup"));
}

TEST_F(BattleScreen, GivingUpCostsALifeButNeverGoesBelowNone)
{
    struct Case
    {
        int lives;
        int left;
        // Whether losing the life is expected to start the countdown again at 900 instead of
        // leaving the running one alone.
        bool freshCountdown;
    };
    // Going from 5 to 4 starts a new countdown. Going from 2 to 1 keeps the one already running,
    // and 0 stays 0 with its countdown untouched.
    for (auto [lives, left, fresh] : {Case{5, 4, true}, Case{2, 1, false}, Case{0, 0, false}})
    {
        SCOPED_TRACE(lives);
        // The test framework has already called SetUp once, so a case first ends that game and
        // then starts its own. The last case leaves a game standing for the framework's final
        // TearDown. SetUp resets the user statics, so the lives must be set after it.
        TearDown();
        SetUp();
        UserData::SetFreeContinue(1);
        UserData::SetLives(lives);
        // An arbitrary mark: if it is still 123 afterwards, the countdown was not restarted.
        UserData::SetLivesCountdown(123);
        StartStage(5);
        Menu()->OnGameEnd();
        Tap("ContinueCancel");
        EXPECT_EQ(UserData::GetLives(), left);
        EXPECT_EQ(UserData::GetLivesCountdown(), fresh ? 900 : 123);
        EXPECT_EQ(Manager().CurState.Value(), EGameState::Lose);
        EXPECT_EQ(Menu(), nullptr) << "the loss closes the screen";
    }
}

TEST_F(BattleScreen, NothingIsOfferedOrTakenOnceTheStageIsWon)
{
    UserData::SetFreeContinue(1);
    StartStage(5);
    auto menu = Menu();
    // More than the price of 2000, so an unchanged balance below shows that the purchase was
    // refused and not merely too dear.
    User().SetCash(5000);
    UserData::SetLives(3);
    // The offer is open when the last ship sinks; the win's pause is still running.
    menu->OnGameEnd();
    Manager().Win();
    // Tap still demands that the buttons answer the pointer. What must be missing is their effect
    // on coins, lives and the stage's state.
    Tap("ContinueCoin");
    Tap("ContinueCancel");
    EXPECT_EQ(User().Cash(), 5000);
    EXPECT_EQ(UserData::GetLives(), 3);
    EXPECT_EQ(Manager().CurState.Value(), EGameState::Win);

    // Return fire that lands after the win opens nothing.
    Menu()->_continuePopup->SetActive(false);
    int shown = User().Counter(&UserData::SaveData::GA_Continue_UI);
    // Enough hits to sink a full hull, so a stage still in play would make an offer here.
    ReturnFire(20);
    EXPECT_FALSE(Shown("ContinuePopup"));
    EXPECT_EQ(User().Counter(&UserData::SaveData::GA_Continue_UI), shown);

    // Nor can the win be paused or quit.
    Tap("PauseButton");
    EXPECT_FALSE(Shown("PausePopup"));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(BattleScreen, PauseHoldsTheStageAndQuittingCostsALife)
{
    // Starting values picked so that the quit at the end changes them visibly: a life is lost, the
    // streak of 12 is wiped and the quest status moves from 1 to 3.
    UserData::SetLives(5);
    UserData::SetWinStreak(12);
    UserData::SetIslandQuestStatus(1);
    StartStage(5);
    Tap("PauseButton");
    EXPECT_TRUE(Shown("PausePopup"));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0);
    Run(0.4);
    Shot("pause");

    // The sound switches flip the settings and each other.
    Tap("SeOn");
    // 0 is off and 1 is on. The tapped switch is replaced by its counterpart, which is why the
    // next tap goes to SeOff.
    EXPECT_EQ(UserData::SE(), 0);
    EXPECT_TRUE(Shown("PausePopup/Card/Panel/PauseG1/SeOff"));
    Tap("SeOff");
    EXPECT_EQ(UserData::SE(), 1);

    Tap("ResumeButton");
    EXPECT_FALSE(Shown("PausePopup"));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);

    Tap("PauseButton");
    Tap("QuitButton");
    // The quit button only brings up a second panel. The life and the streak are lost when
    // ConfirmButton is tapped, not before.
    EXPECT_TRUE(Shown("PausePopup/Card/Panel/PauseG2"));
    Shot("quit");
    Tap("ConfirmButton");
    EXPECT_EQ(UserData::GetLives(), 4);
    // The player had the full 5 lives, so losing one starts the countdown at 900, as giving up
    // does.
    EXPECT_EQ(UserData::GetLivesCountdown(), 900);
    EXPECT_EQ(UserData::GetWinStreak(), 0);
    EXPECT_TRUE(UserData::ShowTornadoFail);
    EXPECT_EQ(UserData::GetIslandQuestStatus(), 3);
    EXPECT_TRUE(UserData::ShowIsland);
    // The quit happens from the pause, where the scale was 0. Left there, it would freeze whatever
    // comes next.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_EQ(Manager().CurState.Value(), EGameState::Playing) << "a quit decides nothing";
}

TEST_F(BattleScreen, QuittingWithNoLifeLeftStaysAtNone)
{
    // The pause popup's quit takes a life by its own path, so the floor at 0 is checked here as
    // well as for giving up.
    UserData::SetLives(0);
    StartStage(5);
    Tap("PauseButton");
    Tap("QuitButton");
    Tap("ConfirmButton");
    EXPECT_EQ(UserData::GetLives(), 0);
}

TEST_F(BattleScreen, FirstStageHasNoPauseAndItsZoomGaugeFollowsTheRig)
{
    // Index 0 skips the part of StartStage that opens the screen, so a menu here means the stage
    // opened it by itself.
    auto menu = StartStage(0);
    ASSERT_NE(menu, nullptr) << "the first stage opens its own screen";
    EXPECT_FALSE(Shown("TopBar/PauseButton"));
    Run(0.2);
    auto zoom = menu->Owner().GetComponentInChildren<ZoomUi>();
    ASSERT_TRUE(zoom);
    Rig()._camera->fieldOfView = 54; // halfway between the widest and the closest view
    // The field of view was written straight to the camera, so the listeners have to be told of
    // the new ratio by hand.
    Rig().OnZoomRatioChanged(Rig().GetZoomRatio());
    EXPECT_EQ(TextOf("Zoom/Arrow/ZoomTMP"), "3.0");
    EXPECT_FLOAT_EQ(zoom->_arrowRectTf->AnchoredPosition().y, 0);
    // A ratio beyond the end of the range. With 3.0 at the middle and 5.0 at the end, an unclamped
    // scale would read 5.8 here.
    zoom->OnZoomRatioChanged(1.2f);
    EXPECT_EQ(TextOf("Zoom/Arrow/ZoomTMP"), "5.0");
    Shot("first-stage");
}

TEST_F(BattleScreen, HitFlashesTheNearestSideAtMostOnceASecond)
{
    StartStage(5);
    auto menu = Menu();
    // The side is chosen by the nearest hit trigger. From x 40 the one at 50 is about 10 away and
    // the one at -50 about 90, so index 1 flashes.
    UserData::OnHit({40, 0, 3});
    EXPECT_TRUE(menu->_hitAnimation[1]->IsPlaying());
    EXPECT_FALSE(menu->_hitAnimation[0]->IsPlaying());
    Run(0.5);
    UserData::OnHit({-40, 0, 3});
    EXPECT_FALSE(menu->_hitAnimation[0]->IsPlaying()) << "within a second of the last flash";
    // Now 1.2 seconds after the flash but only 0.7 after the ignored hit. The next flash plays, so
    // the second is counted from the last flash and an ignored hit does not extend it.
    Run(0.7);
    UserData::OnHit({-40, 0, 3});
    EXPECT_TRUE(menu->_hitAnimation[0]->IsPlaying());
}

TEST(Compass, EnemiesSitByTheirBearingFromTheHeadingAcrossTheSeam)
{
    struct Case
    {
        // Bearing and yaw are in degrees. The expected value is a place on the strip, where 0 is
        // the left end and 0.5 is straight ahead.
        float bearing, yaw, expected;
    };
    // The place is 0.5 plus the signed shortest turn divided by 360. Bearing 2 from yaw 358
    // differs by -356, which wraps to 4 and lands just right of the middle. Exactly behind counts
    // as -180, so it sits at 0 and not at 1.
    for (auto [bearing, yaw, expected] :
         {Case{0, 0, 0.5f}, Case{90, 0, 0.75f}, Case{270, 0, 0.25f}, Case{181, 179, 0.5f + 2 / 360.0f},
          Case{179, 181, 0.5f - 2 / 360.0f}, Case{2, 358, 0.5f + 4 / 360.0f}, Case{180, 0, 0}})
        EXPECT_NEAR(CompassUi::StripPosition(bearing, yaw), expected, 1e-4f) << bearing << " from " << yaw;
    EXPECT_FLOAT_EQ(CompassUi::BearingOf({0, 0, 5}), 0);
    EXPECT_FLOAT_EQ(CompassUi::BearingOf({5, 0, 0}), 90);
    // Bearings run clockwise from +z and stay within 0 to 360, so the left side is 270 and not
    // -90. The zero vector below has no direction and reads as 0.
    EXPECT_FLOAT_EQ(CompassUi::BearingOf({-5, 0, 0}), 270);
    EXPECT_FLOAT_EQ(CompassUi::BearingOf({0, 0, 0}), 0);
}

namespace
{
// The real game from the consent popup: the first stage opens the real battle screen.
class BattleInTheGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto folder = std::filesystem::temp_directory_path() / ("korvane-battle-in-game-" + std::to_string(::getpid()));
        // An empty data folder makes this a new player, which is what brings up the consent popup
        // and then the first stage.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Host::HeadlessOptions options;
        options.dataFolder = folder.string();
        // No boot function is passed, unlike in BattleFixture, so the driver starts with its own
        // default.
        _driver = std::make_unique<Playtest::Driver>(options);
        for (auto line : {"wait 1", "tap AcceptButton", "wait 4"})
            EXPECT_TRUE(_driver->Execute(line)["ok"].get<bool>()) << line;
    }
    void TearDown() override { _driver.reset(); }

    static GameplayMenu* Menu()
    {
        BaseUIView* view = nullptr;
        return UIManager::I()->IsSpecificViewShown("GameplayMenu", view) ? dynamic_cast<GameplayMenu*>(view) : nullptr;
    }

    std::unique_ptr<Playtest::Driver> _driver;
};
}

TEST_F(BattleInTheGame, TheFirstStageOffersAContinueWhenItsHullIsGoneAndNotAfterTheWin)
{
    auto menu = Menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GameManager::I()->CurState.Value(), EGameState::Playing);
    ReturnFire(20);
    // An ASSERT, because the tap below needs the popup to be open.
    ASSERT_TRUE(menu->_continuePopup->ActiveInHierarchy());
    EXPECT_TRUE(_driver->Execute("tap ContinueFree")["ok"].get<bool>());
    EXPECT_FALSE(menu->_continuePopup->ActiveInHierarchy());
    // The hull is compared with the screen's own maximum, as this stage is set up by the game and
    // not by the fixture.
    EXPECT_EQ(menu->CurrentHP(), menu->MaxHP());

    GameManager::I()->Win();
    int shown = UserData::I()->Counter(&UserData::SaveData::GA_Continue_UI);
    // The continue repaired the hull, so these 20 hits are again enough to sink it if they still
    // counted.
    ReturnFire(20);
    EXPECT_FALSE(menu->_continuePopup->ActiveInHierarchy()) << "the win's pause offers nothing";
    EXPECT_EQ(UserData::I()->Counter(&UserData::SaveData::GA_Continue_UI), shown);
    // Long enough for the pause after the win to end and the screen to close.
    _driver->Execute("wait 2.5");
    EXPECT_EQ(Menu(), nullptr) << "the win closes the battle screen";
}

TEST_F(BattleScreen, StageThirtyFiveOffersItsLargerContinue)
{
    UserData::SetFreeContinue(1);
    // Stored before the stage is built; the check at the end expects this stock to rise from 4 to
    // 7.
    User().SetTripleAmmo(4);
    StartStage(34);
    User().SetCash(2000);
    // Slot 2 holds the triple torpedoes. Both counts are read before the offer, so the gains of 5
    // and 2 are measured on their own.
    int normal = Player().RemainNormalTorepdo(), triple = Player().GetRemainTorepdo(2);
    Menu()->OnGameEnd();
    EXPECT_TRUE(Shown("ContinuePopup/Card/Panel/Stage35Group"));
    EXPECT_FALSE(Shown("ContinuePopup/Card/Panel/DefaultGroup"));
    Tap("ContinueCoin");
    EXPECT_EQ(Player().RemainNormalTorepdo(), normal + 5);
    EXPECT_EQ(Player().GetRemainTorepdo(2), triple + 2);
    EXPECT_EQ(User().TripleAmmo(), 7);
    // The continue must leave the first slot selected, even though it also filled another one.
    EXPECT_EQ(Player().AmmoIdx(), 0);
}

TEST_F(BattleScreen, TheRemainingButtonsAnswerThePointerToo)
{
    UserData::SetFreeContinue(1);
    StartStage(12);
    Run(3); // the rewarded video loads
    Tap("PauseButton");
    Tap("BgmOn");
    EXPECT_EQ(UserData::BGM(), 0);
    Tap("BgmOff");
    EXPECT_EQ(UserData::BGM(), 1);
    // A second way out of the pause, which has to restore the time scale just as ResumeButton
    // does.
    Tap("ClosePopupButton");
    EXPECT_FALSE(Shown("PausePopup"));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);

    // With no coins the coin button leads to the coin popup. Cancelling that returns to the offer,
    // which is still open for the video.
    User().SetCash(0);
    Menu()->OnGameEnd();
    Tap("ContinueCoin");
    Tap("CoinCancel");
    EXPECT_FALSE(Shown("CoinPopup"));
    int torpedoes = Player().RemainNormalTorepdo();
    Tap("ContinueVideo");
    Run(3);
    EXPECT_FALSE(Shown("ContinuePopup"));
    EXPECT_EQ(Player().RemainNormalTorepdo(), torpedoes + 5);
    EXPECT_EQ(User().Counter(&UserData::SaveData::GA_Continue_Video), 1);
    bool named = false;
    auto events = Do("events");
    // Other events are logged too, so the list is searched for the name. Stage index 12 appears in
    // it as Stage13.
    for (auto& event : events["events"])
        named = named || event["name"] == "RewardButton:Clicked:Continue_Fail Screen:Ad View:Stage13";
    EXPECT_TRUE(named) << "the video continue names stage 13" << events.dump();

    // The normal slot's refill, through its own video button.
    Player().SetRemainTorepdo(2);
    // Raised by hand so that the screen takes notice of the lowered count; no torpedo is fired.
    UserData::OnShoot();
    Run(3);
    Tap("VideoButton0");
    Run(3);
    EXPECT_EQ(Player().RemainNormalTorepdo(), 5);
    EXPECT_TRUE(Shown("Bottom/NotifyPopup") || User().Counter(&UserData::SaveData::GA_IG_Normal) == 1);
    EXPECT_EQ(User().Counter(&UserData::SaveData::GA_IG_Normal), 1);
}

TEST_F(BattleScreen, AGuidedTorpedoClearsTheScreenAndAddedTorpedoesAreAnnounced)
{
    StartStage(5);
    // The guiding callback is raised directly, so the screen's reaction is tested without steering
    // a torpedo.
    UserData::OnGuiding(true);
    EXPECT_FALSE(Shown("TopBar"));
    EXPECT_FALSE(Shown("Bottom"));
    UserData::OnGuiding(false);
    EXPECT_TRUE(Shown("TopBar"));
    // Three torpedoes for slot 2: the first number becomes the "+3" and the second picks the icon,
    // so the other four icons must stay hidden.
    UserData::OnAddedAmmo(3, 2);
    EXPECT_TRUE(Shown("Bottom/NotifyPopup"));
    EXPECT_EQ(TextOf("Bottom/NotifyPopup/NotifyLabel"), "+3");
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(Shown("Bottom/NotifyPopup/Icon" + std::to_string(slot)), slot == 2) << slot;
}
