/*
 * Plays the part of an ad network inside the running world. Initialize and the load calls only
 * mark work as pending; OnInput later finishes it and raises the callbacks, so a result never
 * arrives inside the call that asked for it. Showing a loaded ad holds the world, hands the ad to
 * the presenter and waits for its closing callback, which lets the world go again. The presenter
 * and the chosen outcome are static, apart from the slots and flags that belong to the world's own
 * system.
 */
#include "sdk/AdsMediation.h"

namespace Sdk
{
namespace
{
IAdPresenter* presenter = nullptr;
AdOutcome outcome = AdOutcome::Manual;

const char* FormatName(AdKind kind)
{
    return kind == AdKind::Rewarded ? "REWARDED" : "INTER";
}
}

AdsMediation& AdsMediation::Current()
{
    return Engine::World::Current().System<AdsMediation>();
}

void AdsMediation::SetPresenter(IAdPresenter* installed)
{
    presenter = installed;
}

void AdsMediation::SetOutcome(AdOutcome next)
{
    outcome = next;
}

AdOutcome AdsMediation::Outcome()
{
    return outcome;
}

void AdsMediation::Initialize()
{
    // Repeated calls do nothing, whether the first is still pending or already done, so
    // OnSdkInitialized is raised once.
    if (_initialized || _initPending)
        return;
    _initPending = true;
    EventLog::Current().Record("ads", "initialize");
}

void AdsMediation::OnInput()
{
    auto now = Engine::World::Current().Realtime();
    if (_initPending)
    {
        _initPending = false;
        _initialized = true;
        OnSdkInitialized();
    }
    // Loading is cleared before any callback, so a failure handler may ask for a new load at once.
    // The outcome is read here, when the load ends, not when it was requested. A load asked for at
    // 10.0 settles on the first poll at or after 10.5.
    auto settle = [&](Slot& slot, AdKind kind) {
        if (!slot.loading || now < slot.readyAt)
            return;
        slot.loading = false;
        if (outcome == AdOutcome::NoFill)
        {
            AdError error{204, "no fill"};
            if (kind == AdKind::Rewarded)
                OnRewardedLoadFailed(slot.adUnitId, error);
            else
                OnInterstitialLoadFailed(slot.adUnitId, error);
            return;
        }
        slot.ready = true;
        AdInfo info{slot.adUnitId, FormatName(kind)};
        if (kind == AdKind::Rewarded)
            OnRewardedLoaded(slot.adUnitId, info);
        else
            OnInterstitialLoaded(slot.adUnitId, info);
    };
    settle(_rewarded, AdKind::Rewarded);
    settle(_interstitial, AdKind::Interstitial);
}

void AdsMediation::Load(Slot& slot, const std::string& adUnitId, AdKind kind)
{
    // Each format has one slot: while it is loading or full, a further request is dropped, even
    // for another ad unit.
    if (slot.ready || slot.loading)
        return;
    slot.adUnitId = adUnitId;
    slot.loading = true;
    slot.readyAt = Engine::World::Current().Realtime() + LoadSeconds;
    EventLog::Current().Record("ads", kind == AdKind::Rewarded ? "load_rewarded" : "load_interstitial",
                               {{"adUnit", adUnitId}});
}

void AdsMediation::LoadRewarded(const std::string& adUnitId)
{
    Load(_rewarded, adUnitId, AdKind::Rewarded);
}

bool AdsMediation::IsRewardedReady(const std::string& adUnitId) const
{
    return _rewarded.ready && _rewarded.adUnitId == adUnitId && !_showing;
}

void AdsMediation::ShowRewarded(const std::string& adUnitId, const std::string& placement)
{
    Show(_rewarded, adUnitId, placement, AdKind::Rewarded);
}

void AdsMediation::LoadInterstitial(const std::string& adUnitId)
{
    Load(_interstitial, adUnitId, AdKind::Interstitial);
}

bool AdsMediation::IsInterstitialReady(const std::string& adUnitId) const
{
    return _interstitial.ready && _interstitial.adUnitId == adUnitId && !_showing;
}

void AdsMediation::ShowInterstitial(const std::string& adUnitId, const std::string& placement)
{
    Show(_interstitial, adUnitId, placement, AdKind::Interstitial);
}

void AdsMediation::Show(Slot& slot, const std::string& adUnitId, const std::string& placement, AdKind kind)
{
    AdInfo info{adUnitId, FormatName(kind), "Local", placement, 0.002};
    bool rewarded = kind == AdKind::Rewarded;
    EventLog::Current().Record("ads", rewarded ? "show_rewarded" : "show_interstitial",
                               {{"adUnit", adUnitId}, {"placement", placement}});
    // Any of these reasons ends in the display-failed callback without reaching the presenter. A
    // loaded ad is used up by the failure too, so the caller has to load again.
    if (!slot.ready || slot.adUnitId != adUnitId || _showing || outcome == AdOutcome::FailDisplay || !presenter)
    {
        AdError error{-1, slot.ready ? "display failed" : "no ad is ready"};
        slot.ready = false;
        if (rewarded)
            OnRewardedDisplayFailed(adUnitId, error, info);
        else
            OnInterstitialDisplayFailed(adUnitId, error, info);
        return;
    }
    // These flags are set before the callbacks and the presenter, so handlers already see the ad
    // as showing, and a presenter that closes at once has its Finish take effect last.
    slot.ready = false;
    _showing = true;
    Engine::World::Current().SetHeld(true);
    if (rewarded)
        OnRewardedDisplayed(adUnitId, info);
    else
        OnInterstitialDisplayed(adUnitId, info);
    if (rewarded)
        OnRewardedRevenuePaid(adUnitId, info);
    else
        OnInterstitialRevenuePaid(adUnitId, info);
    OnAdRevenuePaid(info);
    // The info is captured by copy because the ad may close long after this function's local is
    // gone.
    presenter->Present(kind, outcome, [this, kind, info](bool watched) { Finish(kind, info, watched); });
}

void AdsMediation::Finish(AdKind kind, AdInfo info, bool watched)
{
    // The world is released before the handlers run, so they can load or show the next ad. The
    // reward, if earned, comes before the hidden callback.
    _showing = false;
    Engine::World::Current().SetHeld(false);
    if (kind == AdKind::Rewarded)
    {
        if (watched)
            OnRewardedReceivedReward(info.adUnitId, info);
        OnRewardedHidden(info.adUnitId, info);
    }
    else
        OnInterstitialHidden(info.adUnitId, info);
}

void AdsMediation::CreateBanner(const std::string& adUnitId, const std::string& position)
{
    EventLog::Current().Record("ads", "create_banner", {{"adUnit", adUnitId}, {"position", position}});
}

void AdsMediation::SetBannerBackgroundColor(const std::string&, float, float, float, float) {}

void AdsMediation::ShowBanner(const std::string& adUnitId)
{
    // Every call reports one impression's revenue, also when the banner is already up.
    _bannerShown = true;
    AdInfo info{adUnitId, "BANNER", "Local", "", 0.0001};
    OnBannerRevenuePaid(adUnitId, info);
    OnAdRevenuePaid(info);
}

void AdsMediation::HideBanner(const std::string&)
{
    _bannerShown = false;
}

void AdsMediation::TrackEvent(const std::string& name, const Parameters& parameters)
{
    EventLog::Current().Record("ads", name, parameters);
}
}
