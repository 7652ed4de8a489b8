/*
 * Keeps a rewarded video and an interstitial loaded, shows a banner, and turns the mediation's
 * events into one answer for whoever asked for a video. OnStart initializes the mediation, and its
 * ready event leads to OnInitialized, which sets up the three formats. ShowVideoAds stores the
 * asker's callback; the reward event only sets _rewarded, and the hidden or display-failed event
 * delivers the result through Answer. Closed ads and failed displays lead to a new load, and
 * failed loads are retried after a growing delay. AdsBreak uses the controller to show an
 * interstitial when its object is enabled.
 */
#include "game/profile/AdsController.h"

#include "engine/core/Log.h"
#include "game/profile/GAController.h"
#include "game/profile/MissionCounters.h"
#include "game/profile/UserData.h"
#include "sdk/Analytics.h"

#include <algorithm>
#include <cmath>

namespace Korvane
{
namespace
{
Sdk::AdsMediation& Mediation()
{
    return Sdk::AdsMediation::Current();
}

// Failed loads retry after 2, 4, 8, 16, 32 and then 64 s.
float BackOff(int attempt)
{
    // Callers raise their counter first, so the first failure passes 1 and waits 2 s; from the
    // sixth on the wait stays at 64 s.
    return std::pow(2.0f, static_cast<float>(std::min(6, attempt)));
}
}

void AdsController::OnCreate()
{
    SingletonMono::OnCreate();
    ActivateSocial();
}

void AdsController::ActivateSocial()
{
    // Activation needs an initialized SDK, so on the first run it waits for Init to call back.
    if (Sdk::Social::IsInitialized())
        Sdk::Social::ActivateApp();
    else
        Sdk::Social::Init([] { Sdk::Social::ActivateApp(); });
}

void AdsController::OnPause(bool paused)
{
    // Coming back to the foreground counts as a new activation; going to the background does
    // nothing.
    if (!paused)
        ActivateSocial();
}

void AdsController::OnStart()
{
    // Subscribed before Initialize, so the ready event cannot slip by even if it fires during that
    // call.
    Mediation().OnSdkInitialized.Subscribe(this, [this] { OnInitialized(); });
    Mediation().Initialize();
}

void AdsController::OnDestroy()
{
    auto& mediation = Mediation();
    // The handlers capture this object and must not outlive it. The loop takes the events that
    // share one handler signature; those carrying an error or no arguments have other types and
    // follow one by one. A new subscription needs its counterpart here.
    for (auto event :
         {&mediation.OnRewardedLoaded, &mediation.OnRewardedDisplayed, &mediation.OnRewardedClicked,
          &mediation.OnRewardedHidden, &mediation.OnRewardedRevenuePaid, &mediation.OnRewardedReceivedReward,
          &mediation.OnInterstitialLoaded, &mediation.OnInterstitialDisplayed, &mediation.OnInterstitialClicked,
          &mediation.OnInterstitialHidden, &mediation.OnInterstitialRevenuePaid, &mediation.OnBannerRevenuePaid})
        event->Unsubscribe(this);
    mediation.OnSdkInitialized.Unsubscribe(this);
    mediation.OnRewardedLoadFailed.Unsubscribe(this);
    mediation.OnInterstitialLoadFailed.Unsubscribe(this);
    mediation.OnRewardedDisplayFailed.Unsubscribe(this);
    mediation.OnInterstitialDisplayFailed.Unsubscribe(this);
    SingletonMono::OnDestroy();
}

void AdsController::OnInitialized()
{
    Log::Info("The ads mediation is ready");
    SetUpRewarded();
    SetUpBanner();
    SetUpInterstitial();
    Sdk::DesignAnalytics::SubscribeToAdImpressions();
}

void AdsController::SetUpRewarded()
{
    auto& ads = Mediation();
    // A successful load resets the count, so the next failure waits 2 s again.
    ads.OnRewardedLoaded.Subscribe(this, [this](std::string, Sdk::AdInfo) { retryAttempt = 0; });
    ads.OnRewardedLoadFailed.Subscribe(this, [this](std::string, Sdk::AdError) {
        ++retryAttempt;
        Invoke("LoadRewardedAd", BackOff(retryAttempt), [this] { LoadRewardedAd(); });
    });
    ads.OnRewardedDisplayed.Subscribe(this, [this](std::string, Sdk::AdInfo) { Report("ad_view", 0); });
    ads.OnRewardedClicked.Subscribe(this, [this](std::string, Sdk::AdInfo) { Report("ad_clicked", 0); });
    ads.OnRewardedRevenuePaid.Subscribe(this, [this](std::string, Sdk::AdInfo info) { OnRevenue(info); });
    ads.OnRewardedDisplayFailed.Subscribe(this, [this](std::string, Sdk::AdError, Sdk::AdInfo) {
        LoadRewardedAd();
        // The asker waits for one answer; a video that could not be shown earned nothing.
        Answer(false);
    });
    // Only noted here; the asker hears of it when the video closes.
    ads.OnRewardedReceivedReward.Subscribe(this, [this](std::string, Sdk::AdInfo) { _rewarded = true; });
    ads.OnRewardedHidden.Subscribe(this, [this](std::string, Sdk::AdInfo) {
        // The next video starts loading before the asker is answered, and the mission counter
        // rises for a closed video whether or not it earned the reward.
        LoadRewardedAd();
        MissionCounters::Bump(MissionCounters::VideoClosed);
        Answer(_rewarded);
    });
    LoadRewardedAd();
}

void AdsController::Answer(bool rewarded)
{
    // Emptied before the call, so a second closing event finds nothing to answer, and a callback
    // that asks for another video does not have its new request wiped.
    auto callback = std::exchange(_callback, nullptr);
    if (!callback)
        return;
    // A tied callback is dropped once its asker is gone, since it may use that object; one given
    // without an asker runs regardless.
    if (_askerTied)
    {
        auto asker = _asker.lock();
        if (!asker || !asker->alive)
            return;
    }
    callback(rewarded);
}

void AdsController::SetUpBanner()
{
    auto& ads = Mediation();
    ads.OnBannerRevenuePaid.Subscribe(this, [this](std::string, Sdk::AdInfo info) { OnRevenue(info); });
    ads.CreateBanner(bannerAdUnitId, "BottomCenter");
    ads.SetBannerBackgroundColor(bannerAdUnitId, 0, 0, 0, 1);
    ads.ShowBanner(bannerAdUnitId);
}

void AdsController::SetUpInterstitial()
{
    auto& ads = Mediation();
    ads.OnInterstitialRevenuePaid.Subscribe(this, [this](std::string, Sdk::AdInfo info) { OnRevenue(info); });
    ads.OnInterstitialLoaded.Subscribe(this, [this](std::string, Sdk::AdInfo) { retryAttemptInterstitial = 0; });
    ads.OnInterstitialLoadFailed.Subscribe(this, [this](std::string, Sdk::AdError) {
        ++retryAttemptInterstitial;
        Invoke("LoadInterstitial", BackOff(retryAttemptInterstitial), [this] { LoadInterstitial(); });
    });
    ads.OnInterstitialDisplayed.Subscribe(this, [this](std::string, Sdk::AdInfo) { Report("ad_view", 0); });
    ads.OnInterstitialClicked.Subscribe(this, [this](std::string, Sdk::AdInfo) { Report("ad_clicked", 0); });
    ads.OnInterstitialDisplayFailed.Subscribe(this,
                                              [this](std::string, Sdk::AdError, Sdk::AdInfo) { LoadInterstitial(); });
    ads.OnInterstitialHidden.Subscribe(this, [this](std::string, Sdk::AdInfo) {
        // The player gets 10 coins for a closed interstitial; one that failed to display only
        // triggers a reload.
        if (auto user = UserData::I())
            user->AddCash(10, true);
        LoadInterstitial();
    });
    LoadInterstitial();
}

void AdsController::OnRevenue(const Sdk::AdInfo& info)
{
    // Rewarded, interstitial and banner revenue all come through here and go both to analytics and
    // to attribution.
    Sdk::Analytics::LogEvent("ad_impression", {{"ad_platform", std::string("Local Mediation")},
                                               {"ad_source", info.networkName},
                                               {"ad_unit_name", info.adUnitId},
                                               {"ad_format", info.format},
                                               {"value", info.revenue},
                                               {"currency", std::string("USD")}});
    Sdk::Attribution::TrackAdRevenue(
        {Sdk::Attribution::SourceMediation, info.revenue, "USD", info.networkName, info.adUnitId, info.placement});
}

bool AdsController::CanShowRewardAds() const
{
    return Mediation().IsRewardedReady(adUnitId);
}

void AdsController::ShowVideoAds(std::function<void(bool)> result, const Object* asker)
{
    // Cleared for each request, so a reward from the previous video cannot count for this one.
    _rewarded = false;
    if (!CanShowRewardAds())
    {
        // With no video ready the answer comes at once, before this method returns, so callers
        // must be prepared for their callback to run inside the call.
        if (result)
            result(false);
        return;
    }
    GAController::Instance()->RepordAdjust(Token("rewarded"));
    // The callback and its asker are in place before the video is shown, since the closing or
    // failure event looks for them.
    _callback = std::move(result);
    _askerTied = asker != nullptr;
    // Held weakly, so waiting for a video does not keep the asker's token alive. _askerTied is
    // needed besides, because an empty pointer alone could mean either no asker or one already
    // destroyed.
    _asker = asker ? std::weak_ptr<Lifetime>(asker->LifetimeToken()) : std::weak_ptr<Lifetime>();
    Mediation().ShowRewarded(adUnitId);
}

bool AdsController::CanShowInterstitial() const
{
    return Mediation().IsInterstitialReady(interAdUnitId);
}

void AdsController::ShowInterstitial()
{
    // Readiness is not checked here; callers ask CanShowInterstitial first, as AdsBreak does.
    Mediation().ShowInterstitial(interAdUnitId);
    GAController::Instance()->RepordAdjust(Token("interstitial"));
}

void AdsController::LoadRewardedAd()
{
    Mediation().LoadRewarded(adUnitId);
}

void AdsController::LoadInterstitial()
{
    Mediation().LoadInterstitial(interAdUnitId);
}

void AdsController::ReportFirebaseEvent(const std::string& name)
{
    Sdk::Analytics::LogEvent(name);
}

std::string AdsController::Token(const std::string& occasion) const
{
    // Looked up with find, so an unknown occasion gives an empty string and adds no entry to the
    // table.
    auto found = attributionTokens.find(occasion);
    return found == attributionTokens.end() ? std::string() : found->second;
}

void AdsController::Report(const std::string& msg, int sum)
{
    auto& ads = Mediation();
    ads.TrackEvent(msg);
    struct Row
    {
        const char* name;
        const char* social;
        bool withValue;
        // A negative value means that the caller's sum is sent instead: level_start with a sum of
        // 7 logs 7, while ad_view logs 1 whatever the sum.
        float fixedValue;
    };
    static constexpr Row rows[] = {
        {"ad_view", "AdImpression", true, 1},
        {"rewarded_ad_opportunity", nullptr, false, 0},
        {"ad_clicked", "AdClick", true, 1},
        {"level_start", "fb_mobile_level_start", true, -1},
        {"level_complete", "fb_mobile_level_achieved", true, -1},
        {"virtual_resource_transaction", "fb_mobile_spent_credits", true, -1},
        {"tutorial_complete", "fb_mobile_tutorial_completion", false, 0},
        {"energy_depleted", "fb_mobile_energy_depleted", false, 0},
    };
    auto row = std::find_if(std::begin(rows), std::end(rows), [&](const Row& each) { return msg == each.name; });
    // A name outside the table has gone to the mediation by now and goes no further.
    if (row == std::end(rows))
        return;
    auto& analytics = *GAController::Instance();
    if (msg == "ad_view")
    {
        analytics.RepordAdjust(Token(msg));
        ads.TrackEvent(msg);
    }
    else
    {
        ads.TrackEvent(msg);
        analytics.RepordAdjust(Token(msg));
    }
    // A row without a social name, such as rewarded_ad_opportunity, ends here.
    if (!row->social)
        return;
    if (!row->withValue)
        Sdk::Social::LogAppEvent(row->social);
    else
        Sdk::Social::LogAppEvent(row->social, row->fixedValue >= 0 ? row->fixedValue : static_cast<float>(sum));
}

// Works as a one-shot trigger: the object switches itself off at the end whether or not an ad was
// shown, so activating it again runs the check anew. The popup is closed only when an interstitial
// was ready; otherwise it stays as it was.
void AdsBreak::OnEnable()
{
    auto ads = AdsController::I();
    if (ads && ads->CanShowInterstitial())
    {
        ads->ShowInterstitial();
        if (Popup)
            Popup->SetActive(false);
    }
    Owner().SetActive(false);
}
}
