/*
 * Turns the base adapter's hooks into records of the local attribution service. The base calls a
 * hook only after Init has set the ready flag, so nothing here tests it again. Bare events and ad
 * revenue go through Sdk::Attribution, while events with parameters and purchases are written
 * straight to the event log.
 */
#include "framework/services/tracking/AdjustAnalyticsAdapter.h"

#include "sdk/Analytics.h"

namespace Marrowkit::Tracking
{
void AdjustAnalyticsAdapter::Init(std::shared_ptr<const TrackingAdapterConfig> config)
{
    TrackingAdapterBase::Init(std::move(config));
    // The local service takes any token; the token itself is not written anywhere.
    Sdk::EventLog::Current().Record("attribution", "start");
    SetIsInitialized(true);
}

void AdjustAnalyticsAdapter::TrackEventSDK(const std::string& eventName)
{
    Sdk::Attribution::TrackEvent(eventName);
}

void AdjustAnalyticsAdapter::TrackEventSDK(const std::string& eventName, const Parameters& parameters)
{
    Sdk::EventLog::Current().Record("attribution", eventName, ToServiceParameters(parameters));
}

// The event name is ignored: the service gets an ad impression as revenue, not as a named event.
// The fields are passed by position, so their order must follow the service's own record.
void AdjustAnalyticsAdapter::TrackAdImpressionSDK(const std::string& /*eventName*/, const Ads::AdsRevenueData& data)
{
    Sdk::Attribution::TrackAdRevenue(
        {data.adPlatform, data.value, data.currency, data.adSource, data.adUnitName, data.placement});
}

void AdjustAnalyticsAdapter::TrackIAPSDK(const std::string& eventName, const IAP::IAPRevenueData& data)
{
    Sdk::EventLog::Current().Record("attribution", eventName,
                                    {{"revenue", data.price.ToString()},
                                     {"currency", data.currency},
                                     {"transaction_id", data.transactionID},
                                     {"product_id", data.productID}});
}
}
