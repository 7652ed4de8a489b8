// The game's one door to advertising and to the business events around it: rewarded videos that
// answer with a success flag, interstitials, the banner, and the fan-out of business events to the
// mediation, attribution and social services. Every closed rewarded video counts for the daily
// missions; every closed interstitial pays a small coin bonus.
#pragma once

#include "framework/core/SingletonMono.h"
#include "game/Prelude.h"
#include "sdk/AdsMediation.h"

#include <functional>
#include <string>

namespace Korvane
{
class AdsController : public SingletonMono<AdsController>
{
public:
    // Set by the scene from the settings table.
    std::string adUnitId;
    std::string bannerAdUnitId;
    std::string interAdUnitId;
    // The attribution account's event tokens by occasion: "interstitial", "rewarded", and each
    // business event's name. Set by the scene from the settings table.
    std::map<std::string, std::string> attributionTokens;

    bool CanShowRewardAds() const;
    // The answer comes once, when the video closes (or at once, false, when none is ready or it
    // fails to display). An answer whose asker has gone is dropped.
    void ShowVideoAds(std::function<void(bool)> result, const Object* asker = nullptr);
    bool CanShowInterstitial() const;
    void ShowInterstitial();
    void Report(const std::string& msg, int sum);
    void ReportFirebaseEvent(const std::string& name);
    void LoadRewardedAd();
    void LoadInterstitial();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    std::string Token(const std::string& occasion) const;
    static void ActivateSocial();
    void OnInitialized();
    void SetUpRewarded();
    void SetUpBanner();
    void SetUpInterstitial();
    void OnRevenue(const Sdk::AdInfo& info);
    void Answer(bool rewarded);

    int retryAttempt = 0;
    bool _rewarded = false;
    std::function<void(bool)> _callback;
    std::weak_ptr<Lifetime> _asker;
    bool _askerTied = false;
    int retryAttemptInterstitial = 0;
};

// The interstitial shown when the overlay is enabled.
class AdsBreak : public Component
{
public:
    Ref<SceneObject> Popup;
    Ref<SceneObject> Label;

protected:
    void OnEnable() override;
};
}
