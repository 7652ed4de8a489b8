/*
 * Picks the app key for the platform and gives each format its placement name, which is the same
 * on both platforms.
 */
#include "framework/services/ads/IronSourceAdapter.h"

#include "framework/device/DeviceInfo.h"

namespace Marrowkit::Ads
{
const std::string& IronSourceAdapter::AppKey() const
{
    // The demo keys win even when the app's own keys are filled in.
    if (_useTestAds)
        return DeviceInfo::IsAndroid() ? _demoAppKeyAndroid : _demoAppKeyIOS;
    return DeviceInfo::IsAndroid() ? _appKeyAndroid : _appKeyIOS;
}

std::string IronSourceAdapter::UnitId(EAdsType format) const
{
    switch (format)
    {
    case EAdsType::Inter:
        return INTERSTITIAL;
    case EAdsType::Reward:
        return REWARDED_VIDEO;
    case EAdsType::Banner:
        return BANNER;
    default:
        return {};
    }
}
}
