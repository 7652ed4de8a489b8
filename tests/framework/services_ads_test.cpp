// The ads front end and its adapters: real adapters on the local ad network load, show, answer
// their requests and back off; scripted adapters show which adapters each call reaches; the
// remove-ads flag and the consent go through the save file and outlive a restart.
#include "framework/save/SaveManager.h"
#include "framework/services/ads/AdMobAdapter.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/ads/AppLovinAdapter.h"
#include "framework/services/ads/IronSourceAdapter.h"

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "sdk/EventLog.h"
#include "tests/framework/FakePlatform.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Marrowkit::Ads;
using Marrowkit::SaveManager;

namespace
{
// Builds an AdsManager with adapters as child objects, hands it its saved record, starts the
// adapters and advances the world in frames of a sixtieth of a second. A request then travels from
// the manager to an adapter and on to a local network or a journalled hook. Results come back on
// two paths: the request's own callback, collected by Answers, and the listener's events,
// collected with their times. The fixture shares one listener, journal and save service within a
// test, so tests clear or drain these records before the step they want to judge.
const std::string MainPath = "/data/Save/mwovjtpamcjaytifnhyqlbprths";

class RecordingListener : public IAdsCallbackListener
{
public:
    std::vector<std::string> heard;
    // Grows in step with heard: the time at an index belongs to the name at the same index.
    std::vector<double> at;
    std::vector<AdsRevenueData> revenue;

    int Count(const std::string& name) const { return static_cast<int>(std::count(heard.begin(), heard.end(), name)); }
    // The differences between these times are what the retry test measures, so the order of
    // arrival is kept.
    std::vector<double> TimesOf(const std::string& name) const
    {
        std::vector<double> times;
        for (std::size_t i = 0; i < heard.size(); ++i)
            if (heard[i] == name)
                times.push_back(at[i]);
        return times;
    }

    void OnAdsRevenuePaid(const AdsRevenueData& data) override
    {
        Note("OnAdsRevenuePaid");
        revenue.push_back(data);
    }
    void OnRequestShowReward(const AdsShowData&) override { Note("OnRequestShowReward"); }
    void OnRewardLoaded() override { Note("OnRewardLoaded"); }
    void OnRewardLoadFailed() override { Note("OnRewardLoadFailed"); }
    void OnRewardClicked() override { Note("OnRewardClicked"); }
    void OnRewardDisplayed() override { Note("OnRewardDisplayed"); }
    void OnRewardDisplayFailed() override { Note("OnRewardDisplayFailed"); }
    void OnRewardRecieved() override { Note("OnRewardRecieved"); }
    void OnRequestShowInter(const AdsShowData&) override { Note("OnRequestShowInter"); }
    void OnInterLoadFailed() override { Note("OnInterLoadFailed"); }
    void OnInterLoaded() override { Note("OnInterLoaded"); }
    void OnInterDisplayed() override { Note("OnInterDisplayed"); }
    void OnInterClicked() override { Note("OnInterClicked"); }
    void OnAOADisplayed() override { Note("OnAOADisplayed"); }

private:
    void Note(std::string name)
    {
        heard.push_back(std::move(name));
        // The world's clock is read, which moves with the frames a test runs, so expected gaps can
        // be exact.
        at.push_back(World::Current().Realtime());
    }
};

// What the show callbacks answered, in order.
struct Answers
{
    std::vector<bool> got;
    // The callback keeps a pointer to this object, so the Answers must outlive every request it
    // made that may still be answered.
    AdsShowData Request(std::string location = "Home", std::string placement = "Chest")
    {
        return AdsShowData([this](bool value) { got.push_back(value); }, std::move(location), std::move(placement),
                           "coins");
    }
};

// An adapter whose network readiness the test sets and whose hook calls it reads.
class ScriptedAdapter : public AdsAdapterBase
{
public:
    EAdsAdapterType type = EAdsAdapterType::AppLovin;
    // Everything is ready from the start, so a refusal comes from the adapter base or the manager
    // unless a test clears a flag.
    bool interReady = true, rewardReady = true, aoaReady = true, nativeReady = true;
    // Not owned. While it is null the hooks leave no trace.
    std::vector<std::string>* journal = nullptr;

    EAdsAdapterType AdapterType() const override { return type; }
    bool IsInterReadySDK() override { return interReady; }
    void LoadInterSDK() override { Note("LoadInter"); }
    // The show hooks only write to the journal. No ad ever closes or fails by itself; the test
    // plays the network's part by calling the Handle methods.
    void ShowInterSDK() override { Note("ShowInter"); }
    bool IsRewardReadySDK() override { return rewardReady; }
    void LoadRewardSDK() override { Note("LoadReward"); }
    void ShowRewardSDK() override { Note("ShowReward"); }
    void LoadBannerSDK() override { Note("LoadBanner"); }
    void ShowBannerSDK() override { Note("ShowBanner"); }
    void HideBanner() override { Note("HideBanner"); }
    void DestroyBanner() override { Note("DestroyBanner"); }
    bool IsAOAReadySDK() override { return aoaReady; }
    void LoadAOASDK() override { Note("LoadAOA"); }
    void ShowAOASDK() override { Note("ShowAOA"); }
    bool IsNativeAdReadySDK() override { return nativeReady; }
    void LoadNativeAdSDK() override { Note("LoadNative"); }

private:
    void Note(const std::string& hook)
    {
        if (journal)
            journal->push_back(std::string(ToString(type)) + " " + hook);
    }
};

constexpr EAdsType InterRewardBanner = EAdsType::Inter | EAdsType::Reward | EAdsType::Banner;
constexpr EAdsType AppOpenBannerNative = EAdsType::AOA | EAdsType::Banner | EAdsType::Native;

class AdsFixture : public Testing::FrameworkTest
{
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        MakeSaveService();
    }

    void MakeSaveService()
    {
        // The component belongs to the current world, so a test that begins a new world has to
        // call this again.
        save = &SceneObject::Create("SaveManager")->AddComponent<SaveManager>();
        // Without automatic saves, a write counted by MainWrites comes from a save that the code
        // under test asked for.
        save->_autoSave = false;
    }

    // The manager with the adapters that `place` puts under its object; the adapters are built
    // before the manager's creation step, as an editor's scene would have them.
    AdsManager& Build(const std::function<void(SceneObject& root)>& place)
    {
        auto root = World::Current().Instantiate([&] {
            auto object = SceneObject::Create("AdsManager");
            object->AddComponent<AdsManager>();
            place(*object);
            return object;
        });
        return *root->GetComponent<AdsManager>();
    }
    template <class A>
    static A& Place(SceneObject& root, EAdsType formats)
    {
        // A temporary adapter is made just to ask for its type, which names the child object.
        auto& adapter = SceneObject::Create(ToString(A().AdapterType()), &root)->template AddComponent<A>();
        adapter._adsTypeUse = formats;
        return adapter;
    }
    ScriptedAdapter& Scripted(SceneObject& root, EAdsAdapterType type, EAdsType formats)
    {
        auto& adapter = SceneObject::Create(ToString(type), &root)->AddComponent<ScriptedAdapter>();
        // The type is set while the build callback is still running, before the manager's creation
        // step sorts its adapters by it.
        adapter.type = type;
        adapter._adsTypeUse = formats;
        adapter.journal = &journal;
        return adapter;
    }

    // The save file read, the record handed over, the adapters started and up.
    void Start(AdsManager& manager)
    {
        // The manager registers before the load, so that the load finds it and can hand over its
        // record. Until that has happened the setters change nothing.
        SaveManager::RegisterSaveData(manager);
        save->Load(true);
        manager.Init(EAdsAdapterType::None, &listener);
        // Twelve frames, enough for the local networks to report that they are up.
        Advance(0.2f);
    }

    // Frames on whichever run is current, also after a restart.
    static void Advance(float seconds)
    {
        // Rounding keeps a product just below a whole number from losing a frame: 0.6 seconds
        // gives 36 frames, not 35.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 60)); ++frame)
            World::Current().RunFrame(1.0f / 60.0f);
    }

    // The local networks' calls, as "show AppLovin INTER".
    std::vector<std::string> NetworkCalls()
    {
        std::vector<std::string> calls;
        // Taking the events empties the log, so each call returns what happened since the previous
        // one. Tests also call this just to discard earlier events.
        for (auto& call : Sdk::EventLog::Current().Take())
        {
            if (call.service != "ads")
                continue;
            std::string line = call.name;
            // The words follow the order of the event's parameters, and other parameters are
            // dropped. Both values must hold strings, since std::get throws on another type.
            for (auto& [key, value] : call.parameters)
                if (key == "format" || key == "network")
                    line += " " + std::get<std::string>(value);
            calls.push_back(line);
        }
        return calls;
    }

    int MainWrites() const
    {
        // A running total for the test; reading it does not reset it.
        return static_cast<int>(std::count(files.changes.begin(), files.changes.end(), "write " + MainPath));
    }

    SaveManager* save = nullptr;
    RecordingListener listener;
    std::vector<std::string> journal;
};

using Ads = AdsFixture;
}

TEST_F(Ads, WithoutAdaptersEveryQueryIsNoAndShowsAnswerNoAtOnceButTheEditorAnswersForFullscreenAds)
{
    auto& manager = Build([](SceneObject&) {});
    Answers answers;
    EXPECT_FALSE(manager.IsInterReady());
    EXPECT_FALSE(manager.IsRewardReady());
    EXPECT_FALSE(manager.IsAOAReady());
    EXPECT_FALSE(manager.IsNativeAdReady());
    manager.ShowInter(answers.Request());
    manager.ShowReward(answers.Request());
    EXPECT_EQ(answers.got, (std::vector<bool>{false, false}));
    // With no adapter there is none left to wait for, so the answer is yes.
    EXPECT_TRUE(manager.IsAllAdapterInitialized());
    EXPECT_FALSE(manager.IsFullscreenAdShowing());
    EXPECT_FALSE(manager.CachedInterAdLocation().has_value()) << "nothing reached an adapter";

    Application::SetIsEditor(true);
    EXPECT_TRUE(manager.IsInterReady());
    EXPECT_TRUE(manager.IsRewardReady());
    EXPECT_FALSE(manager.IsAOAReady()) << "app-open and native ads have no editor shortcut";
    EXPECT_FALSE(manager.IsNativeAdReady());
    // There is still no adapter, so the two new answers come from the manager itself.
    manager.ShowInter(answers.Request());
    manager.ShowReward(answers.Request());
    EXPECT_EQ(answers.got, (std::vector<bool>{false, false, true, true}));
}

TEST_F(Ads, AnInterstitialLoadsShowsAnswersOnItsCloseAndLoadsTheNextOne)
{
    AppLovinAdapter* adapter = nullptr;
    auto& manager = Build([&](SceneObject& root) {
        adapter = &Place<AppLovinAdapter>(root, InterRewardBanner);
        adapter->_interAdUnitIdAndroid = "inter-android";
    });
    // The steps of Start are written out here because the early load has to fall between Init and
    // the moment the network is up.
    SaveManager::RegisterSaveData(manager);
    save->Load(true);
    manager.Init(EAdsAdapterType::None, &listener);
    manager.LoadInter();
    EXPECT_FALSE(manager.IsAllAdapterInitialized()) << "the network has not said that it is up";
    Advance(0.2f);
    EXPECT_TRUE(manager.IsAllAdapterInitialized());
    EXPECT_EQ(NetworkCalls(), (std::vector<std::string>{"initialize AppLovin"})) << "the early load did nothing";

    manager.LoadInter();
    EXPECT_FALSE(manager.IsInterReady());
    // A load takes half a second, so a tenth more is enough to see it finish.
    Advance(0.6f);
    EXPECT_TRUE(manager.IsInterReady());
    EXPECT_EQ(listener.Count("OnInterLoaded"), 1);

    Answers answers;
    manager.ShowInter(answers.Request("Map", "StageEnd"));
    EXPECT_EQ(manager.CachedInterAdLocation(), "Map");
    EXPECT_EQ(manager.CachedInterAdPlacement(), "StageEnd");
    EXPECT_TRUE(manager.IsFullscreenAdShowing());
    // The refusal comes from the manager, before the adapter hears of the request; the
    // interstitial's own callback is still waiting.
    manager.ShowReward(answers.Request());
    EXPECT_EQ(answers.got, (std::vector<bool>{false})) << "a second full-screen ad is refused at once";
    Advance(0.5f);
    // Revenue is reported while the ad is still up: the interstitial's answer is not in yet at
    // this point.
    ASSERT_EQ(listener.revenue.size(), 1u);
    EXPECT_EQ(listener.revenue[0].adUnitName, "inter-android");
    EXPECT_EQ(listener.revenue[0].placement, "StageEnd");
    EXPECT_EQ(listener.revenue[0].adType, EAdsType::Inter);

    // This is 1.1 seconds after the show, past the close but within the settling second that
    // follows it. One second later the flag has to be down.
    Advance(0.6f);
    EXPECT_EQ(answers.got, (std::vector<bool>{false, true}));
    EXPECT_TRUE(manager.IsFullscreenAdShowing()) << "the flag settles for a second after the close";
    Advance(1);
    EXPECT_FALSE(manager.IsFullscreenAdShowing());
    // The refused rewarded request left no entry. The last OnInterLoaded belongs to the load that
    // the close started.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"OnInterLoaded", "OnRequestShowInter", "OnInterDisplayed",
                                                        "OnAdsRevenuePaid", "OnInterLoaded"}))
        << "the close loads the next interstitial at once";
}

TEST_F(Ads, ARewardedAdAnswersWhetherTheRewardWasEarnedAndDoesNotReloadByItself)
{
    IronSourceAdapter* adapter = nullptr;
    auto& manager = Build([&](SceneObject& root) { adapter = &Place<IronSourceAdapter>(root, InterRewardBanner); });
    Start(manager);
    struct Case
    {
        Sdk::AdOutcome outcome;
        bool answer;
        const char* heard;
    };
    // A skipped ad was still displayed, so its case looks for OnRewardDisplayed and expects the
    // answer no.
    for (auto [outcome, answer, heard] : {Case{Sdk::AdOutcome::Reward, true, "OnRewardRecieved"},
                                          Case{Sdk::AdOutcome::Skip, false, "OnRewardDisplayed"},
                                          Case{Sdk::AdOutcome::FailDisplay, false, "OnRewardDisplayFailed"}})
    {
        SCOPED_TRACE(heard);
        // The outcome governs loads as well as shows, so each case loads under Reward and switches
        // to its own outcome only for the show.
        adapter->Network().outcome = Sdk::AdOutcome::Reward;
        manager.LoadReward();
        Advance(0.6f);
        ASSERT_TRUE(manager.IsRewardReady());
        // Drops the load from the log, so that the check below sees only what the show caused.
        NetworkCalls();
        listener.heard.clear();
        adapter->Network().outcome = outcome;
        if (outcome == Sdk::AdOutcome::FailDisplay)
            ExpectError("HandleRewardDisplayFailed error:display failed");
        Answers answers;
        manager.ShowReward(answers.Request());
        // Long enough for the ad to end and for the full-screen flag to settle, so the next case
        // starts from a clean state.
        Advance(3);
        EXPECT_EQ(answers.got, (std::vector<bool>{answer}));
        EXPECT_EQ(listener.Count(heard), 1);
        EXPECT_EQ(listener.Count("OnRewardRecieved"), answer ? 1 : 0);
        // A lone show entry proves that no load followed the close, unlike with interstitials.
        EXPECT_EQ(NetworkCalls(), (std::vector<std::string>{"show IronSource REWARDED"}));
        EXPECT_FALSE(manager.IsRewardReady());
        EXPECT_FALSE(manager.IsFullscreenAdShowing());
    }
}

TEST_F(Ads, FailedLoadsRetryAfterADoublingWaitThatOnlyTheOtherFormatsStartOverAfterASuccess)
{
    AppLovinAdapter* inter = nullptr;
    IronSourceAdapter* rewarded = nullptr;
    auto& manager = Build([&](SceneObject& root) {
        inter = &Place<AppLovinAdapter>(root, EAdsType::Inter);
        rewarded = &Place<IronSourceAdapter>(root, EAdsType::Reward);
    });
    Start(manager);
    auto waits = [&](const std::string& event) {
        auto times = listener.TimesOf(event);
        std::vector<long> gaps;
        // Each retry waits and then loads for half a second before it fails again.
        for (std::size_t i = 1; i < times.size(); ++i)
            gaps.push_back(std::lround(times[i] - times[i - 1] - LocalAdNetwork::LoadSeconds));
        return gaps;
    };

    inter->Network().outcome = Sdk::AdOutcome::NoFill;
    // Eight failures in the first run and two after the successful show: the load that follows the
    // close, and its retry.
    for (int i = 0; i < 10; ++i)
        ExpectError("HandleInterLoadFailed error:no fill");
    manager.LoadInter();
    // Each term is one wait plus half a second of loading, the first a load without a wait. That
    // gives eight failures and seven gaps, with the wait held at 64 once it gets there.
    Advance(0.5f + 2.5f + 4.5f + 8.5f + 16.5f + 32.5f + 64.5f + 64.5f + 0.2f);
    EXPECT_EQ(waits("OnInterLoadFailed"), (std::vector<long>{2, 4, 8, 16, 32, 64, 64}));
    inter->Network().outcome = Sdk::AdOutcome::Reward;
    // The retry has already waited 0.2 seconds, so it starts 63.8 seconds in and is loaded at
    // 64.3.
    Advance(64.5f);
    ASSERT_TRUE(manager.IsInterReady());
    Answers answers;
    manager.ShowInter(answers.Request());
    inter->Network().outcome = Sdk::AdOutcome::NoFill;
    // The close comes within 1.1 seconds and starts a load that fails after 0.5; the retry waits 2
    // and fails after another 0.5.
    Advance(1.1f + 0.5f + 2.5f);
    EXPECT_EQ(answers.got, (std::vector<bool>{true}));
    // Ten failures make nine gaps. The eighth spans the successful load and the show, so only the
    // last one is compared.
    ASSERT_EQ(waits("OnInterLoadFailed").size(), 9u);
    EXPECT_EQ(waits("OnInterLoadFailed").back(), 2) << "a success starts the interstitial wait over";
    // Lets the interstitial's pending retry succeed, so it raises no further errors while the
    // rewarded half runs.
    inter->Network().outcome = Sdk::AdOutcome::Reward;

    rewarded->Network().outcome = Sdk::AdOutcome::NoFill;
    // Two failures before the successful load and two after it.
    for (int i = 0; i < 4; ++i)
        ExpectError("HandleRewardLoadFailed error:no fill");
    manager.LoadReward();
    // The first load fails at 0.5 seconds and its retry at 3.0, which leaves a wait of 4 running
    // when the outcome changes.
    Advance(0.5f + 2.5f + 0.2f);
    rewarded->Network().outcome = Sdk::AdOutcome::Reward;
    Advance(4.5f);
    ASSERT_TRUE(manager.IsRewardReady());
    // The type has to be named: without one the show goes to the first adapter, which serves only
    // interstitials.
    manager.ShowReward(answers.Request(), EAdsAdapterType::IronSource);
    Advance(3);
    EXPECT_EQ(answers.got, (std::vector<bool>{true, true}));
    rewarded->Network().outcome = Sdk::AdOutcome::NoFill;
    manager.LoadReward();
    // The third failure comes after 0.5 seconds. Two failures were counted before the success, so
    // the wait is 8 rather than 2, and the fourth failure follows at 9.0.
    Advance(0.5f + 8.5f + 0.2f);
    ASSERT_EQ(waits("OnRewardLoadFailed").size(), 3u);
    EXPECT_EQ(waits("OnRewardLoadFailed").back(), 8) << "the rewarded count goes on after a success";
    rewarded->Network().outcome = Sdk::AdOutcome::Reward;
    // The next wait is 16, and with the load it ends 16.5 seconds after the last failure.
    Advance(17);
    EXPECT_TRUE(manager.IsRewardReady());
}

TEST_F(Ads, AnExplicitLoadReplacesThePendingRetry)
{
    AdMobAdapter* adapter = nullptr;
    auto& manager = Build([&](SceneObject& root) { adapter = &Place<AdMobAdapter>(root, AppOpenBannerNative); });
    Start(manager);
    std::vector<EAdsAdapterType> nativeLoaded;
    AdsManager::OnNativeAdLoaded().Subscribe([&](EAdsAdapterType type) { nativeLoaded.push_back(type); });
    adapter->Network().outcome = Sdk::AdOutcome::NoFill;
    ExpectError("HandleNativeLoadFailed error:no fill");
    ExpectError("HandleNativeLoadFailed error:no fill");
    manager.LoadNativeAd();
    // The load fails at 0.5 seconds and plans a retry for 2.5; the clock now stands at 0.6.
    Advance(0.6f);
    NetworkCalls();
    // The second load fails at 1.1 seconds, and as the second failure in a row it waits 4. The
    // clock stops at 3.6, past the time of the replaced retry and before the new one at 5.1.
    manager.LoadNativeAd();
    Advance(3);
    EXPECT_EQ(NetworkCalls(), (std::vector<std::string>{"load AdMob NATIVE"})) << "the retry due at 2.5 s never ran";
    EXPECT_FALSE(manager.IsNativeAdReady());
    adapter->Network().outcome = Sdk::AdOutcome::Reward;
    // The retry starts at 5.1 seconds and is loaded at 5.6; the clock ends at 6.1.
    Advance(2.5f);
    EXPECT_TRUE(manager.IsNativeAdReady()) << "the second failure's retry, 4 s after it";
    // Failed loads do not raise the event, so the single entry is the successful retry.
    EXPECT_EQ(nativeLoaded, (std::vector<EAdsAdapterType>{EAdsAdapterType::AdMob}));
}

TEST_F(Ads, AppOpenAdsLoadInsteadOfShowingUntilReadyAndShowOnEveryAdapterThatServesThem)
{
    AdMobAdapter* first = nullptr;
    IronSourceAdapter* second = nullptr;
    auto& manager = Build([&](SceneObject& root) {
        first = &Place<AdMobAdapter>(root, AppOpenBannerNative);
        second = &Place<IronSourceAdapter>(root, EAdsType::AOA);
    });
    Start(manager);
    NetworkCalls();
    // Nothing is loaded yet, so the call turns into a load on both adapters.
    manager.ShowAOA();
    EXPECT_EQ(NetworkCalls(), (std::vector<std::string>{"load AdMob APP_OPEN", "load IronSource APP_OPEN"}));
    Advance(0.6f);
    EXPECT_TRUE(manager.IsAOAReady());
    manager.ShowAOA();
    // The manager checks for a showing ad once for the whole call: the first adapter's ad does not
    // hold back the second.
    EXPECT_EQ(NetworkCalls(), (std::vector<std::string>{"show AdMob APP_OPEN", "show IronSource APP_OPEN"}));
    manager.ShowAOA();
    EXPECT_TRUE(NetworkCalls().empty()) << "nothing while a full-screen ad shows";
    // Both ads close within this time, but the loads that follow have only just begun.
    Advance(1.2f);
    EXPECT_EQ(listener.Count("OnAOADisplayed"), 2);
    EXPECT_EQ(NetworkCalls(), (std::vector<std::string>{"load AdMob APP_OPEN", "load IronSource APP_OPEN"}))
        << "a closed app-open ad loads the next";
}

TEST_F(Ads, CallsReachTheFirstAdapterOrEveryAdapterOfTheFormatAsEachOperationSays)
{
    ScriptedAdapter *rewardOnly = nullptr, *inter = nullptr, *banner = nullptr;
    ExpectError("AdsManager: a second adapter of type IronSource on \"IronSource\" is left out");
    auto& manager = Build([&](SceneObject& root) {
        // Placed first, this becomes the adapter that calls without a type go to, although it
        // serves only rewarded ads.
        rewardOnly = &Scripted(root, EAdsAdapterType::AppLovin, EAdsType::Reward);
        inter = &Scripted(root, EAdsAdapterType::IronSource, EAdsType::Inter | EAdsType::Banner | EAdsType::AOA);
        // The object is still created, but the manager does not list it and it writes nothing to
        // the journal below.
        Scripted(root, EAdsAdapterType::IronSource, EAdsType::Inter);
        banner = &Scripted(root, EAdsAdapterType::AdMob, EAdsType::Banner | EAdsType::AOA);
    });
    SaveManager::RegisterSaveData(manager);
    save->Load(true);
    // Init is not called here; the test marks each adapter as up by hand and then takes the banner
    // adapter down again.
    for (auto adapter : {rewardOnly, inter, banner})
        adapter->SetIsInitialized(true);
    banner->SetIsInitialized(false);

    AdsAdapterBase* found = nullptr;
    EXPECT_TRUE(manager.TryGetAdapter(EAdsAdapterType::None, found));
    EXPECT_EQ(found, rewardOnly);
    EXPECT_TRUE(manager.TryGetAdapter(EAdsAdapterType::IronSource, found));
    EXPECT_EQ(found, inter) << "the first of two adapters of one type stays";

    Answers answers;
    // A show without a type does not search for an adapter that serves the format. Readiness below
    // does, so the two can disagree.
    manager.ShowInter(answers.Request("Home", "Quit"));
    EXPECT_EQ(answers.got, (std::vector<bool>{false})) << "the first adapter serves no interstitials";
    EXPECT_EQ(manager.CachedInterAdPlacement(), "Quit") << "the request reached an adapter";
    EXPECT_TRUE(manager.IsInterReady()) << "readiness asks the first adapter that serves the format";
    manager.ShowInter(answers.Request(), EAdsAdapterType::IronSource);
    EXPECT_EQ(journal, (std::vector<std::string>{"IronSource ShowInter"}));
    EXPECT_TRUE(manager.IsFullscreenAdShowing());
    // Stands in for the network's close, which is what answers the request.
    inter->HandleInterHidden();
    EXPECT_EQ(answers.got, (std::vector<bool>{false, true}));

    journal.clear();
    manager.LoadBanner();
    manager.ShowBanner();
    manager.HideBanner();
    manager.DestroyBanner(false);
    manager.DestroyBanner(true);
    // Loading and showing keep to adapters that serve banners and are up. Hiding drops the second
    // condition. The two destroy calls together reach each adapter once, even AppLovin, which
    // serves no banners.
    EXPECT_EQ(journal, (std::vector<std::string>{"IronSource LoadBanner", "IronSource ShowBanner",
                                                 "IronSource HideBanner", "AdMob HideBanner", "AppLovin DestroyBanner",
                                                 "IronSource DestroyBanner", "AdMob DestroyBanner"}))
        << "an adapter that is not up is reached only by the hide and destroy steps";
}

TEST_F(Ads, AnAdapterAnswersEveryRequestOnceByItsOwnRules)
{
    ScriptedAdapter* adapter = nullptr;
    auto& manager = Build([&](SceneObject& root) {
        adapter = &Scripted(root, EAdsAdapterType::AppLovin, EAdsType::Inter | EAdsType::Reward | EAdsType::AOA);
    });
    Answers answers;
    // The adapter is called directly, so its own checks are tested without the manager's. App-open
    // ads take no request and so have nothing to answer.
    adapter->ShowInter(answers.Request());
    adapter->ShowReward(answers.Request());
    adapter->ShowAOA();
    adapter->LoadInter();
    EXPECT_FALSE(adapter->IsInterReady());
    EXPECT_EQ(answers.got, (std::vector<bool>{false, false}));
    EXPECT_TRUE(journal.empty()) << "an adapter that is not up loads and shows nothing";

    // Hands the listener to the adapter, which the reward count below depends on.
    manager.Init(EAdsAdapterType::AppLovin, &listener);
    adapter->SetIsInitialized(true);
    std::vector<std::string> order;
    adapter->ShowInter(AdsShowData([&](bool v) { order.push_back(v ? "first true" : "first false"); }, "", "", ""));
    // The adapter itself does not refuse a second show; that check is the manager's. The new
    // request takes the place of the waiting one.
    adapter->ShowInter(AdsShowData([&](bool v) { order.push_back(v ? "second true" : "second false"); }, "", "", ""));
    adapter->HandleInterHidden();
    EXPECT_EQ(order, (std::vector<std::string>{"second true"})) << "the replaced request is never answered";

    adapter->ShowReward(answers.Request());
    // The close settles the answer with what is known by then. A reward that arrives afterwards
    // still reaches the listener but changes no answer.
    adapter->HandleRewardHidden();
    adapter->HandleRewardRecieved();
    EXPECT_EQ(answers.got, (std::vector<bool>{false, false, false})) << "the reward came after the close";
    EXPECT_EQ(listener.Count("OnRewardRecieved"), 1);

    Advance(0.5f);
    adapter->HandleInterHidden();
    // That is 1.4 seconds after the first close but 0.9 after the second, so the flag is still up.
    // At 1.1 after the second it is down.
    Advance(0.9f);
    EXPECT_TRUE(adapter->IsFullscreenAdShowing()) << "a second close starts the second over";
    Advance(0.2f);
    EXPECT_FALSE(adapter->IsFullscreenAdShowing());

    ExpectError("HandleAOADisplayFailed error:broken");
    // Three ways in turn: a show that is not ready loads, a ready one shows, and a failed display
    // loads the next ad.
    adapter->aoaReady = false;
    journal.clear();
    adapter->ShowAOA();
    adapter->aoaReady = true;
    adapter->ShowAOA();
    adapter->HandleAOADisplayFailed("broken");
    EXPECT_EQ(journal, (std::vector<std::string>{"AppLovin LoadAOA", "AppLovin ShowAOA", "AppLovin LoadAOA"}));
}

TEST_F(Ads, RemovingAdsSavesAtOnceTakesEveryBannerDownBeforeTellingAndLeavesRewardedAds)
{
    AppLovinAdapter* first = nullptr;
    AdMobAdapter* second = nullptr;
    auto& manager = Build([&](SceneObject& root) {
        first = &Place<AppLovinAdapter>(root, InterRewardBanner);
        second = &Place<AdMobAdapter>(root, AppOpenBannerNative);
    });
    Start(manager);
    manager.LoadBanner();
    manager.ShowBanner();
    manager.LoadInter();
    Advance(0.6f);
    ASSERT_TRUE(first->Network().BannerShown() && second->Network().BannerShown());

    std::vector<std::string> told;
    // The text is built inside the event and so captures the state at that moment. With one banner
    // still up it would read "on banner writes 1".
    AdsManager::OnIsRemoveAdsChanged().Subscribe([&](bool value) {
        told.push_back(std::string(value ? "on" : "off") + (first->Network().BannerShown() ? " banner" : "") +
                       (second->Network().BannerShown() ? " banner" : "") + " writes " + std::to_string(MainWrites()));
    });
    manager.SetIsRemoveAds(true);
    manager.SetIsRemoveAds(true);
    EXPECT_EQ(told, (std::vector<std::string>{"on writes 1"}));
    EXPECT_EQ(MainWrites(), 1) << "setting the same value again saves nothing";

    // Drops the calls made so far, so that the empty log below speaks only for the time after ads
    // were removed.
    NetworkCalls();
    Answers answers;
    // App-open and native ads were never loaded here: with ads removed, these three queries say
    // yes without asking a network.
    EXPECT_TRUE(manager.IsInterReady() && manager.IsAOAReady() && manager.IsNativeAdReady());
    manager.ShowInter(answers.Request());
    manager.LoadInter();
    manager.LoadBanner();
    manager.ShowBanner();
    manager.LoadAOA();
    manager.ShowAOA();
    manager.LoadNativeAd();
    // The caller is told yes without an ad, so a flow that waits for the interstitial goes on.
    EXPECT_EQ(answers.got, (std::vector<bool>{true}));
    EXPECT_TRUE(NetworkCalls().empty());
    EXPECT_FALSE(manager.IsRewardReady());
    manager.LoadReward();
    Advance(0.6f);
    EXPECT_TRUE(manager.IsRewardReady()) << "rewarded ads stay";
}

TEST_F(Ads, RemoveAdsAndConsentOutliveARestart)
{
    auto& manager = Build([](SceneObject& root) { Place<AppLovinAdapter>(root, InterRewardBanner); });
    Start(manager);
    std::vector<std::string> told;
    AdsManager::OnConsentStatusChanged().Subscribe([&](EConsentStatus status) {
        told.push_back(std::to_string(static_cast<int>(status)) + " before write " + std::to_string(MainWrites()));
    });
    manager.SetConsentStatus(EConsentStatus::Yes);
    // The write count is still zero inside the event. Removing ads uses the opposite order and
    // saves before it tells.
    EXPECT_EQ(told, (std::vector<std::string>{"1 before write 0"})) << "told first, then saved";
    EXPECT_EQ(MainWrites(), 1);
    manager.SetIsRemoveAds(true);
    World::Current().Quit();

    // Objects of the old world are gone with it, while the fixture's files carry over. The save
    // service, manager and adapter are built anew and read the same file.
    World::Begin();
    MakeSaveService();
    AppLovinAdapter* adapter = nullptr;
    auto& restarted = Build([&](SceneObject& root) { adapter = &Place<AppLovinAdapter>(root, InterRewardBanner); });
    Start(restarted);
    EXPECT_TRUE(restarted.IsRemoveAds());
    EXPECT_EQ(restarted.ConsentStatus(), EConsentStatus::Yes);
    // Reading the record back does not count as a change.
    EXPECT_FALSE(restarted.DataChanged());
    restarted.LoadBanner();
    restarted.ShowBanner();
    Advance(1);
    EXPECT_FALSE(adapter->Network().BannerShown()) << "the banner stays off after the restart";
}

TEST_F(Ads, TheRecordTakesItsDefaultsUntilItArrivesAndFromAnyTextThatIsNotARecord)
{
    auto& manager = Build([](SceneObject&) {});
    int told = 0;
    AdsManager::OnIsRemoveAdsChanged().Subscribe([&](bool) { ++told; });
    // The record has not arrived, so both setters are ignored: no value, event or write comes from
    // them.
    manager.SetIsRemoveAds(true);
    manager.SetConsentStatus(EConsentStatus::No);
    EXPECT_FALSE(manager.IsRemoveAds());
    EXPECT_EQ(manager.ConsentStatus(), EConsentStatus::Unknown);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(MainWrites(), 0) << "a setter before the record saves nothing";
    EXPECT_EQ(manager.GetData().dump(), R"({"isRemoveAds":false,"consentStatus":0})");

    for (std::string text :
         {"", "not json", "[true,1]", R"({"isRemoveAds":1})", R"({"consentStatus":7})", R"({"consentStatus":"Yes"})"})
    {
        SCOPED_TRACE(text);
        // Cleared first, so that a raised flag can only come from the texts set below.
        manager.SetDataChanged(false);
        // A valid record with other values goes in first; otherwise the defaults seen afterwards
        // could just be untouched ones.
        manager.SetData(R"({"isRemoveAds":true,"consentStatus":2})");
        // One member of the wrong type or outside the enum's range, such as 7, is enough to bring
        // both values back to their defaults.
        manager.SetData(text);
        EXPECT_FALSE(manager.IsRemoveAds());
        EXPECT_EQ(manager.ConsentStatus(), EConsentStatus::Unknown);
        EXPECT_TRUE(manager.DataChanged()) << "the defaults are written at the next save";
    }
    manager.SetDataChanged(false);
    manager.SetData(R"({"consentStatus":2})");
    EXPECT_FALSE(manager.IsRemoveAds()) << "a missing member keeps its default";
    EXPECT_EQ(manager.ConsentStatus(), EConsentStatus::No);
    // A record with a missing member is still a record, so it is not marked for writing as the
    // broken texts are.
    EXPECT_FALSE(manager.DataChanged());
}

TEST_F(Ads, WithAPresenterTheWorldStandsStillUntilTheViewerClosesTheAd)
{
    struct Presenter : Sdk::IAdPresenter
    {
        std::vector<Sdk::AdKind> kinds;
        std::function<void(bool)> closed;
        void Present(Sdk::AdKind kind, Sdk::AdOutcome, std::function<void(bool)> done) override
        {
            kinds.push_back(kind);
            // Keeps the network's callback, so the ad stays open until the test calls it.
            closed = std::move(done);
        }
    } presenter;
    AppLovinAdapter* adapter = nullptr;
    auto& manager = Build([&](SceneObject& root) { adapter = &Place<AppLovinAdapter>(root, InterRewardBanner); });
    Start(manager);
    adapter->Network().presenter = &presenter;
    manager.LoadReward();
    manager.LoadInter();
    Advance(0.6f);
    Answers answers;
    manager.ShowReward(answers.Request());
    // Without a presenter a rewarded ad would be over in this time; here the frames run but the ad
    // stays up.
    Advance(5);
    ASSERT_EQ(presenter.kinds, (std::vector<Sdk::AdKind>{Sdk::AdKind::Rewarded}));
    EXPECT_TRUE(World::Current().Held());
    EXPECT_TRUE(answers.got.empty()) << "no time passes while the ad is up";
    // The close answers the request and releases the world within this call, before another frame
    // runs.
    presenter.closed(true);
    EXPECT_FALSE(World::Current().Held());
    EXPECT_EQ(answers.got, (std::vector<bool>{true}));
    Advance(1.1f);
    EXPECT_FALSE(manager.IsFullscreenAdShowing());

    manager.ShowInter(answers.Request());
    Advance(0.1f);
    // The adapter goes while its ad is still open, so the later close finds nobody to answer for
    // it. The world must be released all the same, or it would stand still for good.
    Destroy(adapter->Owner());
    Advance(0.1f);
    presenter.closed(true);
    EXPECT_FALSE(World::Current().Held());
    EXPECT_EQ(answers.got, (std::vector<bool>{true})) << "an adapter that is gone answers nothing";
}
