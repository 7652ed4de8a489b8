// The ads mediation service: rewarded, interstitial and banner ads with load, display, reward
// and revenue callbacks, and custom event tracking. The local network behind it serves plainly
// labelled placeholders. A full-screen ad is put on screen by a presenter that the content
// installs; while it shows, the world is held still (see World::SetHeld), real-time waits included,
// and the time scale is left alone.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "sdk/EventLog.h"

#include <functional>
#include <string>

namespace Sdk
{
struct AdInfo
{
    std::string adUnitId;
    std::string format;
    std::string networkName = "Local";
    std::string placement;
    double revenue = 0;
};

struct AdError
{
    int code = 0;
    std::string message;
};

enum class AdKind
{
    Rewarded,
    Interstitial,
};

// How the next full-screen ads end; the test driver's `ads` command sets it.
enum class AdOutcome
{
    // The ad plays out and closes by itself within a second, with the reward.
    Reward,
    // The viewer closes it early: no reward.
    Skip,
    // It is ready but fails to display.
    FailDisplay,
    // Nothing ever loads.
    NoFill,
    // The placeholder waits for the viewer's presses, as it does for a player.
    Manual,
};

// Puts a full-screen ad on screen and reports how it ended.
class IAdPresenter
{
public:
    virtual ~IAdPresenter() = default;
    virtual void Present(AdKind kind, AdOutcome outcome, std::function<void(bool watchedToTheEnd)> closed) = 0;
};

class AdsMediation : public Engine::WorldSystem
{
public:
    static AdsMediation& Current();
    static void SetPresenter(IAdPresenter* presenter);
    static void SetOutcome(AdOutcome outcome);
    static AdOutcome Outcome();
    // Seconds of real time that a load takes on the local network.
    static constexpr double LoadSeconds = 0.5;

    Engine::Event<> OnSdkInitialized;
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    Engine::Event<std::string, AdInfo> OnRewardedLoaded, OnRewardedDisplayed, OnRewardedClicked, OnRewardedHidden,
        OnRewardedRevenuePaid, OnRewardedReceivedReward;
    Engine::Event<std::string, AdError> OnRewardedLoadFailed;
    Engine::Event<std::string, AdError, AdInfo> OnRewardedDisplayFailed;
    void LoadRewarded(const std::string& adUnitId);
    bool IsRewardedReady(const std::string& adUnitId) const;
    void ShowRewarded(const std::string& adUnitId, const std::string& placement = "");

    Engine::Event<std::string, AdInfo> OnInterstitialLoaded, OnInterstitialDisplayed, OnInterstitialClicked,
        OnInterstitialHidden, OnInterstitialRevenuePaid;
    Engine::Event<std::string, AdError> OnInterstitialLoadFailed;
    Engine::Event<std::string, AdError, AdInfo> OnInterstitialDisplayFailed;
    void LoadInterstitial(const std::string& adUnitId);
    bool IsInterstitialReady(const std::string& adUnitId) const;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "");

    Engine::Event<std::string, AdInfo> OnBannerRevenuePaid;
    void CreateBanner(const std::string& adUnitId, const std::string& position);
    void SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    bool BannerShown() const { return _bannerShown; }

    // Every impression's revenue, for whoever takes it.
    Engine::Event<AdInfo> OnAdRevenuePaid;

    void TrackEvent(const std::string& name, const Parameters& parameters = {});

    bool Showing() const { return _showing; }

    void OnInput() override;

private:
    struct Slot
    {
        std::string adUnitId;
        bool loading = false;
        bool ready = false;
        double readyAt = 0;
    };
    void Load(Slot& slot, const std::string& adUnitId, AdKind kind);
    void Show(Slot& slot, const std::string& adUnitId, const std::string& placement, AdKind kind);
    void Finish(AdKind kind, AdInfo info, bool watched);

    bool _initialized = false;
    bool _initPending = false;
    bool _showing = false;
    bool _bannerShown = false;
    Slot _rewarded, _interstitial;
};
}
