/*
 * Hands named events, ad impressions and purchases to the local analytics service as event names
 * with key and value pairs. Init opens the base's gate at once, and from then on the base's Track
 * calls reach these hooks.
 */
#include "framework/services/tracking/FirebaseAnalyticsAdapter.h"

#include "sdk/Analytics.h"

namespace Marrowkit::Tracking
{
void FirebaseAnalyticsAdapter::Init(std::shared_ptr<const TrackingAdapterConfig> config)
{
    // The config is stored before the flag goes up, because the flag lets events through.
    TrackingAdapterBase::Init(std::move(config));
    SetIsInitialized(true);
}

void FirebaseAnalyticsAdapter::TrackEventSDK(const std::string& eventName)
{
    Sdk::Analytics::LogEvent(eventName);
}

void FirebaseAnalyticsAdapter::TrackEventSDK(const std::string& eventName, const Parameters& parameters)
{
    Sdk::Analytics::LogEvent(eventName, ToServiceParameters(parameters));
}

void FirebaseAnalyticsAdapter::TrackAdImpressionSDK(const std::string& eventName, const Ads::AdsRevenueData& data)
{
    Sdk::Parameters parameters{
        {"ad_platform", data.adPlatform}, {"ad_source", data.adSource}, {"ad_unit_name", data.adUnitName},
        {"ad_format", data.adFormat},     {"value", data.value},        {"currency", data.currency}};
    // An empty placement is left out altogether, so its key appears only with a real value. The
    // other six keys are sent even when their text is empty.
    if (!data.placement.empty())
        parameters.emplace_back("placement", data.placement);
    Sdk::Analytics::LogEvent(eventName, parameters);
}

void FirebaseAnalyticsAdapter::TrackIAPSDK(const std::string& eventName, const IAP::IAPRevenueData& data)
{
    // The price travels as its exact text; the purchase token stays out of the log.
    Sdk::Analytics::LogEvent(eventName, {{"item_id", data.productID},
                                         {"currency", data.currency},
                                         {"value", data.price.ToString()},
                                         {"transaction_id", data.transactionID},
                                         {"location", data.location}});
}
}
