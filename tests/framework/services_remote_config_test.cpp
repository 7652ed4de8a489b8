// Remote configuration: the start gate, and a holder of remote values listening from its start
// to its destruction.
#include "framework/device/InternetChecker.h"
#include "framework/services/remote/FirebaseRemoteConfigService.h"
#include "framework/services/remote/FirebaseServiceManager.h"
#include "framework/services/remote/RemoteConfig.h"

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "tests/framework/FakePlatform.h"

#include <chrono>
#include <string>
#include <vector>

using namespace Engine;
using namespace Marrowkit::FirebaseService;

namespace
{
// Counts what reaches a holder, each request for its defaults and each fetch success it hears, so
// a test can tell a started holder from an idle one.
class SeaSettings : public RemoteConfig
{
public:
    int defaultsAsked = 0, fetches = 0;
    Defaults GetDefaultsDic() override
    {
        ++defaultsAsked;
        return {{"waves", std::int64_t{3}}, {"fog", 0.25}};
    }
    void FirebaseRemoteConfigService_OnFetchSuccess() override { ++fetches; }
};

using RemoteConfiguration = Testing::FrameworkTest;
}

TEST_F(RemoteConfiguration, InTheEditorTheGateOpensOnItsFirstCallAndThenRunsEveryCallbackAtOnce)
{
    Application::SetIsEditor(true);
    std::vector<int> ran;
    for (int call = 1; call <= 3; ++call)
    {
        // The number is captured by value, so each callback carries its own, 1 to 3, whenever the
        // gate runs it.
        FirebaseServiceManager::CheckAndTryInit([&, call] { ran.push_back(call); });
        EXPECT_EQ(ran.size(), static_cast<std::size_t>(call)) << "call " << call << " ran at once";
    }
    // A null callback is accepted and adds nothing to the list.
    FirebaseServiceManager::CheckAndTryInit(nullptr);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3})) << "none runs twice";
    EXPECT_TRUE(FirebaseServiceManager::IsInitialized());
}

TEST_F(RemoteConfiguration, OnADeviceWithoutAServiceTheGateStaysStartingAndItsCallbacksWait)
{
    int ran = 0;
    FirebaseServiceManager::CheckAndTryInit([&] { ++ran; });
    FirebaseServiceManager::CheckAndTryInit([&] { ++ran; });
    Run(1);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(FirebaseServiceManager::IsInitialized());

    auto fetch = FirebaseRemoteConfigService::FetchDataAsync();
    // A zero wait only polls the future, so a fetch still pending would fail here instead of
    // blocking the test.
    EXPECT_EQ(fetch.wait_for(std::chrono::seconds(0)), std::future_status::ready) << "the fetch is already over";
    FirebaseRemoteConfigService::FetchComplete(fetch);
    EXPECT_FALSE(FirebaseRemoteConfigService::IsFetchSuccess() || FirebaseRemoteConfigService::IsFetching() ||
                 FirebaseRemoteConfigService::IsInitialized());
}

TEST_F(RemoteConfiguration, AHolderListensFromItsStartUntilItIsDestroyedUnlessItStartsByHand)
{
    auto& settings = SceneObject::Create("SeaSettings")->AddComponent<SeaSettings>();
    auto& manual = SceneObject::Create("Manual")->AddComponent<SeaSettings>();
    // Has to be set before the first frame, because that is where a holder starts and either
    // begins to listen or stays idle.
    manual._autoInitAtStart = false;
    // The first parentheses get the event and the second raise it, standing in for a finished
    // fetch. No frame has run, so neither holder listens yet.
    FirebaseRemoteConfigService::OnFetchSuccess()();
    EXPECT_EQ(settings.fetches, 0) << "not before its start";
    Frames(1);
    EXPECT_EQ(settings.defaultsAsked, 1);
    EXPECT_EQ(manual.defaultsAsked, 0);
    EXPECT_TRUE(Marrowkit::InternetChecker::OnStatusChanged().HasListeners());
    FirebaseRemoteConfigService::OnFetchSuccess()();
    EXPECT_EQ(settings.fetches, 1);
    EXPECT_EQ(manual.fetches, 0);

    Destroy(settings.Owner());
    Destroy(manual.Owner());
    Frames(1);
    // Neither event may keep a listener that leads into a destroyed holder. The frame in between
    // lets the destruction take effect before the check.
    EXPECT_FALSE(FirebaseRemoteConfigService::OnFetchSuccess().HasListeners());
    EXPECT_FALSE(Marrowkit::InternetChecker::OnStatusChanged().HasListeners());
}
