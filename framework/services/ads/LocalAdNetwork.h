// The network side of the ad adapters: a local ad network that serves plainly labelled
// placeholders, one instance per adapter. A load settles after half a second of real time; a
// full-screen placeholder goes on screen through a presenter, which holds the world still while it
// shows, or, with none installed, plays out by itself on real time. Its results reach the adapter
// through the adapter's event methods, a frame or more after the call, as a real network's do.
#pragma once

#include "framework/services/ads/AdsTypes.h"

#include "sdk/AdsMediation.h"

#include <functional>
#include <map>
#include <string>

namespace Marrowkit::Ads
{
class AdsAdapterBase;

class LocalAdNetwork
{
public:
    static constexpr float StartSeconds = 0.1f;
    static constexpr float LoadSeconds = 0.5f;
    // How long a placeholder plays without a presenter: to the end, or until the viewer skips.
    static constexpr float PlaySeconds = 1.0f;
    static constexpr float SkipSeconds = 0.25f;
    static constexpr double ImpressionRevenue = 0.002;
    static constexpr double BannerRevenue = 0.0001;

    // The adapter hosts the network's timers and hears its events.
    explicit LocalAdNetwork(AdsAdapterBase& adapter) : _adapter(adapter) {}

    // How the next ads end: watched with the reward, skipped, failing to display, or never loading
    // (NoFill). Manual leaves the end to the presenter's viewer.
    Sdk::AdOutcome outcome = Sdk::AdOutcome::Reward;
    Sdk::IAdPresenter* presenter = nullptr;

    // Calls `ready` once the network has started.
    void Start(std::string network, std::function<void()> ready);

    // Interstitial, rewarded, app-open and native ads.
    void Load(EAdsType format, const std::string& unitId);
    bool IsReady(EAdsType format) const;
    // Full-screen formats only; a native ad only loads.
    void Show(EAdsType format, const std::string& unitId, const std::string& placement);
    bool Showing() const { return _showing; }

    // A banner is made by its load and shows once it is loaded and asked to.
    void LoadBanner(const std::string& unitId, EAdsBannerPosition position);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    bool BannerShown() const { return _banner.loaded && _banner.wanted; }

private:
    struct Slot
    {
        bool loading = false;
        bool ready = false;
        std::string unitId;
    };
    struct Banner
    {
        bool loading = false;
        bool loaded = false;
        bool wanted = false;
        std::string unitId;
    };

    void Record(const std::string& name, EAdsType format, const std::string& unitId);
    void Settle(EAdsType format);
    void Present(EAdsType format, const AdsRevenueData& revenue);
    void Close(EAdsType format, bool watched);
    void PayBanner();

    AdsAdapterBase& _adapter;
    std::string _network;
    bool _starting = false;
    std::map<EAdsType, Slot> _slots;
    bool _showing = false;
    Banner _banner;
    int _bannerGeneration = 0;
};
}
