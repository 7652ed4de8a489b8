/*
 * Routes the game's ad calls to the registered adapters and keeps the saved remove-ads and consent
 * choices. Load, show and ready calls first pass the switches that turn ads off; then the adapter
 * type picks the target, where None stands for the adapters serving the format or for the default
 * adapter, depending on the call. Adapters are collected at creation and receive a shared config
 * in Init. The two choices come in through SetData and go out through GetData, and their setters
 * change nothing until the save service has delivered a record.
 */
#include "framework/services/ads/AdsManager.h"

#include "framework/device/DeviceInfo.h"
#include "framework/save/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

#include <nlohmann/json.hpp>

namespace Marrowkit::Ads
{
namespace
{
// Kept in a system of the current world rather than in the manager, so a subscription does not
// hang on one manager instance.
class AdsEvents : public Engine::WorldSystem
{
public:
    Engine::Event<bool> removeAdsChanged;
    Engine::Event<EConsentStatus> consentStatusChanged;
    Engine::Event<EAdsAdapterType> nativeAdLoaded;
};

AdsEvents& Events()
{
    return Engine::World::Current().System<AdsEvents>();
}

bool NoAds()
{
    return DeviceInfo::IsNoAds();
}

bool InEditor()
{
    return Engine::Application::IsEditor();
}

void Answer(const AdsShowData& data, bool value)
{
    if (data.callback)
        data.callback(value);
}
}

Engine::Event<bool>& AdsManager::OnIsRemoveAdsChanged()
{
    return Events().removeAdsChanged;
}

Engine::Event<EConsentStatus>& AdsManager::OnConsentStatusChanged()
{
    return Events().consentStatusChanged;
}

Engine::Event<EAdsAdapterType>& AdsManager::OnNativeAdLoaded()
{
    return Events().nativeAdLoaded;
}

void AdsManager::OnCreate()
{
    SingletonMono::OnCreate();
    // A duplicate is on its way out and must not take over adapters.
    if (I().Get() != this)
        return;
    // Adapters are gathered once, here, from active objects only; one that sits on an inactive
    // object at this moment is not registered.
    AdapterDic.Collect(Owner(), "AdsManager", [](EAdsAdapterType type) { return ToString(type); });
}

// An adapter already initialized is passed over and keeps its earlier config, so a second call
// with another listener reaches only the adapters that are not ready yet.
void AdsManager::Init(EAdsAdapterType specificAdapterType, IAdsCallbackListener* adsCallbackListener)
{
    if (NoAds())
        return;
    auto config = std::make_shared<const AdsAdapterConfig>(_defaultBannerPosition, adsCallbackListener);
    if (specificAdapterType == EAdsAdapterType::None)
    {
        for (auto adapter : AdapterDic.All())
            if (!adapter->IsInitialized())
                adapter->Init(config);
        return;
    }
    AdsAdapterBase* adapter = nullptr;
    if (TryGetAdapter(specificAdapterType, adapter) && !adapter->IsInitialized())
        adapter->Init(config);
}

// None resolves to the first live adapter, whatever formats it serves. A named type without a live
// adapter gives false and a null `adapter`.
bool AdsManager::TryGetAdapter(EAdsAdapterType specificAdapterType, AdsAdapterBase*& adapter) const
{
    adapter = nullptr;
    if (AdapterDic.Empty())
        return false;
    adapter = specificAdapterType == EAdsAdapterType::None ? AdapterDic.First() : AdapterDic.Find(specificAdapterType);
    return adapter != nullptr;
}

AdsAdapterBase* AdsManager::Typed(EAdsAdapterType type) const
{
    AdsAdapterBase* adapter = nullptr;
    TryGetAdapter(type, adapter);
    return adapter;
}

// Filters the registry's copy, so the registry itself stays whole. Registration order is kept, and
// FirstServing relies on it.
std::vector<AdsAdapterBase*> AdsManager::Serving(EAdsType format) const
{
    auto adapters = AdapterDic.All();
    std::erase_if(adapters, [&](AdsAdapterBase* adapter) { return !adapter->Uses(format); });
    return adapters;
}

AdsAdapterBase* AdsManager::FirstServing(EAdsType format) const
{
    auto adapters = Serving(format);
    return adapters.empty() ? nullptr : adapters.front();
}

// A named type is returned without a look at its formats, so the list may hold an adapter that
// does not serve this one. Adapter methods such as LoadInter check that themselves; a hook called
// directly needs the check at the call.
std::vector<AdsAdapterBase*> AdsManager::Addressed(EAdsAdapterType type, EAdsType format) const
{
    if (type == EAdsAdapterType::None)
        return Serving(format);
    auto adapter = Typed(type);
    return adapter ? std::vector{adapter} : std::vector<AdsAdapterBase*>{};
}

AdsAdapterBase* AdsManager::Chosen(EAdsAdapterType type, EAdsType format) const
{
    return type == EAdsAdapterType::None ? FirstServing(format) : Typed(type);
}

// With no live adapter the answer is true, as there is nothing left to wait for.
bool AdsManager::IsAllAdapterInitialized() const
{
    for (auto adapter : AdapterDic.All())
        if (!adapter->IsInitialized())
            return false;
    return true;
}

// One adapter's flag is enough, so an ad of one network holds back the full-screen shows of the
// others, including the second after it closed.
bool AdsManager::IsFullscreenAdShowing() const
{
    for (auto adapter : AdapterDic.All())
        if (adapter->IsFullscreenAdShowing())
            return true;
    return false;
}

// Reports ready wherever ShowInter would answer true without an ad, so a caller that checks first
// still reaches the show call and its callback.
bool AdsManager::IsInterReady(EAdsAdapterType type)
{
    if (IsRemoveAds() || NoAds() || InEditor())
        return true;
    auto adapter = Chosen(type, EAdsType::Inter);
    return adapter && adapter->IsInterReady();
}

void AdsManager::LoadInter(EAdsAdapterType type)
{
    if (IsRemoveAds() || NoAds())
        return;
    for (auto adapter : Addressed(type, EAdsType::Inter))
        adapter->LoadInter();
}

// The switches come before the full-screen check, so with ads removed the answer is true even
// while a rewarded ad is up. Answers given here arrive before the method returns; a request handed
// to the adapter may be answered much later, when the ad closes.
void AdsManager::ShowInter(AdsShowData data, EAdsAdapterType type)
{
    if (IsRemoveAds() || NoAds() || InEditor())
        return Answer(data, true);
    if (IsFullscreenAdShowing())
        return Answer(data, false);
    auto adapter = Typed(type);
    if (!adapter)
        return Answer(data, false);
    // Location and placement are copied before the move below, which may leave `data` emptied.
    _cachedInterAdLocation = data.location;
    _cachedInterAdPlacement = data.placement;
    adapter->ShowInter(std::move(data));
}

// The remove-ads choice is not consulted for rewarded ads, here or in the load and show calls, so
// they stay available after the other formats are switched off.
bool AdsManager::IsRewardReady(EAdsAdapterType type)
{
    if (NoAds() || InEditor())
        return true;
    auto adapter = Chosen(type, EAdsType::Reward);
    return adapter && adapter->IsRewardReady();
}

void AdsManager::LoadReward(EAdsAdapterType type)
{
    if (NoAds())
        return;
    for (auto adapter : Addressed(type, EAdsType::Reward))
        adapter->LoadReward();
}

void AdsManager::ShowReward(AdsShowData data, EAdsAdapterType type)
{
    if (NoAds() || InEditor())
        return Answer(data, true);
    if (IsFullscreenAdShowing())
        return Answer(data, false);
    auto adapter = Typed(type);
    if (!adapter)
        return Answer(data, false);
    _cachedRewardAdLocation = data.location;
    _cachedRewardAdPlacement = data.placement;
    adapter->ShowReward(std::move(data));
}

// The loop calls the network hook directly, so it repeats the initialized and format checks that
// AdsAdapterBase::LoadBanner makes.
void AdsManager::LoadBanner(EAdsAdapterType type)
{
    if (IsRemoveAds() || NoAds())
        return;
    auto adapters = Addressed(type, EAdsType::Banner);
    for (auto adapter : adapters)
        if (adapter && adapter->IsInitialized() && adapter->Uses(EAdsType::Banner))
            adapter->LoadBannerSDK();
}

void AdsManager::ShowBanner(EAdsAdapterType type)
{
    if (IsRemoveAds() || NoAds())
        return;
    auto adapters = Addressed(type, EAdsType::Banner);
    for (auto adapter : adapters)
        if (adapter && adapter->IsInitialized() && adapter->Uses(EAdsType::Banner))
            adapter->ShowBannerSDK();
}

// No switch is consulted, so a banner already on screen can still be hidden after ads have been
// removed.
void AdsManager::HideBanner(EAdsAdapterType type)
{
    for (auto adapter : Addressed(type, EAdsType::Banner))
        adapter->HideBanner();
}

// With `forceAll` the type is ignored and the adapters serving banners are all addressed;
// otherwise a single adapter is, the default one for None.
void AdsManager::DestroyBanner(bool forceAll, EAdsAdapterType type)
{
    if (forceAll)
    {
        for (auto adapter : Serving(EAdsType::Banner))
            adapter->DestroyBanner();
        return;
    }
    if (auto adapter = Typed(type))
        adapter->DestroyBanner();
}

// Unlike the interstitial check, this one makes no exception for the editor: the adapter is asked
// there too.
bool AdsManager::IsAOAReady(EAdsAdapterType type)
{
    if (IsRemoveAds() || NoAds())
        return true;
    auto adapter = Chosen(type, EAdsType::AOA);
    return adapter && adapter->IsAOAReady();
}

void AdsManager::LoadAOA(EAdsAdapterType type)
{
    if (IsRemoveAds() || NoAds())
        return;
    for (auto adapter : Addressed(type, EAdsType::AOA))
        adapter->LoadAOA();
}

void AdsManager::ShowAOA(EAdsAdapterType type)
{
    if (IsRemoveAds() || NoAds() || IsFullscreenAdShowing())
        return;
    for (auto adapter : Addressed(type, EAdsType::AOA))
        adapter->ShowAOA();
}

bool AdsManager::IsNativeAdReady(EAdsAdapterType type)
{
    if (IsRemoveAds() || NoAds())
        return true;
    auto adapter = Chosen(type, EAdsType::Native);
    return adapter && adapter->IsNativeAdReady();
}

void AdsManager::LoadNativeAd(EAdsAdapterType type)
{
    if (IsRemoveAds() || NoAds())
        return;
    for (auto adapter : Addressed(type, EAdsType::Native))
        adapter->LoadNativeAd();
}

void AdsManager::InvokeOnNativeAdLoaded(EAdsAdapterType adapterType)
{
    OnNativeAdLoaded()(adapterType);
}

// Until the record arrives, the defaults of a fresh SaveData answer, so the result may change once
// loading is done.
bool AdsManager::IsRemoveAds() const
{
    return _saveData ? _saveData->isRemoveAds : SaveData{}.isRemoveAds;
}

EConsentStatus AdsManager::ConsentStatus() const
{
    return _saveData ? _saveData->consentStatus : SaveData{}.consentStatus;
}

// The setters call this before they dereference `_saveData`, which is empty until SetData runs. A
// value accepted earlier would be overwritten by the loaded record, so it is refused with a
// warning.
bool AdsManager::HasRecord(const char* setter) const
{
    if (_saveData)
        return true;
    Engine::Log::Warning("AdsManager.{}: the save service has not handed over the record yet; nothing changes", setter);
    return false;
}

void AdsManager::SaveNow()
{
    if (auto save = SaveManager::I())
        save->Save(true);
    else
        Engine::Log::Error("Marrowkit.SaveManager is nothing");
}

// The changed flag goes up before the save, because Save writes only when a record reports a
// change. Subscribers run last: they find the choice stored and the banners destroyed. Switching
// back to false does not bring a banner back; that takes a new load and show.
void AdsManager::SetIsRemoveAds(bool value)
{
    if (!HasRecord("IsRemoveAds") || value == _saveData->isRemoveAds)
        return;
    _saveData->isRemoveAds = value;
    _dataChanged = true;
    SaveNow();
    if (value)
        DestroyBanner(true);
    OnIsRemoveAdsChanged()(value);
}

// Here the event comes before the save, so records that subscribers change in response can go into
// the same file.
void AdsManager::SetConsentStatus(EConsentStatus value)
{
    if (!HasRecord("ConsentStatus") || value == _saveData->consentStatus)
        return;
    _saveData->consentStatus = value;
    _dataChanged = true;
    OnConsentStatusChanged()(value);
    SaveNow();
}

nlohmann::ordered_json AdsManager::GetData()
{
    auto record = _saveData.value_or(SaveData{});
    return {{"isRemoveAds", record.isRemoveAds}, {"consentStatus", static_cast<std::int32_t>(record.consentStatus)}};
}

// Parsing runs without exceptions: broken or empty text gives a discarded value, which is not an
// object and so ends in nullopt. One wrong member rejects the whole record:
// {"isRemoveAds":true,"consentStatus":3} yields nothing, while {"isRemoveAds":true} yields true
// with the default consent.
std::optional<AdsManager::SaveData> AdsManager::ParseSaveData(const std::string& text)
{
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    // A member that is missing keeps its default, as for any plain record.
    SaveData record;
    if (auto found = json.find("isRemoveAds"); found != json.end())
    {
        if (!found->is_boolean())
            return std::nullopt;
        record.isRemoveAds = found->get<bool>();
    }
    if (auto found = json.find("consentStatus"); found != json.end())
    {
        if (!found->is_number_integer())
            return std::nullopt;
        auto status = found->get<std::int64_t>();
        // The range is checked on the wide integer before the cast, so no number outside 0 to 2
        // becomes an enum value.
        if (status < 0 || status > 2)
            return std::nullopt;
        record.consentStatus = static_cast<EConsentStatus>(status);
    }
    return record;
}

// A record that parses leaves the changed flag alone; empty or rejected text puts the defaults in
// place. Neither path raises the change events, so code that needs the loaded choices has to read
// them after the load.
void AdsManager::SetData(const std::string& data)
{
    if (!data.empty())
        if (auto record = ParseSaveData(data))
        {
            _saveData = *record;
            return;
        }
    // The defaults are written at the next save.
    _saveData = SaveData{};
    _dataChanged = true;
}
}
