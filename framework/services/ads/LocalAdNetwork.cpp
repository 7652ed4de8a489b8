/*
 * Plays an ad network inside the app, answering requests after a delay through the adapter's
 * Handle methods, with outcome deciding how they end. Load fills one slot per format, Show uses it
 * up, and Present leads through a presenter or a timer to Close. Full-screen formats share
 * _showing, so one at a time can be on screen. The banner keeps its own state, with a generation
 * number that voids answers to loads made before it was destroyed.
 */
#include "framework/services/ads/LocalAdNetwork.h"

#include "framework/core/BehaviourExtension.h"
#include "framework/services/ads/AdsAdapterBase.h"

#include "sdk/EventLog.h"

namespace Marrowkit::Ads
{
namespace
{
const char* FormatName(EAdsType format)
{
    switch (format)
    {
    case EAdsType::Inter:
        return "INTER";
    case EAdsType::Reward:
        return "REWARDED";
    case EAdsType::AOA:
        return "APP_OPEN";
    case EAdsType::Native:
        return "NATIVE";
    case EAdsType::Banner:
        return "BANNER";
    default:
        return "UNKNOWN";
    }
}

bool FullScreen(EAdsType format)
{
    return format == EAdsType::Inter || format == EAdsType::Reward || format == EAdsType::AOA;
}
}

void LocalAdNetwork::Record(const std::string& name, EAdsType format, const std::string& unitId)
{
    Sdk::EventLog::Current().Record("ads", name,
                                    {{"network", _network}, {"format", FormatName(format)}, {"adUnit", unitId}});
}

void LocalAdNetwork::Start(std::string network, std::function<void()> ready)
{
    // A second Start is dropped along with its ready callback.
    if (_starting)
        return;
    _starting = true;
    _network = std::move(network);
    Sdk::EventLog::Current().Record("ads", "initialize", {{"network", _network}});
    BehaviourExtension::InvokeDelayRealtime(_adapter, StartSeconds, std::move(ready));
}

void LocalAdNetwork::Load(EAdsType format, const std::string& unitId)
{
    auto& slot = _slots[format];
    // A repeated call returns without a callback while a load is under way or an ad is waiting.
    if (slot.loading || slot.ready)
        return;
    slot.loading = true;
    slot.unitId = unitId;
    Record("load", format, unitId);
    BehaviourExtension::InvokeDelayRealtime(_adapter, LoadSeconds, [this, format] { Settle(format); });
}

void LocalAdNetwork::Settle(EAdsType format)
{
    auto& slot = _slots[format];
    // The slot is settled before the adapter hears of it, so a handler that loads again right
    // after a failure is not turned away.
    slot.loading = false;
    // Read when the load ends, so a change of outcome during the wait counts.
    bool filled = outcome != Sdk::AdOutcome::NoFill;
    slot.ready = filled;
    const std::string noFill = "no fill";
    switch (format)
    {
    case EAdsType::Inter:
        filled ? _adapter.HandleInterLoaded() : _adapter.HandleInterLoadFailed(noFill);
        break;
    case EAdsType::Reward:
        filled ? _adapter.HandleRewardAvailable() : _adapter.HandleRewardLoadFailed(noFill);
        break;
    case EAdsType::AOA:
        filled ? _adapter.HandleAOALoaded() : _adapter.HandleAOALoadFailed(noFill);
        break;
    case EAdsType::Native:
        filled ? _adapter.HandleNativeAdLoaded() : _adapter.HandleNativeAdLoadFailed(noFill);
        break;
    default:
        break;
    }
}

bool LocalAdNetwork::IsReady(EAdsType format) const
{
    auto found = _slots.find(format);
    // A loaded interstitial reads as not ready while a rewarded ad is showing, and as ready again
    // after Close.
    return found != _slots.end() && found->second.ready && !(FullScreen(format) && _showing);
}

void LocalAdNetwork::Show(EAdsType format, const std::string& unitId, const std::string& placement)
{
    auto& slot = _slots[format];
    // Taken before the slot is cleared below, since IsReady reads the same slot.
    bool ready = IsReady(format) && FullScreen(format);
    // Shown or failing, the placeholder is used up: a broken one must not stay ready for ever.
    if (ready)
        slot.ready = false;
    Record("show", format, unitId);
    bool fails = !ready || outcome == Sdk::AdOutcome::FailDisplay;
    // Raised now and not on the next frame, so a second Show in the same frame finds nothing ready
    // and fails.
    if (!fails)
        _showing = true;
    AdsRevenueData revenue(_network, "Local", unitId, FormatName(format), ImpressionRevenue, "USD", placement,
                           "estimated", "", std::nullopt, format);
    // The answer waits one frame, so no handler runs inside the caller's Show.
    BehaviourExtension::InvokeDelayFrame(_adapter, 1, [this, format, fails, ready, revenue] {
        if (!fails)
        {
            Present(format, revenue);
            return;
        }
        const std::string why = ready ? "display failed" : "no ad is ready";
        if (format == EAdsType::Inter)
            _adapter.HandleInterDisplayFailed(why);
        else if (format == EAdsType::Reward)
            _adapter.HandleRewardDisplayFailed(why);
        else if (format == EAdsType::AOA)
            _adapter.HandleAOADisplayFailed(why);
    });
}

void LocalAdNetwork::Present(EAdsType format, const AdsRevenueData& revenue)
{
    if (format == EAdsType::Inter)
        _adapter.HandleInterDisplayed();
    else if (format == EAdsType::Reward)
        _adapter.HandleRewardDisplayed();
    else
        _adapter.HandleAOADisplayed();
    // Paid on display, so an ad that is then skipped has still earned its revenue.
    _adapter.HandleAdsRevenuePaid(revenue);

    if (presenter)
    {
        Engine::World::Current().SetHeld(true);
        Engine::Ref<AdsAdapterBase> adapter(&_adapter);
        // An app-open ad is presented as an interstitial.
        auto kind = format == EAdsType::Reward ? Sdk::AdKind::Rewarded : Sdk::AdKind::Interstitial;
        presenter->Present(kind, outcome, [this, adapter, format](bool watched) {
            // Comes before the adapter check, so the world is released even when the adapter is
            // gone.
            Engine::World::Current().SetHeld(false);
            // The adapter, and this network with it, may be gone by the time the viewer closes.
            if (adapter)
                Close(format, watched);
        });
        return;
    }
    // Without a presenter a timer stands in for the viewer: Skip closes after SkipSeconds as
    // unwatched, anything else after PlaySeconds as watched.
    bool skipped = outcome == Sdk::AdOutcome::Skip;
    BehaviourExtension::InvokeDelayRealtime(_adapter, skipped ? SkipSeconds : PlaySeconds,
                                            [this, format, skipped] { Close(format, !skipped); });
}

void LocalAdNetwork::Close(EAdsType format, bool watched)
{
    // Lowered first, so a handler called below can already show the next loaded ad.
    _showing = false;
    if (format == EAdsType::Inter)
        _adapter.HandleInterHidden();
    else if (format == EAdsType::Reward)
    {
        // The reward is reported before the ad is hidden, so the adapter knows by then whether it
        // was earned; a skipped ad is only hidden.
        if (watched)
            _adapter.HandleRewardRecieved();
        _adapter.HandleRewardHidden();
    }
    else
        _adapter.HandleAOAHidden();
}

void LocalAdNetwork::LoadBanner(const std::string& unitId, EAdsBannerPosition position)
{
    // One banner at a time: until DestroyBanner a further load is ignored, even with another unit
    // or position. After a no fill, loading can be tried again.
    if (_banner.loading || _banner.loaded)
        return;
    _banner.loading = true;
    _banner.unitId = unitId;
    auto generation = _bannerGeneration;
    Sdk::EventLog::Current().Record("ads", "create_banner",
                                    {{"network", _network}, {"adUnit", unitId}, {"position", ToString(position)}});
    BehaviourExtension::InvokeDelayRealtime(_adapter, LoadSeconds, [this, generation] {
        // Say a load starts at generation 0, DestroyBanner raises it to 1 and a new load begins.
        // The first answer compares 0 with 1 and leaves, so the new load's state is untouched.
        if (generation != _bannerGeneration)
            return;
        _banner.loading = false;
        if (outcome == Sdk::AdOutcome::NoFill)
        {
            _adapter.HandleBannerLoadFailed("no fill");
            return;
        }
        _banner.loaded = true;
        PayBanner();
    });
}

void LocalAdNetwork::ShowBanner()
{
    // Repeated calls do not pay twice, but showing again after HideBanner counts as a new
    // impression.
    if (_banner.wanted)
        return;
    _banner.wanted = true;
    PayBanner();
}

void LocalAdNetwork::PayBanner()
{
    // Both the end of a load and ShowBanner come here, as either may happen last.
    if (!BannerShown())
        return;
    Record("show", EAdsType::Banner, _banner.unitId);
    _adapter.HandleAdsRevenuePaid(AdsRevenueData(_network, "Local", _banner.unitId, FormatName(EAdsType::Banner),
                                                 BannerRevenue, "USD", "", "estimated", "", std::nullopt,
                                                 EAdsType::Banner));
}

void LocalAdNetwork::HideBanner()
{
    // The loaded banner is kept, so showing it again needs no new load.
    _banner.wanted = false;
}

void LocalAdNetwork::DestroyBanner()
{
    // A load still on its way is forgotten too: its answer finds nothing to fill.
    _banner = Banner{};
    ++_bannerGeneration;
}
}
