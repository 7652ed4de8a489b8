/*
 * Runs each ad format's cycle of load, show and answer over the network hooks, which the calls
 * here reach only when the adapter is initialized and uses the format. An interstitial or rewarded
 * request waits in a table keyed by format until the network's hidden or display-failed event
 * takes it out and answers it. A failed load of a format other than the banner books a delayed
 * call of the same load step, and an explicit load cancels that booking. Many events are passed on
 * to the listener in the config; a loaded native ad is announced through the ads manager instead.
 */
#include "framework/services/ads/AdsAdapterBase.h"

#include "framework/core/BehaviourExtension.h"
#include "framework/services/ads/AdsManager.h"

#include <algorithm>

namespace Marrowkit::Ads
{
namespace
{
constexpr float FullscreenSettleSeconds = 1;
constexpr int LongestBackOffExponent = 6;
}

// With a null config the banner position stays as it was and Tell finds no listener, so events go
// unreported. The adapter is not marked initialized here: loads and shows are turned away until
// SetIsInitialized(true).
void AdsAdapterBase::Init(std::shared_ptr<const AdsAdapterConfig> config)
{
    _config = std::move(config);
    if (_config)
        _bannerPosition = _config->defaultBannerPosition;
}

// The hook is asked last, so this method does not query a network side that is not initialized or
// does not serve the format.
bool AdsAdapterBase::IsInterReady()
{
    return _isInitialized && Uses(EAdsType::Inter) && IsInterReadySDK();
}

bool AdsAdapterBase::IsRewardReady()
{
    return _isInitialized && Uses(EAdsType::Reward) && IsRewardReadySDK();
}

bool AdsAdapterBase::IsAOAReady()
{
    return _isInitialized && Uses(EAdsType::AOA) && IsAOAReadySDK();
}

bool AdsAdapterBase::IsNativeAdReady()
{
    return _isInitialized && Uses(EAdsType::Native) && IsNativeAdReadySDK();
}

void AdsAdapterBase::PrepareLoad(Engine::RoutineHandle& retry)
{
    // An explicit load replaces the retry that a failure scheduled.
    StopRoutine(retry);
    retry = 0;
}

// The booked retry is cancelled before the format check, so it goes even when the format has been
// switched off since. Before initialization nothing is touched, the retry included.
void AdsAdapterBase::LoadInter()
{
    if (!_isInitialized)
        return;
    PrepareLoad(_crTryReloadInter);
    if (Uses(EAdsType::Inter))
        LoadInterSDK();
}

void AdsAdapterBase::LoadReward()
{
    if (!_isInitialized)
        return;
    PrepareLoad(_crTryReloadReward);
    if (Uses(EAdsType::Reward))
        LoadRewardSDK();
}

void AdsAdapterBase::LoadAOA()
{
    if (!_isInitialized)
        return;
    PrepareLoad(_crTryReloadAOA);
    if (Uses(EAdsType::AOA))
        LoadAOASDK();
}

void AdsAdapterBase::LoadNativeAd()
{
    if (!_isInitialized)
        return;
    PrepareLoad(_crTryReloadNativeAd);
    if (Uses(EAdsType::Native))
        LoadNativeAdSDK();
}

void AdsAdapterBase::LoadBanner()
{
    if (_isInitialized && Uses(EAdsType::Banner))
        LoadBannerSDK();
}

void AdsAdapterBase::ShowBanner()
{
    if (_isInitialized && Uses(EAdsType::Banner))
        ShowBannerSDK();
}

// An ad that is not ready is answered false at once and leaves no pending entry, no raised flag
// and no listener call behind.
void AdsAdapterBase::ShowInter(AdsShowData data)
{
    if (!IsInterReady())
    {
        if (data.callback)
            data.callback(false);
        return;
    }
    // A second request replaces the first, whose callback is then never answered.
    auto& pending = _cachedAdsShowDataDic[EAdsType::Inter] = std::move(data);
    // The entry and the flag are set before the hook runs: a network side may report a failure or
    // a close from inside the call, and the handler then needs the entry to answer.
    _isFullscreenAdShowing = true;
    Tell("OnRequestShowInter", [&](IAdsCallbackListener& l) { l.OnRequestShowInter(pending); });
    ShowInterSDK();
}

void AdsAdapterBase::ShowReward(AdsShowData data)
{
    if (!IsRewardReady())
    {
        if (data.callback)
            data.callback(false);
        return;
    }
    auto& pending = _cachedAdsShowDataDic[EAdsType::Reward] = std::move(data);
    _isFullscreenAdShowing = true;
    Tell("OnRequestShowReward", [&](IAdsCallbackListener& l) { l.OnRequestShowReward(pending); });
    ShowRewardSDK();
}

// No request is stored and no callback is answered. An ad that is not ready starts a load instead,
// and the caller has to ask again later.
void AdsAdapterBase::ShowAOA()
{
    if (!_isInitialized || !Uses(EAdsType::AOA))
        return;
    if (!IsAOAReady())
    {
        LoadAOA();
        return;
    }
    _isFullscreenAdShowing = true;
    ShowAOASDK();
}

// The pointer leads into the table and holds only until the request is answered; a second request
// for the same format overwrites the object in place.
const AdsShowData* AdsAdapterBase::PendingRequest(EAdsType format) const
{
    auto found = _cachedAdsShowDataDic.find(format);
    return found == _cachedAdsShowDataDic.end() ? nullptr : &found->second;
}

// Without a pending request this does nothing, so a second closing event for one show does not
// answer twice.
void AdsAdapterBase::AnswerPending(EAdsType format, bool value)
{
    auto found = _cachedAdsShowDataDic.find(format);
    if (found == _cachedAdsShowDataDic.end())
        return;
    // Out of the table before the answer: the callback may well ask for the next ad.
    auto request = std::move(found->second);
    _cachedAdsShowDataDic.erase(found);
    if (request.callback)
        Engine::Log::Guard("the answer to a show request", [&] { request.callback(value); });
}

// The failure is counted before the delay is worked out: the first gives 1 << 1 = 2 s, the sixth 1
// << 6 = 64 s, and the seventh stays at 64 s because the exponent is capped. The lambda keeps a
// reference to the handle, so `retry` has to be a member of this adapter, not a local.
void AdsAdapterBase::BackOff(const char* message, const std::string& error, int& attempt, Engine::RoutineHandle& retry,
                             LoadStep load)
{
    Engine::Log::Error("{}{}", message, error);
    ++attempt;
    auto delay = static_cast<float>(1 << std::min(attempt, LongestBackOffExponent));
    retry = BehaviourExtension::InvokeDelayRealtime(*this, delay, [this, &retry, load] {
        // Cleared before the load, whose PrepareLoad would otherwise stop the very routine that is
        // making this call.
        retry = 0;
        (this->*load)();
    });
}

// A reset already waiting is dropped first, so the second counts from the latest close: closes at
// 0 s and 0.6 s lower the flag at 1.6 s, not at 1 s.
void AdsAdapterBase::DelayResetIsFullscreenAdShowing()
{
    StopRoutine(_crDelayResetIsFullscreenAdShowing);
    _crDelayResetIsFullscreenAdShowing =
        BehaviourExtension::InvokeDelayRealtime(*this, FullscreenSettleSeconds, [this] {
            _crDelayResetIsFullscreenAdShowing = 0;
            _isFullscreenAdShowing = false;
        });
}

// Zeroing the count makes the next failure wait 2 s again, however long the earlier run of
// failures was.
void AdsAdapterBase::HandleInterLoaded()
{
    _interLoadRetryAttempt = 0;
    Tell("OnInterLoaded", [](IAdsCallbackListener& l) { l.OnInterLoaded(); });
}

void AdsAdapterBase::HandleInterLoadFailed(const std::string& error)
{
    BackOff("HandleInterLoadFailed error:", error, _interLoadRetryAttempt, _crTryReloadInter,
            &AdsAdapterBase::LoadInter);
    Tell("OnInterLoadFailed", [](IAdsCallbackListener& l) { l.OnInterLoadFailed(); });
}

void AdsAdapterBase::HandleInterDisplayed()
{
    Tell("OnInterDisplayed", [](IAdsCallbackListener& l) { l.OnInterDisplayed(); });
}

void AdsAdapterBase::HandleInterClicked()
{
    Tell("OnInterClicked", [](IAdsCallbackListener& l) { l.OnInterClicked(); });
}

// Ends the show as HandleInterHidden does, only with false as the answer. Both then load the next
// interstitial themselves.
void AdsAdapterBase::HandleInterDisplayFailed(const std::string& error)
{
    Engine::Log::Error("HandleInterDisplayFailed error:{}", error);
    DelayResetIsFullscreenAdShowing();
    AnswerPending(EAdsType::Inter, false);
    LoadInter();
}

void AdsAdapterBase::HandleInterHidden()
{
    DelayResetIsFullscreenAdShowing();
    AnswerPending(EAdsType::Inter, true);
    LoadInter();
}

void AdsAdapterBase::HandleRewardAvailable()
{
    // The rewarded failure count is deliberately kept: only the other formats start over.
    Tell("OnRewardLoaded", [](IAdsCallbackListener& l) { l.OnRewardLoaded(); });
}

// Because a success does not reset this count, the delays carry on across it: a failure, a load
// and two more failures wait 2, 4 and 8 s.
void AdsAdapterBase::HandleRewardLoadFailed(const std::string& error)
{
    BackOff("HandleRewardLoadFailed error:", error, _rewardLoadRetryAttempt, _crTryReloadReward,
            &AdsAdapterBase::LoadReward);
    Tell("OnRewardLoadFailed", [](IAdsCallbackListener& l) { l.OnRewardLoadFailed(); });
}

void AdsAdapterBase::HandleRewardDisplayed()
{
    Tell("OnRewardDisplayed", [](IAdsCallbackListener& l) { l.OnRewardDisplayed(); });
}

void AdsAdapterBase::HandleRewardClicked()
{
    Tell("OnRewardClicked", [](IAdsCallbackListener& l) { l.OnRewardClicked(); });
}

// This only marks the request; the answer waits for HandleRewardHidden. The network side has to
// report the reward before the close, since afterwards the entry is gone and nothing can be
// marked.
void AdsAdapterBase::HandleRewardRecieved()
{
    if (auto found = _cachedAdsShowDataDic.find(EAdsType::Reward); found != _cachedAdsShowDataDic.end())
        found->second.haveReward = true;
    Tell("OnRewardRecieved", [](IAdsCallbackListener& l) { l.OnRewardRecieved(); });
}

void AdsAdapterBase::HandleRewardDisplayFailed(const std::string& error)
{
    Engine::Log::Error("HandleRewardDisplayFailed error:{}", error);
    DelayResetIsFullscreenAdShowing();
    AnswerPending(EAdsType::Reward, false);
    Tell("OnRewardDisplayFailed", [](IAdsCallbackListener& l) { l.OnRewardDisplayFailed(); });
}

void AdsAdapterBase::HandleRewardHidden()
{
    DelayResetIsFullscreenAdShowing();
    auto pending = PendingRequest(EAdsType::Reward);
    // The mark is read while the arguments are built, before AnswerPending erases the entry;
    // `pending` dangles after this call.
    AnswerPending(EAdsType::Reward, pending && pending->haveReward);
}

void AdsAdapterBase::HandleBannerLoadFailed(const std::string& error)
{
    Engine::Log::Error("HandleBannerLoadFailed error:{}", error);
}

void AdsAdapterBase::HandleAOALoaded()
{
    _aoaLoadRetryAttempt = 0;
}

void AdsAdapterBase::HandleAOALoadFailed(const std::string& error)
{
    BackOff("HandleAOALoadFailed error:", error, _aoaLoadRetryAttempt, _crTryReloadAOA, &AdsAdapterBase::LoadAOA);
}

void AdsAdapterBase::HandleAOADisplayed()
{
    Tell("OnAOADisplayed", [](IAdsCallbackListener& l) { l.OnAOADisplayed(); });
}

void AdsAdapterBase::HandleAOADisplayFailed(const std::string& error)
{
    Engine::Log::Error("HandleAOADisplayFailed error:{}", error);
    DelayResetIsFullscreenAdShowing();
    LoadAOA();
}

void AdsAdapterBase::HandleAOAHidden()
{
    DelayResetIsFullscreenAdShowing();
    LoadAOA();
}

// The manager's event carries this adapter's type, so subscribers need no reference to the adapter
// itself.
void AdsAdapterBase::HandleNativeAdLoaded()
{
    _nativeLoadRetryAttempt = 0;
    if (auto manager = AdsManager::I())
        manager->InvokeOnNativeAdLoaded(AdapterType());
    else
        Engine::Log::Error("Marrowkit.Ads.AdsManager is nothing");
}

void AdsAdapterBase::HandleNativeAdLoadFailed(const std::string& error)
{
    BackOff("HandleNativeLoadFailed error:", error, _nativeLoadRetryAttempt, _crTryReloadNativeAd,
            &AdsAdapterBase::LoadNativeAd);
}

void AdsAdapterBase::HandleAdsRevenuePaid(const AdsRevenueData& data)
{
    Tell("OnAdsRevenuePaid", [&](IAdsCallbackListener& l) { l.OnAdsRevenuePaid(data); });
}
}
