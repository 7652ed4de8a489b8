// Whole stages played through the real scenes and the pointer, checked by what a player gets and
// by what the game tells the outside services and the daily missions: a win with and without the
// coin video, a loss, and the one-time gift before stage 5.
#include "engine/storage/Preferences.h"
#include "framework/ui/UIManager.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/stage/LevelController.h"
#include "game/combat/torpedo/PlayerController.h"
#include "game/meta/WinMenu.h"
#include "game/profile/MissionCounters.h"
#include "game/profile/UserData.h"
#include "tests/game/fresh_game.h"
#include "tools/playtest/driver/Driver.h"
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Korvane;

namespace
{
// Each test reads a number before an action and compares it afterwards, so the checks hold
// whatever a new profile starts with. Stage indexes count from 0 and the reported names from 1:
// Play(1) is announced as Stage2, Play(4) as Stage5.
class Campaign : public Testing::FreshGame
{
protected:
    // "service name" of every call to an outside service since the last asking.
    std::vector<std::string> Events()
    {
        std::vector<std::string> names;
        // Asking empties the list, so a bare call to Events() serves to forget what was reported
        // earlier.
        auto answer = Run("events");
        for (auto& event : answer["events"])
            names.push_back(event["service"].get<std::string>() + " " + event["name"].get<std::string>());
        return names;
    }
    static bool Has(const std::vector<std::string>& events, const std::string& name)
    {
        return std::find(events.begin(), events.end(), name) != events.end();
    }
    // A counter that was never written reads as 0, so a baseline can be taken before the first
    // win.
    static int Count(std::string_view key) { return Engine::Preferences::GetInt(std::string(key), 0); }
    // From home with this progress: Play, the normal load, and the gift screen when it comes.
    void Play(int index)
    {
        // Out of the running stage's screen as its end would take the player.
        UIManager::I()->CloseAll("GameplayMenu", true);
        UIManager::I()->CloseAll("HomeMenu", true);
        UserData::I()->SetLevelMax(index);
        UserData::I()->SetLevelIndex(index);
        UIManager::I()->Open("HomeMenu");
        Run("wait 0.5");
        Run("tap PlayButton");
        Run("wait 5");
        // A failed assert here leaves only Play, not the test that called it, so the callers
        // assert again on the screen they need.
        ASSERT_TRUE(ViewShown("LoadoutMenu"));
        Run("tap NormalButton");
        Run("wait 1");
    }
};

TEST_F(Campaign, AWonStageIsReportedCountedAndPaidWithOrWithoutTheCoinVideo)
{
    for (bool video : {false, true})
    {
        SCOPED_TRACE(video ? "with the video" : "without the video");
        // The framework has already run SetUp once, and its own TearDown ends the last round.
        // Rebuilding here gives both rounds an empty data folder, so the second finds no coins,
        // counters or clicks from the first.
        TearDown();
        SetUp();
        Events();
        Play(1);
        ASSERT_TRUE(ViewShown("GameplayMenu"));
        auto started = Events();
        EXPECT_TRUE(Has(started, "design Stage2:WholeProgress:Level:Start"));
        EXPECT_TRUE(Has(started, "ads level_start"));

        // One StageWon counter stands for all of them: the loop below expects every one to reach
        // this value plus one, which needs them equal before the win.
        const int won = Count(MissionCounters::StageWon[0]);
        const int sunk = Count(MissionCounters::ShipSunk);
        const int fired = Count(MissionCounters::TorpedoFired);
        const int damage = Count(MissionCounters::DamageDealt);
        const int ships = GameManager::I()->LevelController()->TotalEnemyCount();
        ASSERT_EQ(Run("autoplay")["result"], "win");
        Run("wait 1");
        auto ended = Events();
        EXPECT_TRUE(Has(ended, "design Stage2:WholeProgress:Level:Complete"));
        EXPECT_TRUE(Has(ended, "ads level_complete"));
        EXPECT_FALSE(Has(ended, "ads tutorial_complete"));
        EXPECT_TRUE(Has(ended, "ads rewarded_ad_opportunity")) << "the win screen offers its video";
        for (auto key : MissionCounters::StageWon)
            EXPECT_EQ(Count(key), won + 1);
        EXPECT_EQ(Count(MissionCounters::ShipSunk), sunk + ships);
        // Misses may add torpedoes, so the number of ships is only a lower bound, while the sunk
        // count above must match exactly.
        EXPECT_GE(Count(MissionCounters::TorpedoFired), fired + ships);
        EXPECT_GT(Count(MissionCounters::DamageDealt), damage);

        BaseUIView* view = nullptr;
        UIManager::I()->IsSpecificViewShown("WinMenu", view);
        // The cast gives null both for a null view and for a view of another type, so the assert
        // below covers either case.
        auto* win = dynamic_cast<WinMenu*>(view);
        ASSERT_TRUE(win);
        const std::int64_t reward = win->_reward;
        const int cash = UserData::I()->Cash();
        const int earned = Count(MissionCounters::CoinEarned[0]);
        std::int64_t paid = reward;
        // The leaderboard's climb comes first; its close button shows once the climb is over.
        Run("wait 8");
        Run("tap CloseBtn");
        if (video)
        {
            // The ad's outcome is chosen before the button that asks for the ad is tapped.
            Run("ads reward");
            Run("tap VideoButton");
            // At most 300 steps of 0.02, six seconds of game time, ending as soon as the group is
            // active. The assert after the loop tells a time-out from success.
            for (int i = 0; i < 300 && !win->_group3->ActiveSelf(); ++i)
                Run("wait 0.02");
            ASSERT_TRUE(win->_group3->ActiveSelf());
            // A reward of 50 with a multiple of 3 must add 150 to both the cash and the earned
            // counter. It is read before the claim, which leaves the win screen.
            paid = reward * win->_routlett->Multiple;
            Run("tap ClaimButton");
        }
        else
            Run("tap WinMenu/HomeButton");
        Run("wait 5");
        EXPECT_EQ(UserData::I()->Cash(), cash + paid);
        EXPECT_EQ(Count(MissionCounters::CoinEarned[0]), earned + paid);
        auto paidEvents = Events();
        EXPECT_TRUE(Has(paidEvents, "analytics earn_virtual_currency"));
        // The gauge names the stage that comes next: the level has already moved on.
        EXPECT_EQ(Has(paidEvents, "design RewardButton:Clicked:Coin gauge:Times_1"), video);
        EXPECT_EQ(Has(paidEvents, "design RewardButton:Clicked:Coin gauge:Stage_3"), video);
        EXPECT_TRUE(ViewShown("HomeMenu"));
        EXPECT_EQ(UserData::I()->LevelIndex(), 2);
    }
}

TEST_F(Campaign, AFreeContinuePlaysOnAndTheNextOfferGivenUpLosesTheStage)
{
    Play(1);
    ASSERT_TRUE(ViewShown("GameplayMenu"));
    Events();
    const int won = Count(MissionCounters::StageWon[0]);
    const int lives = UserData::GetLives();
    auto player = GameManager::I()->PlayerController();
    // Every normal torpedo but one gone, and that one fired away from the ships.
    auto spendAll = [&] {
        // The change is worked out from what is left: with 8 torpedoes it is -7, and one remains.
        // So the second call also works, whatever amount the continue put back.
        player->Refill(1 - player->GetRemainTorepdo(0), 0, false);
        UserData::OnAmmoChange(0);
        Run("down 270 900");
        for (int i = 0; i < 20; ++i)
            Run("move 270 500");
        Run("up");
        Run("tap FireButton");
        return Run("autoplay")["result"];
    };
    ASSERT_EQ(spendAll(), "offer");
    auto first = Run("screen");
    std::vector<std::string> offered;
    for (auto& button : first["buttons"])
    {
        // The development build's test panel stays above every screen.
        std::string path = button["path"];
        if (button["enabled"].get<bool>() && path.find("/CheatUi/") == std::string::npos)
            offered.push_back(path);
    }
    // Asserted rather than expected, since the next line reads offered[0].
    ASSERT_EQ(offered.size(), 1u) << "the first offer is only the free continue";
    EXPECT_NE(offered[0].find("ContinueFree"), std::string::npos);
    Run("tap ContinueFree");
    Run("wait 1");
    auto stage = Run("state")["stage"];
    EXPECT_EQ(stage["state"], "Playing");
    EXPECT_GT(stage["slots"][0].get<int>(), 0) << "the continue refills the normal slot";
    // Continuing costs no life; one is taken only when the second offer is refused.
    EXPECT_EQ(UserData::GetLives(), lives);

    ASSERT_EQ(spendAll(), "offer");
    EXPECT_TRUE(ViewShown("GameplayMenu"));
    Run("tap ContinueCancel");
    Run("wait 3");
    EXPECT_TRUE(ViewShown("LoseMenu"));
    auto events = Events();
    EXPECT_TRUE(Has(events, "design Stage2:WholeProgress:Level:FAIL"));
    // The free continue was the first showing, so this one is Times_2. The list was last emptied
    // before the first shot and covers both offers.
    EXPECT_TRUE(Has(events, "design RewardButton:Showed:Continue_Fail Screen:Times_2"));
    EXPECT_FALSE(Has(events, "ads level_complete"));
    EXPECT_EQ(UserData::GetLives(), lives - 1);
    EXPECT_EQ(Count(MissionCounters::StageWon[0]), won) << "a loss counts no win";
    EXPECT_EQ(UserData::I()->LevelIndex(), 1);
}

TEST_F(Campaign, StageFiveGivesItsGiftOnceAnnouncesItAndTeachesTheHomingTorpedo)
{
    auto& user = *UserData::I();
    // The stocks are read before Play, because the gift is added on the way into the stage.
    const int homing = user.HomingAmmo(), guided = user.GuidedAmmo();
    const int triple = user.TripleAmmo(), spread = user.SpreadAmmo();
    Play(4);
    // This flag is already set while the gift screen is up; HIDE_BONUS_AMMO is checked only after
    // the player has left it.
    EXPECT_EQ(Engine::Preferences::GetInt("BONUS_AMMO", 0), 1);
    EXPECT_EQ(user.HomingAmmo(), homing + 2);
    EXPECT_EQ(user.GuidedAmmo(), guided + 1);
    EXPECT_EQ(user.TripleAmmo(), triple + 1);
    EXPECT_EQ(user.SpreadAmmo(), spread) << "the spread torpedo is held back outside the test mode";
    ASSERT_TRUE(ViewShown("BonusMenu"));
    auto screen = Run("screen");
    std::vector<std::string> texts;
    for (auto& text : screen["texts"])
        texts.push_back(text["text"]);
    EXPECT_TRUE(Has(texts, "STAGE 5"));
    // Guided and triple show x1 each and homing comes as two, so a spread entry of one would make
    // the count three.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "x1"), 2) << "only the kinds that are given are shown";
    Run("tap ContinueButton");
    Run("wait 1");
    EXPECT_FALSE(ViewShown("BonusMenu"));
    EXPECT_TRUE(ViewShown("GameplayMenu"));
    EXPECT_EQ(Engine::Preferences::GetInt("HIDE_BONUS_AMMO", 0), 1);
    EXPECT_TRUE(Has(Events(), "design Stage5:WholeProgress:Level:Start"));
    auto stage = Run("state")["stage"];
    EXPECT_EQ(stage["slots"][1], homing + 2) << "the homing slot holds the gift";
    BaseUIView* tutorial = nullptr;
    ASSERT_TRUE(UIManager::I()->IsSpecificViewShown("GameplayMenu", tutorial));
    // The first hint is drawn beside the tutorial's overlay, over the slot it points at.
    auto* first = tutorial->Owner().Find("Tut1");
    ASSERT_TRUE(first);
    // ActiveInHierarchy also needs every parent to be active, so a hint under a hidden parent
    // fails here.
    EXPECT_TRUE(first->ActiveInHierarchy()) << "the gift's first stage leads to the homing slot";

    // Replaying stage 5 neither repeats the gift nor its screen.
    Play(4);
    // No homing torpedo was fired on the first visit, so an unchanged stock shows that nothing was
    // given again.
    EXPECT_EQ(user.HomingAmmo(), homing + 2);
    EXPECT_FALSE(ViewShown("BonusMenu"));
    EXPECT_TRUE(ViewShown("GameplayMenu"));
}
}
