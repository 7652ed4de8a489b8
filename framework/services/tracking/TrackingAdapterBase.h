// One analytics or attribution service behind the tracking hub. The base forwards an event to
// the service's hooks only once the service side has said that it is up (SetIsInitialized);
// before that an event is dropped, never queued. Named events also leave a trace line in the log.
#pragma once

#include "framework/services/ads/AdsTypes.h"
#include "framework/services/iap/IAPRevenueData.h"
#include "framework/services/tracking/TrackingTypes.h"

#include "framework/Prelude.h"

#include <memory>

namespace Marrowkit::Tracking
{
class TrackingAdapterBase : public Engine::Component
{
public:
    virtual ETrackingAdapterType AdapterType() const { return ETrackingAdapterType::None; }
    // Keeps the config; the service side says when it is ready.
    virtual void Init(std::shared_ptr<const TrackingAdapterConfig> config);

    // The service hooks.
    virtual void TrackEventSDK(const std::string& /*eventName*/) {}
    virtual void TrackEventSDK(const std::string& /*eventName*/, const Parameters& /*parameters*/) {}
    virtual void TrackAdImpressionSDK(const std::string& /*eventName*/, const Ads::AdsRevenueData& /*data*/) {}
    virtual void TrackIAPSDK(const std::string& /*eventName*/, const IAP::IAPRevenueData& /*data*/) {}

    void TrackEvent(const std::string& eventName);
    void TrackEvent(const std::string& eventName, const Parameters& parameters);
    void TrackAdImpression(const std::string& eventName, const Ads::AdsRevenueData& data);
    void TrackIAP(const std::string& eventName, const IAP::IAPRevenueData& data);

    // Writes the event's trace line to the log; parameters may be null.
    void Log(const std::string& eventName, const Parameters* parameters);
    // "TrackEvent:name", then with parameters (also none) " - Params:\n" and "-key: value\n" each.
    static std::string TraceText(const std::string& eventName, const Parameters* parameters);

    bool IsInitialized() const { return _isInitialized; }
    void SetIsInitialized(bool initialized) { _isInitialized = initialized; }

private:
    std::shared_ptr<const TrackingAdapterConfig> _config;
    bool _isInitialized = false;
};
}
