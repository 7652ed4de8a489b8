/*
 * Picks the ad unit id for a format on the running platform: UnitId routes the format to one of
 * three getters, which choose between the Android and iOS settings at each call.
 */
#include "framework/services/ads/AppLovinAdapter.h"

#include "framework/device/DeviceInfo.h"

namespace Marrowkit::Ads
{
const std::string& AppLovinAdapter::BannerAdUnitId() const
{
    return DeviceInfo::IsAndroid() ? _bannerAdUnitIdAndroid : _bannerAdUnitIdIOS;
}

const std::string& AppLovinAdapter::InterAdUnitId() const
{
    return DeviceInfo::IsAndroid() ? _interAdUnitIdAndroid : _interAdUnitIdIOS;
}

const std::string& AppLovinAdapter::RewardAdUnitId() const
{
    return DeviceInfo::IsAndroid() ? _rewardAdUnitIdAndroid : _rewardAdUnitIdIOS;
}

std::string AppLovinAdapter::UnitId(EAdsType format) const
{
    switch (format)
    {
    case EAdsType::Banner:
        return BannerAdUnitId();
    case EAdsType::Inter:
        return InterAdUnitId();
    case EAdsType::Reward:
        return RewardAdUnitId();
    default:
        // AOA, Native and MRec have no unit here and get an empty string.
        return {};
    }
}
}
