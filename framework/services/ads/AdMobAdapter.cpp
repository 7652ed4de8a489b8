/*
 * Picks the ad unit for a format: the test switch decides first, then the platform, where anything
 * that is not Android takes the iOS unit.
 */
#include "framework/services/ads/AdMobAdapter.h"

#include "framework/device/DeviceInfo.h"

namespace Marrowkit::Ads
{
// The reference leads to a member of this adapter, so it is valid only while the adapter lives.
const std::string& AdMobAdapter::AOAUnitId() const
{
    if (_useTestAds)
        return DeviceInfo::IsAndroid() ? _sampleAOAUnitIdAndroid : _sampleAOAUnitIdIOS;
    return DeviceInfo::IsAndroid() ? _aoaUnitIdAndroid : _aoaUnitIdIOS;
}

const std::string& AdMobAdapter::BannerUnitId() const
{
    if (_useTestAds)
        return DeviceInfo::IsAndroid() ? _sampleBannerUnitIdAndroid : _sampleBannerUnitIdIOS;
    return DeviceInfo::IsAndroid() ? _bannerUnitIdAndroid : _bannerUnitIdIOS;
}

const std::string& AdMobAdapter::NativeUnitId() const
{
    if (_useTestAds)
        return _sampleNativeUnitId;
    return DeviceInfo::IsAndroid() ? _nativeUnitIdAndroid : _nativeUnitIdIOS;
}

std::string AdMobAdapter::UnitId(EAdsType format) const
{
    switch (format)
    {
    case EAdsType::AOA:
        return AOAUnitId();
    case EAdsType::Banner:
        return BannerUnitId();
    case EAdsType::Native:
        return NativeUnitId();
    // A format without a unit here, such as Inter, gets an empty id.
    default:
        return {};
    }
}
}
