// One ad network behind the ads front end. The base carries what every network shares: which
// formats the adapter serves, the ready, load and show steps of each format over the network's
// hooks, the pending show request of each full-screen format and its answer, the retry of failed
// loads after 2, 4, 8, 16, 32 and then 64 s of real time, the full-screen flag that the front end
// consults, and the forwarding of ad events to the app's listener. The hooks are empty here: a
// network side overrides them, says when it is ready (SetIsInitialized) and reports its events
// through the Handle… methods on the main thread.
#pragma once

#include "framework/services/ads/AdsTypes.h"

#include "framework/Prelude.h"

#include "engine/core/Log.h"

#include <map>
#include <memory>
#include <string>

namespace Marrowkit::Ads
{
class AdsAdapterBase : public Engine::Component
{
public:
    // Editor setting.
    EAdsType _adsTypeUse = EAdsType::None;

    EAdsType AdsTypeUse() const { return _adsTypeUse; }
    bool Uses(EAdsType format) const { return HasFlag(_adsTypeUse, format); }

    virtual EAdsAdapterType AdapterType() const { return EAdsAdapterType::None; }
    // Keeps the config and takes its banner position; the network side says when it is ready.
    virtual void Init(std::shared_ptr<const AdsAdapterConfig> config);

    // The network hooks.
    virtual bool IsInterReadySDK() { return false; }
    virtual void LoadInterSDK() {}
    virtual void ShowInterSDK() {}
    virtual bool IsRewardReadySDK() { return false; }
    virtual void LoadRewardSDK() {}
    virtual void ShowRewardSDK() {}
    virtual void LoadBannerSDK() {}
    virtual void ShowBannerSDK() {}
    virtual void HideBanner() {}
    virtual void DestroyBanner() {}
    virtual bool IsAOAReadySDK() { return false; }
    virtual void LoadAOASDK() {}
    virtual void ShowAOASDK() {}
    virtual bool IsNativeAdReadySDK() { return false; }
    virtual void LoadNativeAdSDK() {}

    bool IsInterReady();
    void LoadInter();
    void ShowInter(AdsShowData data);
    bool IsRewardReady();
    void LoadReward();
    void ShowReward(AdsShowData data);
    void LoadBanner();
    void ShowBanner();
    bool IsAOAReady();
    void LoadAOA();
    void ShowAOA();
    bool IsNativeAdReady();
    void LoadNativeAd();

    bool IsInitialized() const { return _isInitialized; }
    void SetIsInitialized(bool initialized) { _isInitialized = initialized; }
    EAdsBannerPosition BannerPosition() const { return _bannerPosition; }
    void SetBannerPosition(EAdsBannerPosition position) { _bannerPosition = position; }
    // Up while a full-screen ad of this adapter shows and for 1 s of real time after it closed.
    bool IsFullscreenAdShowing() const { return _isFullscreenAdShowing; }
    void SetIsFullscreenAdShowing(bool showing) { _isFullscreenAdShowing = showing; }

    // The network's events.
    void HandleInterClicked();
    void HandleInterLoaded();
    void HandleInterLoadFailed(const std::string& error);
    void HandleInterDisplayed();
    void HandleInterDisplayFailed(const std::string& error);
    void HandleInterHidden();
    void HandleRewardClicked();
    void HandleRewardLoadFailed(const std::string& error);
    void HandleRewardDisplayed();
    void HandleRewardDisplayFailed(const std::string& error);
    void HandleRewardRecieved();
    void HandleRewardHidden();
    void HandleRewardAvailable();
    void HandleBannerLoadFailed(const std::string& error);
    void HandleAOALoadFailed(const std::string& error);
    void HandleAOALoaded();
    void HandleAOADisplayFailed(const std::string& error);
    void HandleAOAHidden();
    void HandleAOADisplayed();
    void HandleNativeAdLoadFailed(const std::string& error);
    void HandleNativeAdLoaded();
    void HandleAdsRevenuePaid(const AdsRevenueData& data);

protected:
    // The request that a show of this full-screen format is answering, or null.
    const AdsShowData* PendingRequest(EAdsType format) const;

private:
    using LoadStep = void (AdsAdapterBase::*)();

    IAdsCallbackListener* Listener() const { return _config ? _config->Listener() : nullptr; }
    template <class Call>
    void Tell(const char* what, Call call)
    {
        if (auto listener = Listener())
            Engine::Log::Guard(what, [&] { call(*listener); });
    }
    void PrepareLoad(Engine::RoutineHandle& retry);
    void BackOff(const char* message, const std::string& error, int& attempt, Engine::RoutineHandle& retry,
                 LoadStep load);
    void AnswerPending(EAdsType format, bool value);
    void DelayResetIsFullscreenAdShowing();

    std::map<EAdsType, AdsShowData> _cachedAdsShowDataDic;
    int _interLoadRetryAttempt = 0;
    int _rewardLoadRetryAttempt = 0;
    int _aoaLoadRetryAttempt = 0;
    int _nativeLoadRetryAttempt = 0;
    std::shared_ptr<const AdsAdapterConfig> _config;
    Engine::RoutineHandle _crDelayResetIsFullscreenAdShowing = 0;
    Engine::RoutineHandle _crTryReloadInter = 0;
    Engine::RoutineHandle _crTryReloadReward = 0;
    Engine::RoutineHandle _crTryReloadAOA = 0;
    Engine::RoutineHandle _crTryReloadNativeAd = 0;
    bool _isInitialized = false;
    EAdsBannerPosition _bannerPosition = EAdsBannerPosition::BottomCenter;
    bool _isFullscreenAdShowing = false;
};
}
