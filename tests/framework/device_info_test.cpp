// Device facts: the build's flags, screen shapes, addresses, the cached identifier, the Wi-Fi
// settings, the reachability watch and the store page.
#include "framework/device/AppReviewManager.h"
#include "framework/device/DeviceInfo.h"
#include "framework/device/InternetChecker.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "tests/framework/FakePlatform.h"

#include <vector>

using namespace Engine;
using namespace Marrowkit;

namespace
{
class Device : public Testing::FrameworkTest
{
};
}

TEST(DeviceFlags, TheDesktopBuildCarriesThePhoneReleaseFlags)
{
    // These flags are constant expressions, so a wrong one stops the build instead of failing a
    // run. IsDevelopment is compared with the build's own macro, because its value differs between
    // builds.
    static_assert(DeviceInfo::IsAndroid() && !DeviceInfo::IsIOS() && !DeviceInfo::IsWebGL());
    static_assert(!DeviceInfo::IsNoAds() && !DeviceInfo::IsTestIAP() && !DeviceInfo::IsNoTracking());
    EXPECT_EQ(DeviceInfo::IsDevelopment(), KORVANE_DEVELOPMENT == 1);
}

TEST(DeviceFlags, ScreenShapesByTheRatioOfTheLongSideToTheShortOne)
{
    struct Case
    {
        int width, height;
        bool tall, ipad;
    };
    // The ratios are 2, 2, 1.33, 1.78, 1 and about 2.17. The bound for a tall phone thus lies
    // between 1.78 and 2, and the one for a tablet shape between 1.33 and 1.78, with 1080 x 1920
    // in neither group. The first two rows swap width and height and must agree.
    for (auto c : {Case{1080, 2160, true, false}, Case{2160, 1080, true, false}, Case{1536, 2048, false, true},
                   Case{1080, 1920, false, false}, Case{1000, 1000, false, true}, Case{1125, 2436, true, false}})
    {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(DeviceInfo::IsTallPhone(c.width, c.height), c.tall);
        EXPECT_EQ(DeviceInfo::IsIpad(c.width, c.height), c.ipad);
    }
}

TEST_F(Device, TheScreenShapeIsReadFromTheScreenTheGameRunsOn)
{
    Input::FeedScreenSize(1080, 2160);
    EXPECT_TRUE(DeviceInfo::IsTallPhone());
    EXPECT_FALSE(DeviceInfo::IsIpad());
    // The size changes within one run and the answers follow, so the forms without arguments must
    // read the screen on each call and keep no earlier result.
    Input::FeedScreenSize(2048, 1536);
    EXPECT_FALSE(DeviceInfo::IsTallPhone());
    EXPECT_TRUE(DeviceInfo::IsIpad());
    Input::FeedScreenSize(1080, 1920);
    EXPECT_FALSE(DeviceInfo::IsTallPhone());
    EXPECT_FALSE(DeviceInfo::IsIpad());
}

TEST_F(Device, ReachabilityAndTheDevicesOwnIPv4Addresses)
{
    // The fake device starts out unreachable. Afterwards either kind of connection counts as
    // internet, the carrier's as well as the local network.
    EXPECT_FALSE(DeviceInfo::HasInternet());
    device.reachability = NetworkReachability::ViaCarrierDataNetwork;
    EXPECT_TRUE(DeviceInfo::HasInternet());
    device.reachability = NetworkReachability::ViaLocalAreaNetwork;
    EXPECT_TRUE(DeviceInfo::HasInternet());

    device.addresses = {"192.168.1.20", "fe80::1", "10.0.0.7", "::ffff:1.2.3.4", "300.1.1.1", "1.2.3"};
    EXPECT_EQ(DeviceInfo::GetLocalIPAddress(), (std::vector<std::string>{"192.168.1.20", "10.0.0.7"}));
}

TEST_F(Device, TheIdentifierComesFromThePreferenceOrTheDeviceAndIsKeptForTheRun)
{
    device.id = "machine-7";
    // The first read takes the device's identifier, stores it in the preference and keeps it in
    // memory. Both sources are then changed, and the old answer shows that later reads consult
    // neither.
    EXPECT_EQ(DeviceInfo::GetUDID(), "machine-7");
    EXPECT_EQ(Preferences::GetString("didu"), "machine-7");
    Preferences::SetString("didu", "changed-behind-its-back");
    device.id = "machine-8";
    EXPECT_EQ(DeviceInfo::GetUDID(), "machine-7");
}

TEST_F(Device, AStoredIdentifierWinsOverTheDevice)
{
    // Set before the first read, since a later change has no effect. The test above leaves a
    // different identifier in memory, so that one has to be cleared between tests when both run in
    // one process.
    Preferences::SetString("didu", "kept-id");
    EXPECT_EQ(DeviceInfo::GetUDID(), "kept-id");
    // The stored value has to end the search early: the device isn't even asked, which is more
    // than ignoring its answer.
    EXPECT_EQ(device.identifierReads, 0);
}

TEST_F(Device, TheWifiSettingsOpenThroughTheAndroidRuntimeAndAFailureIsOnlyLogged)
{
    device.androidRuntime = true;
    DeviceInfo::OpenDeviceWifiSetting();
    EXPECT_EQ(device.activities, (std::vector<std::string>{"android.settings.WIFI_SETTINGS"}));
    EXPECT_TRUE(Log::Errors().empty());

    // Without the runtime the request can't be carried out. The caller sees no exception and the
    // reason goes to the error log instead.
    device.androidRuntime = false;
    EXPECT_NO_THROW(DeviceInfo::OpenDeviceWifiSetting());
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("there is no Android runtime"), std::string::npos);
    // The log is reached through static functions and outlives this check, so the one expected
    // error is taken out again.
    Log::ClearErrors();
}

TEST_F(Device, TheCheckerAnnouncesEachChangeWithinASecondAndNothingElse)
{
    std::vector<bool> told;
    // The event is static, so it can be subscribed to before a checker exists. Subscribing later
    // could miss the first announcement, which comes with the first frame.
    InternetChecker::OnStatusChanged().Subscribe([&](bool online) { told.push_back(online); });
    device.reachability = NetworkReachability::ViaLocalAreaNetwork;
    auto& checker = SceneObject::Create("InternetChecker")->AddComponent<InternetChecker>();
    // With game time stopped, the later changes are noticed only if the checker polls on real
    // time.
    Time::SetTimeScale(0);
    Frames(1);
    EXPECT_EQ(told, (std::vector<bool>{true})) << "online at start is a change from false";
    EXPECT_TRUE(checker.InternetStatus());

    Run(3);
    EXPECT_EQ(told.size(), 1u);
    device.reachability = NetworkReachability::NotReachable;
    // Slightly more than the one second between polls, so exactly one announcement can be expected
    // per change wherever in the interval the change falls.
    Run(1.05f);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    device.reachability = NetworkReachability::ViaCarrierDataNetwork;
    Run(1.05f);
    EXPECT_EQ(told, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(checker.InternetStatus());
}

TEST_F(Device, TheStorePageOpensWithTheApplicationsIdentifier)
{
    auto& review = SceneObject::Create("AppReviewManager")->AddComponent<AppReviewManager>();
    review._storeDetailsAddress = "https://store.test/details";
    review.RateAndReview("12345");
    // The identifier added to the configured address is the application's own. The argument 12345
    // given to RateAndReview doesn't appear in it.
    EXPECT_EQ(device.openedUrls, (std::vector<std::string>{"https://store.test/details?id=com.korvane.game"}));
}
