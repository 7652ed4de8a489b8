/*
 * Records what the game tells its analytics, attribution and social services as event log entries,
 * each under its service's name. The initialised flags live in a world system and are only
 * reported back: no function here refuses to record because a service was not started. Ad
 * impressions arrive by themselves once subscribed, through the mediation's revenue event.
 */
#include "sdk/Analytics.h"

#include "sdk/AdsMediation.h"

namespace Sdk
{
namespace
{
// Per run, like everything static.
struct ServiceState : Engine::WorldSystem
{
    bool designInitialized = false;
    bool socialInitialized = false;
    bool impressionsSubscribed = false;
};

ServiceState& State()
{
    return Engine::World::Current().System<ServiceState>();
}
}

namespace Analytics
{
void LogEvent(const std::string& name, const Parameters& parameters)
{
    EventLog::Current().Record("analytics", name, parameters);
}
}

namespace DesignAnalytics
{
void Initialize()
{
    State().designInitialized = true;
    EventLog::Current().Record("design", "initialize");
}

bool IsInitialized()
{
    return State().designInitialized;
}

void NewDesignEvent(const std::string& path)
{
    EventLog::Current().Record("design", path);
}

bool IsRemoteConfigsReady()
{
    return false;
}

std::string GetRemoteConfigsValueAsString(const std::string&, const std::string& fallback)
{
    return fallback;
}

void RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> answered)
{
    // This platform asks nobody: the answer is that nothing was decided.
    if (answered)
        answered(TrackingAuthorization::NotDetermined);
}

void SubscribeToAdImpressions()
{
    auto& state = State();
    // A second subscription would log every impression twice. The flag and the event both belong
    // to the current world, so a new world subscribes afresh. Full-screen ads and banners both
    // raise this event.
    if (state.impressionsSubscribed)
        return;
    state.impressionsSubscribed = true;
    AdsMediation::Current().OnAdRevenuePaid.Subscribe([](const AdInfo& info) {
        EventLog::Current().Record(
            "design", "ad_impression",
            {{"network", info.networkName}, {"adUnit", info.adUnitId}, {"revenue", info.revenue}});
    });
}
}

namespace Attribution
{
void TrackEvent(const std::string& token)
{
    EventLog::Current().Record("attribution", token);
}

void TrackAdRevenue(const AdRevenue& revenue)
{
    EventLog::Current().Record("attribution", "ad_revenue",
                               {{"source", revenue.source},
                                {"revenue", revenue.revenue},
                                {"currency", revenue.currency},
                                {"network", revenue.network},
                                {"adUnit", revenue.adUnit},
                                {"placement", revenue.placement}});
}
}

namespace Social
{
bool IsInitialized()
{
    return State().socialInitialized;
}

void Init(std::function<void()> done)
{
    // The flag is set before the callback, which runs inside this call, so it already finds the
    // service initialised.
    State().socialInitialized = true;
    EventLog::Current().Record("social", "init");
    if (done)
        done();
}

void ActivateApp()
{
    EventLog::Current().Record("social", "activate_app");
}

void LogAppEvent(const std::string& name, std::optional<float> value)
{
    Parameters parameters;
    // This tests for presence, not for zero: a value of 0 is still logged. The float is widened
    // because a parameter can hold a double but no float.
    if (value)
        parameters.emplace_back("value", static_cast<double>(*value));
    EventLog::Current().Record("social", name, parameters);
}
}
}
