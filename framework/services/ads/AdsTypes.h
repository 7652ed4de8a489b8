// The vocabulary shared by the ads front end and its network adapters: which network, which ad
// formats, where a banner sits, the player's consent, one request to show a full-screen ad, one
// paid impression, and the app's listener of ad events.
#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Marrowkit::Ads
{
// None in an argument means every adapter, or the first one, as each operation says.
enum class EAdsAdapterType : std::int32_t
{
    None = 0,
    AppLovin = 1,
    IronSource = 2,
    AdMob = 3,
};

// Bit flags: the formats that an adapter serves.
enum class EAdsType : std::int32_t
{
    None = 0,
    Inter = 1,
    Banner = 2,
    Reward = 4,
    Inter_Reward = 8,
    MRec = 16,
    AOA = 32,
    Native = 64,
};
constexpr EAdsType operator|(EAdsType a, EAdsType b)
{
    return static_cast<EAdsType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(EAdsType set, EAdsType flag)
{
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

enum class EAdsBannerPosition : std::int32_t
{
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

enum class EConsentStatus : std::int32_t
{
    Unknown = 0,
    Yes = 1,
    No = 2,
};

const char* ToString(EAdsAdapterType type);
const char* ToString(EAdsType format);
const char* ToString(EAdsBannerPosition position);

// One request to show a full-screen ad. The callback hears once whether it went well: for an
// interstitial that it was closed, for a rewarded ad that the reward was earned.
struct AdsShowData
{
    AdsShowData() = default;
    AdsShowData(std::function<void(bool)> callback, std::string location, std::string placement, std::string rewardType)
        : callback(std::move(callback)), location(std::move(location)), placement(std::move(placement)),
          rewardType(std::move(rewardType))
    {
    }

    std::function<void(bool)> callback;
    std::string location;
    std::string placement;
    std::string rewardType;
    bool haveReward = false;
};

// One paid ad impression.
struct AdsRevenueData
{
    AdsRevenueData() = default;
    AdsRevenueData(std::string adPlatform, std::string adSource, std::string adUnitName, std::string adFormat,
                   double value, std::string currency, std::string placement, std::string precision,
                   std::string country, std::optional<double> lifetimeRevenue, EAdsType adType)
        : adPlatform(std::move(adPlatform)), adSource(std::move(adSource)), adUnitName(std::move(adUnitName)),
          adFormat(std::move(adFormat)), value(value), currency(std::move(currency)), placement(std::move(placement)),
          precision(std::move(precision)), country(std::move(country)), lifetimeRevenue(lifetimeRevenue), adType(adType)
    {
    }

    std::string adPlatform;
    std::string adSource;
    std::string adUnitName;
    std::string adFormat;
    double value = 0;
    std::string currency;
    std::string placement;
    std::string precision;
    std::string country;
    std::optional<double> lifetimeRevenue;
    EAdsType adType = EAdsType::None;
};

// The app's ear on every adapter's ad events.
class IAdsCallbackListener
{
public:
    virtual ~IAdsCallbackListener() = default;
    virtual void OnAdsRevenuePaid(const AdsRevenueData& data) = 0;
    virtual void OnRequestShowReward(const AdsShowData& data) = 0;
    virtual void OnRewardLoaded() = 0;
    virtual void OnRewardLoadFailed() = 0;
    virtual void OnRewardClicked() = 0;
    virtual void OnRewardDisplayed() = 0;
    virtual void OnRewardDisplayFailed() = 0;
    virtual void OnRewardRecieved() = 0;
    virtual void OnRequestShowInter(const AdsShowData& data) = 0;
    virtual void OnInterLoadFailed() = 0;
    virtual void OnInterLoaded() = 0;
    virtual void OnInterDisplayed() = 0;
    virtual void OnInterClicked() = 0;
    virtual void OnAOADisplayed() = 0;
};

// What the front end hands its adapters when it starts them; several adapters may share one.
class AdsAdapterConfig
{
public:
    AdsAdapterConfig(EAdsBannerPosition defaultBannerPosition, IAdsCallbackListener* adsCallbackListener);

    EAdsBannerPosition defaultBannerPosition;

    // The listener, or null when there is none or when it was a scene component that is gone:
    // an ad event after the listener's scene has closed reaches nobody.
    IAdsCallbackListener* Listener() const;

private:
    IAdsCallbackListener* _adsCallbackListener;
    bool _tracked = false;
    std::weak_ptr<Engine::Lifetime> _lifetime;
};
}
