// The tracking adapter in the Adjust slot: the attribution service, started with the app's
// token. A named event is the event's token; ad impressions go to it as ad revenue.
#pragma once

#include "framework/services/tracking/TrackingAdapterBase.h"

namespace Marrowkit::Tracking
{
class AdjustAnalyticsAdapter : public TrackingAdapterBase
{
public:
    // Editor setting: the attribution service's app token.
    std::string _appToken;

    ETrackingAdapterType AdapterType() const override { return ETrackingAdapterType::Adjust; }
    void Init(std::shared_ptr<const TrackingAdapterConfig> config) override;

    void TrackEventSDK(const std::string& eventName) override;
    void TrackEventSDK(const std::string& eventName, const Parameters& parameters) override;
    void TrackAdImpressionSDK(const std::string& eventName, const Ads::AdsRevenueData& data) override;
    void TrackIAPSDK(const std::string& eventName, const IAP::IAPRevenueData& data) override;
};
}
