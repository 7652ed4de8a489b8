/*
 * Names the ad enums as text, and ties an app's listener to the life of the engine object behind
 * it. The config's constructor takes a lifetime token when the listener is an engine object, and
 * Listener() consults that token at each call, so an adapter must ask again for every event and
 * not keep the pointer.
 */
#include "framework/services/ads/AdsTypes.h"

namespace Marrowkit::Ads
{
const char* ToString(EAdsAdapterType type)
{
    switch (type)
    {
    case EAdsAdapterType::None:
        return "None";
    case EAdsAdapterType::AppLovin:
        return "AppLovin";
    case EAdsAdapterType::IronSource:
        return "IronSource";
    case EAdsAdapterType::AdMob:
        return "AdMob";
    }
    return "Unknown";
}

const char* ToString(EAdsType format)
{
    switch (format)
    {
    case EAdsType::None:
        return "None";
    case EAdsType::Inter:
        return "Inter";
    case EAdsType::Banner:
        return "Banner";
    case EAdsType::Reward:
        return "Reward";
    case EAdsType::Inter_Reward:
        return "Inter_Reward";
    case EAdsType::MRec:
        return "MRec";
    case EAdsType::AOA:
        return "AOA";
    case EAdsType::Native:
        return "Native";
    }
    // Joined flags match no case: Inter | Reward is 5 and ends here.
    return "Mixed";
}

const char* ToString(EAdsBannerPosition position)
{
    constexpr const char* names[] = {"TopLeft",     "TopCenter",  "TopRight",     "Centered",   "CenterLeft",
                                     "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
    auto index = static_cast<int>(position);
    // The names must keep the enum's order; a number outside 0 to 8 gives "Unknown".
    return index >= 0 && index < 9 ? names[index] : "Unknown";
}

AdsAdapterConfig::AdsAdapterConfig(EAdsBannerPosition defaultBannerPosition, IAdsCallbackListener* adsCallbackListener)
    : defaultBannerPosition(defaultBannerPosition), _adsCallbackListener(adsCallbackListener)
{
    // A null listener, or one that is no engine object, stays untracked and is returned as it was
    // given.
    if (auto object = dynamic_cast<const Engine::Object*>(adsCallbackListener))
    {
        _tracked = true;
        _lifetime = object->LifetimeToken();
    }
}

IAdsCallbackListener* AdsAdapterConfig::Listener() const
{
    if (_tracked)
    {
        auto life = _lifetime.lock();
        if (!life || !life->alive)
            return nullptr;
    }
    return _adsCallbackListener;
}
}
