// The two analytics services, the attribution service and the social service, each a small
// interface with a local stand-in that reports to the event log. Nothing leaves the device.
#pragma once

#include "sdk/EventLog.h"

#include <functional>
#include <optional>
#include <string>

namespace Sdk
{
// Named events with parameters, ad impressions among them.
namespace Analytics
{
void LogEvent(const std::string& name, const Parameters& parameters = {});
}

// Design events, remote configuration and the tracking-authorisation request.
namespace DesignAnalytics
{
enum class TrackingAuthorization
{
    NotDetermined,
    Restricted,
    Denied,
    Authorized,
};
void Initialize();
bool IsInitialized();
void NewDesignEvent(const std::string& path);
// There is no remote configuration here: it never becomes ready.
bool IsRemoteConfigsReady();
std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& fallback = "");
void RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> answered);
// Takes the ad-impression revenue that the ads mediation reports.
void SubscribeToAdImpressions();
}

struct AdRevenue
{
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

namespace Attribution
{
inline constexpr const char* SourceMediation = "mediation";
void TrackEvent(const std::string& token);
void TrackAdRevenue(const AdRevenue& revenue);
}

namespace Social
{
bool IsInitialized();
void Init(std::function<void()> done);
void ActivateApp();
// Without a value the event is logged bare.
void LogAppEvent(const std::string& name, std::optional<float> value = std::nullopt);
}
}
