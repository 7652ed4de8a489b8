// The adapter in the AdMob slot: app-open, banner and native units per platform. With test ads
// on, the network's sample units stand in: one per platform for app-open and banner, one for
// native on both.
#pragma once

#include "framework/services/ads/LocalNetworkAdapter.h"

#include "engine/base/DateTime.h"

namespace Marrowkit::Ads
{
class AdMobAdapter : public LocalNetworkAdapter
{
public:
    // Editor settings.
    std::string _aoaUnitIdAndroid;
    std::string _bannerUnitIdAndroid;
    std::string _nativeUnitIdAndroid;
    std::string _aoaUnitIdIOS;
    std::string _bannerUnitIdIOS;
    std::string _nativeUnitIdIOS;
    bool _useTestAds = false;
    // How long a loaded ad keeps; kept for a network side that expires its ads.
    Engine::DateTime _aoaExpireTime;
    Engine::DateTime _nativeAdExpireTime;
    // The network's sample units: a prefix, a 16-digit publisher number, a slash, a 10-digit unit.
    std::string _sampleAOAUnitIdAndroid = "local-app-pub-0000000000000001/0000000001";
    std::string _sampleAOAUnitIdIOS = "local-app-pub-0000000000000001/0000000002";
    std::string _sampleBannerUnitIdAndroid = "local-app-pub-0000000000000001/0000000003";
    std::string _sampleBannerUnitIdIOS = "local-app-pub-0000000000000001/0000000004";
    std::string _sampleNativeUnitId = "local-app-pub-0000000000000001/0000000005";

    EAdsAdapterType AdapterType() const override { return EAdsAdapterType::AdMob; }

    const std::string& AOAUnitId() const;
    const std::string& BannerUnitId() const;
    const std::string& NativeUnitId() const;

    std::string UnitId(EAdsType format) const override;
};
}
