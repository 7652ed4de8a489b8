// The adapter in the AppLovin slot: interstitial, rewarded and banner units per platform. The
// retry counts, callbacks and reward flag are state kept for a network side of its own; the local
// network needs none of them.
#pragma once

#include "framework/services/ads/LocalNetworkAdapter.h"

namespace Marrowkit::Ads
{
class AppLovinAdapter : public LocalNetworkAdapter
{
public:
    // Editor settings.
    std::string _sdkKey;
    std::string _bannerAdUnitIdAndroid;
    std::string _interAdUnitIdAndroid;
    std::string _rewardAdUnitIdAndroid;
    std::string _bannerAdUnitIdIOS;
    std::string _interAdUnitIdIOS;
    std::string _rewardAdUnitIdIOS;
    bool _isShowMediationDebugger = false;
    bool _isShowCreativeDebugger = false;

    int _interRetryAttempt = 0;
    int _rewardRetryAttempt = 0;
    std::function<void(bool)> _showInterlCallback;
    std::function<void(bool)> _showRewardCallback;
    bool _receivedReward = false;

    EAdsAdapterType AdapterType() const override { return EAdsAdapterType::AppLovin; }

    // The Android unit on Android, else the iOS one.
    const std::string& BannerAdUnitId() const;
    const std::string& InterAdUnitId() const;
    const std::string& RewardAdUnitId() const;

    std::string UnitId(EAdsType format) const override;
};
}
