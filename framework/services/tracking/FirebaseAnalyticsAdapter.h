// The tracking adapter in the FirebaseAnalytics slot: named events, ad impressions and purchases
// go to the analytics service. The local service is up as soon as the adapter starts.
#pragma once

#include "framework/services/tracking/TrackingAdapterBase.h"

namespace Marrowkit::Tracking
{
class FirebaseAnalyticsAdapter : public TrackingAdapterBase
{
public:
    ETrackingAdapterType AdapterType() const override { return ETrackingAdapterType::FirebaseAnalytics; }
    void Init(std::shared_ptr<const TrackingAdapterConfig> config) override;

    void TrackEventSDK(const std::string& eventName) override;
    void TrackEventSDK(const std::string& eventName, const Parameters& parameters) override;
    void TrackAdImpressionSDK(const std::string& eventName, const Ads::AdsRevenueData& data) override;
    void TrackIAPSDK(const std::string& eventName, const IAP::IAPRevenueData& data) override;
};
}
