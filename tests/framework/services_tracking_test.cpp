// The tracking hub: which adapters an event reaches, that only started services pass it on, the
// trace lines, and what ad impressions and purchases leave in the local services' log.
#include "framework/services/tracking/AdjustAnalyticsAdapter.h"
#include "framework/services/tracking/FirebaseAnalyticsAdapter.h"
#include "framework/services/tracking/TrackingManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "sdk/EventLog.h"
#include "tests/framework/FakePlatform.h"

#include <string>
#include <vector>

using namespace Engine;
using namespace Marrowkit::Tracking;
using Marrowkit::Ads::AdsRevenueData;
using Marrowkit::Ads::EAdsType;
using Marrowkit::IAP::Decimal;
using Marrowkit::IAP::IAPRevenueData;

namespace
{
// A service that never comes up: its hooks must never be reached.
class SilentAdapter : public TrackingAdapterBase
{
public:
    // One counter serves all four hooks, because the tests only ask whether any of them was
    // reached.
    int inits = 0, hooks = 0;
    ETrackingAdapterType AdapterType() const override { return ETrackingAdapterType::AppsFlyer; }
    void Init(std::shared_ptr<const TrackingAdapterConfig> config) override
    {
        ++inits;
        TrackingAdapterBase::Init(std::move(config));
    }
    void TrackEventSDK(const std::string&) override { ++hooks; }
    void TrackEventSDK(const std::string&, const Parameters&) override { ++hooks; }
    void TrackAdImpressionSDK(const std::string&, const AdsRevenueData&) override { ++hooks; }
    void TrackIAPSDK(const std::string&, const IAPRevenueData&) override { ++hooks; }
};

class Tracking : public Testing::FrameworkTest
{
protected:
    // The sink keeps only Info lines that begin with "TrackEvent:", so other log output cannot
    // disturb the comparisons of traces.
    void SetUp() override
    {
        FrameworkTest::SetUp();
        sink = Log::AddSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Info && line.starts_with("TrackEvent:"))
                traces.emplace_back(line);
        });
    }
    // The sink captures this fixture, so it must be removed before the fixture is destroyed, or
    // later log lines would write into a dead vector.
    void TearDown() override
    {
        Log::RemoveSink(sink);
        FrameworkTest::TearDown();
    }

    // Builds the hub with its adapters as child objects inside one Instantiate call, so the tree
    // is complete when it returns. Nothing is started yet; the tests call Init themselves. Without
    // adapters, silent stays null.
    TrackingManager& Build(bool withAdapters)
    {
        auto root = World::Current().Instantiate([&] {
            auto object = SceneObject::Create("TrackingManager");
            object->AddComponent<TrackingManager>();
            if (withAdapters)
            {
                // The order of the children is the order in which events are expected to reach the
                // services: analytics before attribution.
                SceneObject::Create("Analytics", object.Get())->AddComponent<FirebaseAnalyticsAdapter>();
                silent = &SceneObject::Create("Silent", object.Get())->AddComponent<SilentAdapter>();
                SceneObject::Create("Attribution", object.Get())->AddComponent<AdjustAnalyticsAdapter>()._appToken =
                    "app-token";
            }
            return object;
        });
        return *root->GetComponent<TrackingManager>();
    }

    // The local services' calls as "analytics level_start", parameters as "key=value".
    static std::vector<std::string> Calls()
    {
        std::vector<std::string> lines;
        for (auto& call : Sdk::EventLog::Current().Take())
        {
            auto line = call.service + " " + call.name;
            // Strings are added as they are and other types through fmt. A bool would print as
            // true here, so the expected boss=1 shows that the analytics adapter passes it on as a
            // number.
            for (auto& [key, value] : call.parameters)
                line += " " + key + "=" +
                        std::visit(
                            [](auto& v) -> std::string {
                                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                                    return v;
                                else
                                    return fmt::format("{}", v);
                            },
                            value);
            lines.push_back(line);
        }
        return lines;
    }

    int sink = 0;
    std::vector<std::string> traces;
    SilentAdapter* silent = nullptr;
};

// The "estimated" text, the empty string and the missing optional show up in neither service's
// expected line.
const AdsRevenueData Impression("AppLovin", "Local", "inter-android", "INTER", 0.002, "USD", "StageEnd", "estimated",
                                "", std::nullopt, EAdsType::Inter);
}

TEST_F(Tracking, WithoutAdaptersEveryCallGoesNowhere)
{
    auto& hub = Build(false);
    // A null configuration is accepted here, as in the other tests.
    hub.Init(nullptr);
    hub.TrackEvent("level_start");
    hub.TrackEvent("level_start", Parameters{{"level", 1}});
    hub.TrackAdImpression("ad_impression", Impression);
    hub.TrackIAP("purchase", IAPRevenueData("gems", "USD", Decimal(499, 2), "t-1", "token", "Shop"));
    // Starts as null for the lookup to fill; with no adapters the search reports false.
    TrackingAdapterBase* adapter = nullptr;
    EXPECT_FALSE(hub.TryGetAdapter(ETrackingAdapterType::None, adapter));
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(traces.empty());
}

TEST_F(Tracking, EventsReachEveryStartedServiceOrTheNamedOneWithATraceLine)
{
    auto& hub = Build(true);
    // Sent before Init on purpose. The event is dropped rather than kept, so it is also missing
    // from the calls checked after the start.
    hub.TrackEvent("before_start");
    EXPECT_TRUE(Calls().empty()) << "nothing is queued for a service that is not up";

    hub.Init(nullptr);
    EXPECT_EQ(silent->inits, 1);
    // Only the attribution service logs its start; the silent adapter and analytics leave no line.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"attribution start"})) << "the token is written nowhere";
    // The second Init reaches only the adapter that is not up: no further "attribution start"
    // appears in the next Calls().
    hub.Init(nullptr);
    EXPECT_EQ(silent->inits, 2) << "an adapter that is not up is started again";

    hub.TrackEvent("level_start");
    // An empty parameter set still takes the overload with parameters, so its trace has the
    // "Params" heading with nothing under it, unlike the plain level_start.
    hub.TrackEvent("tutorial_end", Parameters{});
    hub.TrackEvent("level_complete", Parameters{{"level", 3}, {"ratio", 1.5}, {"boss", true}, {"sea", "Reef"}},
                   ETrackingAdapterType::FirebaseAnalytics);
    hub.TrackEvent("energy_depleted", ETrackingAdapterType::Adjust);
    // SilentAdapter carries this type, so the adapter is found but is not up: no hook, no call and
    // no trace.
    hub.TrackEvent("nobody_hears", ETrackingAdapterType::AppsFlyer);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"analytics level_start", "attribution level_start",
                                                 "analytics tutorial_end", "attribution tutorial_end",
                                                 "analytics level_complete level=3 ratio=1.5 boss=1 sea=Reef",
                                                 "attribution energy_depleted"}));
    // One trace is written per service reached, not per event, so level_start appears twice and
    // the events aimed at one service once. The trace writes the bool as True, although analytics
    // receives 1.
    EXPECT_EQ(traces, (std::vector<std::string>{
                          "TrackEvent:level_start", "TrackEvent:level_start", "TrackEvent:tutorial_end - Params:\n",
                          "TrackEvent:tutorial_end - Params:\n",
                          "TrackEvent:level_complete - Params:\n-level: 3\n-ratio: 1.5\n-boss: True\n-sea: Reef\n",
                          "TrackEvent:energy_depleted"}));
    EXPECT_EQ(silent->hooks, 0);
}

TEST_F(Tracking, ImpressionsAndPurchasesReachTheServicesWithTheExactPriceAndWithoutThePurchaseToken)
{
    auto& hub = Build(true);
    hub.Init(nullptr);
    // Discards the start line, so the next Calls() holds only the impression and the purchase.
    Calls();
    hub.TrackAdImpression("ad_impression", Impression);
    // The price is given as 4.990 because its last zero would be lost in a float or double; both
    // services must show it unchanged.
    hub.TrackIAP("purchase",
                 IAPRevenueData("gems_100", "EUR", *Decimal::Parse("4.990"), "t-77", "secret-receipt", "Shop"));
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "analytics ad_impression ad_platform=AppLovin ad_source=Local ad_unit_name=inter-android "
                           "ad_format=INTER value=0.002 currency=USD placement=StageEnd",
                           "attribution ad_revenue source=AppLovin revenue=0.002 currency=USD network=Local "
                           "adUnit=inter-android placement=StageEnd",
                           "analytics purchase item_id=gems_100 currency=EUR value=4.990 transaction_id=t-77 "
                           "location=Shop",
                           "attribution purchase revenue=4.990 currency=EUR transaction_id=t-77 product_id=gems_100"}));
    EXPECT_TRUE(traces.empty()) << "impressions and purchases leave no trace line";
    // Running one frame comes before the file check: at() throws if the log file does not exist,
    // so the search for the token cannot pass just because nothing was written.
    World::Current().RunFrame(1.0f / 60.0f);
    EXPECT_EQ(files.files.at("/data/events.jsonl").find("secret-receipt"), std::string::npos);
}
