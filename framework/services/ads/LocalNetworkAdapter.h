// The adapters' one network side: every hook of an adapter served by its own instance of the
// local ad network. A concrete adapter names its network and says which unit serves each format.
#pragma once

#include "framework/services/ads/AdsAdapterBase.h"
#include "framework/services/ads/LocalAdNetwork.h"

namespace Marrowkit::Ads
{
class LocalNetworkAdapter : public AdsAdapterBase
{
public:
    // Starts the network; the adapter counts as initialised once the network says it is up.
    void Init(std::shared_ptr<const AdsAdapterConfig> config) override;

    bool IsInterReadySDK() override { return _network.IsReady(EAdsType::Inter); }
    void LoadInterSDK() override { _network.Load(EAdsType::Inter, UnitId(EAdsType::Inter)); }
    void ShowInterSDK() override { Show(EAdsType::Inter); }
    bool IsRewardReadySDK() override { return _network.IsReady(EAdsType::Reward); }
    void LoadRewardSDK() override { _network.Load(EAdsType::Reward, UnitId(EAdsType::Reward)); }
    void ShowRewardSDK() override { Show(EAdsType::Reward); }
    void LoadBannerSDK() override { _network.LoadBanner(UnitId(EAdsType::Banner), BannerPosition()); }
    void ShowBannerSDK() override { _network.ShowBanner(); }
    void HideBanner() override { _network.HideBanner(); }
    void DestroyBanner() override { _network.DestroyBanner(); }
    bool IsAOAReadySDK() override { return _network.IsReady(EAdsType::AOA); }
    void LoadAOASDK() override { _network.Load(EAdsType::AOA, UnitId(EAdsType::AOA)); }
    void ShowAOASDK() override { Show(EAdsType::AOA); }
    bool IsNativeAdReadySDK() override { return _network.IsReady(EAdsType::Native); }
    void LoadNativeAdSDK() override { _network.Load(EAdsType::Native, UnitId(EAdsType::Native)); }

    LocalAdNetwork& Network() { return _network; }

    // The unit that serves a format on this network; empty where it has none.
    virtual std::string UnitId(EAdsType format) const = 0;

private:
    void Show(EAdsType format);

    LocalAdNetwork _network{*this};
};
}
