/*
 * Forwards an adapter's start and its full-screen shows to the adapter's own network, adding the
 * unit that serves the format.
 */
#include "framework/services/ads/LocalNetworkAdapter.h"

namespace Marrowkit::Ads
{
void LocalNetworkAdapter::Init(std::shared_ptr<const AdsAdapterConfig> config)
{
    AdsAdapterBase::Init(std::move(config));
    _network.Start(ToString(AdapterType()), [this] { SetIsInitialized(true); });
}

void LocalNetworkAdapter::Show(EAdsType format)
{
    // With no request pending for the format, the placement goes out as empty text.
    auto pending = PendingRequest(format);
    _network.Show(format, UnitId(format), pending ? pending->placement : std::string());
}
}
