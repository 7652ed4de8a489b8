// The ads glue on the local ad network: rewarded answers (reward, skip, failed display, no ad,
// departed asker), the load back-off, the interstitial coin bonus and the business-event fan-out.
#include "engine/storage/Preferences.h"
#include "game/profile/AdsController.h"
#include "game/profile/MissionCounters.h"
#include "game/profile/UserData.h"
#include "sdk/EventLog.h"
#include "tests/framework/FakePlatform.h"

using namespace Korvane;

namespace
{
// Holds each full-screen ad open until the test closes it.
class HeldPresenter : public Sdk::IAdPresenter
{
public:
    // Empty while no ad is up: Present fills it and Close empties it.
    std::function<void(bool)> closed;
    void Present(Sdk::AdKind, Sdk::AdOutcome outcome, std::function<void(bool)> done) override
    {
        // The bool passed in is ignored and the outcome given to Present decides the answer. Close
        // passes true, yet a Skip ad still reports false.
        closed = [outcome, done](bool) { done(outcome == Sdk::AdOutcome::Reward); };
    }
    void Close()
    {
        // The member is emptied before the callback runs, so a callback that presents another ad
        // does not have its new closure wiped, and a second Close without a new ad fails the
        // assertion.
        auto close = std::exchange(closed, nullptr);
        ASSERT_TRUE(close) << "no ad is on screen";
        close(true);
    }
};

class Ads : public Testing::FrameworkTest
{
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Sdk::AdsMediation::SetPresenter(&presenter);
        Sdk::AdsMediation::SetOutcome(Sdk::AdOutcome::Reward);
        user = &SceneObject::Create("UserData")->AddComponent<UserData>();
        user->SetData("");
        auto& object = *SceneObject::Create("AdsController");
        ads = &object.AddComponent<AdsController>();
        ads->adUnitId = "0a1b2c3d4e5f6a7b";
        // The attribution account's tokens, as the settings table gives them.
        ads->attributionTokens = {{"interstitial", "kq7zte"},      {"rewarded", "u3nzgy"},
                                  {"ad_view", "m3xhup"},           {"rewarded_ad_opportunity", "pw9jca"},
                                  {"ad_clicked", "z8tmro"},        {"level_start", "hy2ucx"},
                                  {"level_complete", "c6pqnb"},    {"virtual_resource_transaction", "v4romd"},
                                  {"tutorial_complete", "j5ekxu"}, {"energy_depleted", "b9wqlo"}};
        ads->interAdUnitId = "1a2b3c4d5e6f7a8b";
        ads->bannerAdUnitId = "2a3b4c5d6e7f8a9b";
    }
    void TearDown() override
    {
        // The presenter is a member of this fixture, so the network must let go of the pointer
        // before the fixture is destroyed.
        Sdk::AdsMediation::SetPresenter(nullptr);
        Sdk::AdsMediation::SetOutcome(Sdk::AdOutcome::Manual);
        FrameworkTest::TearDown();
        UserData::ResetStatics();
    }
    int VideoCount() { return Engine::Preferences::GetInt(std::string(MissionCounters::VideoClosed), 0); }
    // Flattens the log into lines such as "social AdImpression value=1" and empties it, so a call
    // whose result is ignored serves to discard what came before.
    std::vector<std::string> Calls()
    {
        std::vector<std::string> calls;
        for (auto& call : Sdk::EventLog::Current().Take())
        {
            std::string line = call.service + " " + call.name;
            // Parameters not held as double leave no trace in the line; doubles are cut to whole
            // numbers.
            for (auto& [name, value] : call.parameters)
                if (auto number = std::get_if<double>(&value))
                    line += " " + name + "=" + std::to_string(static_cast<int>(*number));
            calls.push_back(line);
        }
        return calls;
    }

    HeldPresenter presenter;
    UserData* user = nullptr;
    AdsController* ads = nullptr;
};
}

// No frame has run, so no video is loaded yet. The false must come within the ShowVideoAds call
// itself, and the request is not kept for later: once a video is ready there is still one answer.
TEST_F(Ads, NoReadyVideoAnswersFalseBeforeReturning)
{
    std::vector<bool> answers;
    ads->ShowVideoAds([&](bool rewarded) { answers.push_back(rewarded); });
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    Run(2);
    EXPECT_TRUE(ads->CanShowRewardAds());
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Ads, WatchedAndSkippedVideosAnswerOnCloseAndBothCountForTheMissions)
{
    Run(2);
    ASSERT_TRUE(ads->CanShowRewardAds());
    Calls();
    std::vector<bool> answers;
    ads->ShowVideoAds([&](bool rewarded) { answers.push_back(rewarded); });
    EXPECT_TRUE(answers.empty());
    auto sent = Calls();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "attribution u3nzgy"), sent.end());
    presenter.Close();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(VideoCount(), 1);

    Sdk::AdsMediation::SetOutcome(Sdk::AdOutcome::Skip);
    std::vector<std::string> missionKeys;
    // Subscribed after the first video, so just the second one's key is recorded.
    UserData::OnMissionDataChange.Subscribe([&](std::string key) { missionKeys.push_back(key); });
    Run(2);
    ASSERT_TRUE(ads->CanShowRewardAds());
    ads->ShowVideoAds([&](bool rewarded) { answers.push_back(rewarded); });
    presenter.Close();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(VideoCount(), 2);
    EXPECT_EQ(missionKeys, (std::vector<std::string>{std::string(MissionCounters::VideoClosed)}));
}

TEST_F(Ads, AVideoThatFailsToDisplayAnswersFalseOnceAndLoadsAgain)
{
    Run(2);
    // Switched after the load, so a video is ready and the failure comes at display, not at
    // loading.
    Sdk::AdsMediation::SetOutcome(Sdk::AdOutcome::FailDisplay);
    ASSERT_TRUE(ads->CanShowRewardAds());
    Calls();
    std::vector<bool> answers;
    ads->ShowVideoAds([&](bool rewarded) { answers.push_back(rewarded); });
    // Leaves time for a repeated answer to show up and for the next load to be requested.
    Run(2);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(VideoCount(), 0);
    auto sent = Calls();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "ads load_rewarded"), sent.end());
}

TEST_F(Ads, AnAnswerWhoseAskerHasGoneIsDropped)
{
    Run(2);
    auto asker = SceneObject::Create("Asker");
    bool answered = false;
    // The second argument names the object the answer belongs to; the callback is tied to its
    // life.
    ads->ShowVideoAds([&](bool) { answered = true; }, asker.Get());
    Destroy(*asker);
    // The frame lets the destruction finish before the ad closes.
    Frames(1);
    presenter.Close();
    EXPECT_FALSE(answered);
    // The video still counts.
    EXPECT_EQ(VideoCount(), 1);
}

TEST_F(Ads, FailedLoadsWaitTwoToSixtyFourSeconds)
{
    Sdk::AdsMediation::SetOutcome(Sdk::AdOutcome::NoFill);
    std::vector<double> loads;
    // The frame limit stops a test whose loads never come. At 60 frames a second it is 260 s, just
    // above the 258 s needed for nine loads: waits of 2+4+8+16+32+64+64+64 = 254 s and eight
    // failures of half a second.
    for (int frame = 0; frame < 60 * 260 && loads.size() < 9; ++frame)
    {
        Frames(1);
        for (auto& call : Sdk::EventLog::Current().Take())
            if (call.name == "load_rewarded")
                loads.push_back(world().Realtime());
    }
    ASSERT_EQ(loads.size(), 9u);
    // Each load fails after the network's half second, then waits its back-off.
    std::vector<int> waits;
    // Takes the network's load time off each gap and rounds to the nearest second, so frame steps
    // do not matter: a gap of 2.52 s gives 2.52 - 0.5 + 0.5 = 2.52, cut to 2.
    for (std::size_t i = 1; i < loads.size(); ++i)
        waits.push_back(static_cast<int>(loads[i] - loads[i - 1] - Sdk::AdsMediation::LoadSeconds + 0.5));
    EXPECT_EQ(waits, (std::vector<int>{2, 4, 8, 16, 32, 64, 64, 64}));
}

TEST_F(Ads, ClosingAnInterstitialCreditsTenCoins)
{
    Run(2);
    ASSERT_TRUE(ads->CanShowInterstitial());
    // Drops the calls of the first load, so the load_interstitial found below is a new request.
    Calls();
    ads->ShowInterstitial();
    presenter.Close();
    EXPECT_EQ(user->Cash(), 10);
    EXPECT_EQ(user->DisplayCash(), 10);
    auto sent = Calls();
    for (auto expected : {"attribution kq7zte", "analytics earn_virtual_currency", "ads load_interstitial"})
        EXPECT_NE(std::find(sent.begin(), sent.end(), expected), sent.end()) << expected;
}

TEST_F(Ads, ReportFansBusinessEventsOut)
{
    // Lets the start-up calls go out first, since the comparison below is exact in content and
    // order.
    Run(1);
    struct Case
    {
        std::string msg;
        int sum;
        std::vector<std::string> calls;
    };
    // The order within a list matters. Most events reach the ads service twice and then
    // attribution, but ad_view has attribution between the two, and its social value is 1 although
    // the sum is 0. A value appears where the sum is passed on, as with 7 and 40, while
    // energy_depleted drops its 3. A name with no token or mapping, like foo, gets a single ads
    // call.
    std::vector<Case> cases = {
        {"level_start",
         7,
         {"ads level_start", "ads level_start", "attribution hy2ucx", "social fb_mobile_level_start value=7"}},
        {"ad_view", 0, {"ads ad_view", "attribution m3xhup", "ads ad_view", "social AdImpression value=1"}},
        {"rewarded_ad_opportunity",
         0,
         {"ads rewarded_ad_opportunity", "ads rewarded_ad_opportunity", "attribution pw9jca"}},
        {"tutorial_complete",
         0,
         {"ads tutorial_complete", "ads tutorial_complete", "attribution j5ekxu",
          "social fb_mobile_tutorial_completion"}},
        {"energy_depleted",
         3,
         {"ads energy_depleted", "ads energy_depleted", "attribution b9wqlo", "social fb_mobile_energy_depleted"}},
        {"virtual_resource_transaction",
         40,
         {"ads virtual_resource_transaction", "ads virtual_resource_transaction", "attribution v4romd",
          "social fb_mobile_spent_credits value=40"}},
        {"foo", 3, {"ads foo"}},
    };
    for (auto& each : cases)
    {
        Calls();
        ads->Report(each.msg, each.sum);
        EXPECT_EQ(Calls(), each.calls) << each.msg;
    }
}
