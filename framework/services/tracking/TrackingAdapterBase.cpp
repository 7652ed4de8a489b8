/*
 * Keeps the gate between the hub and one service's hooks. A Track call looks at the ready flag
 * first and then runs the virtual hook of the derived adapter. Named events also leave a trace
 * line, but ad impressions and purchases do not.
 */
#include "framework/services/tracking/TrackingAdapterBase.h"

#include "engine/base/Format.h"
#include "engine/core/Log.h"

namespace Marrowkit::Tracking
{
void TrackingAdapterBase::Init(std::shared_ptr<const TrackingAdapterConfig> config)
{
    _config = std::move(config);
}

void TrackingAdapterBase::TrackEvent(const std::string& eventName)
{
    if (!_isInitialized)
        return;
    // The trace follows the hook, so an event dropped by the gate, or one whose hook throws,
    // leaves no line.
    TrackEventSDK(eventName);
    Log(eventName, nullptr);
}

void TrackingAdapterBase::TrackEvent(const std::string& eventName, const Parameters& parameters)
{
    if (!_isInitialized)
        return;
    TrackEventSDK(eventName, parameters);
    Log(eventName, &parameters);
}

void TrackingAdapterBase::TrackAdImpression(const std::string& eventName, const Ads::AdsRevenueData& data)
{
    if (_isInitialized)
        TrackAdImpressionSDK(eventName, data);
}

void TrackingAdapterBase::TrackIAP(const std::string& eventName, const IAP::IAPRevenueData& data)
{
    if (_isInitialized)
        TrackIAPSDK(eventName, data);
}

std::string TrackingAdapterBase::TraceText(const std::string& eventName, const Parameters* parameters)
{
    auto text = "TrackEvent:" + eventName;
    // Null and an empty list differ: for "start", null gives "TrackEvent:start", and an empty list
    // gives "TrackEvent:start - Params:" with a line break.
    if (!parameters)
        return text;
    text += " - Params:\n";
    for (auto& [key, value] : *parameters)
        text += Engine::Format("-{0}: {1}\n", key, ToText(value));
    return text;
}

void TrackingAdapterBase::Log(const std::string& eventName, const Parameters* parameters)
{
    Engine::Log::Info(TraceText(eventName, parameters));
}
}
