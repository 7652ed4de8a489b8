// The adapter in the IronSource slot: one app key per platform, and the network's placement names
// for each format. With test ads on, the network's demo key for the platform stands in.
#pragma once

#include "framework/services/ads/LocalNetworkAdapter.h"

namespace Marrowkit::Ads
{
class IronSourceAdapter : public LocalNetworkAdapter
{
public:
    static constexpr const char* INTERSTITIAL = "interstitial";
    static constexpr const char* REWARDED_VIDEO = "rewarded_video";
    static constexpr const char* BANNER = "banner";

    // Editor settings.
    std::string _appKeyAndroid;
    std::string _appKeyIOS;
    bool _isEnableTestSuite = false;
    bool _useTestAds = false;
    // The network's demo app keys, eight hexadecimal characters each.
    std::string _demoAppKeyAndroid = "1a2b3c4d";
    std::string _demoAppKeyIOS = "5e6f7a8b";

    EAdsAdapterType AdapterType() const override { return EAdsAdapterType::IronSource; }

    const std::string& AppKey() const;

    std::string UnitId(EAdsType format) const override;
};
}
