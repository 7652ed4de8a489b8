// The framework's one front end to advertising. An app puts the manager in its scene with one
// adapter per ad network on its object or below it, starts them with Init, and then asks format by
// format whether an ad is ready, to load one or to show one: of every adapter (type None) or of
// one. The manager also keeps two states that outlive the app: whether the player bought the
// removal of ads, and the player's advertising consent. Both live in the saved record
// "AdsManager" and are announced through the static events. Buying the removal of ads leaves
// rewarded ads available.
//
// Until the save service has handed the manager its record, both states read their defaults and
// their setters change nothing, since the record that arrives would replace them anyway.
#pragma once

#include "framework/core/SingletonMono.h"
#include "framework/save/ISaveable.h"
#include "framework/services/AdapterRegistry.h"
#include "framework/services/ads/AdsAdapterBase.h"

#include <optional>
#include <string>

namespace Marrowkit::Ads
{
class AdsManager : public SingletonMono<AdsManager>, public ISaveable
{
public:
    struct SaveData
    {
        bool isRemoveAds = false;
        EConsentStatus consentStatus = EConsentStatus::Unknown;
    };

    // Editor setting, handed to every adapter at Init.
    EAdsBannerPosition _defaultBannerPosition = EAdsBannerPosition::BottomCenter;

    AdapterRegistry<EAdsAdapterType, AdsAdapterBase> AdapterDic;

    // Belong to the run, like everything static.
    static Engine::Event<bool>& OnIsRemoveAdsChanged();
    static Engine::Event<EConsentStatus>& OnConsentStatusChanged();
    static Engine::Event<EAdsAdapterType>& OnNativeAdLoaded();

    // The listener may be null.
    void Init(EAdsAdapterType specificAdapterType, IAdsCallbackListener* adsCallbackListener);
    bool TryGetAdapter(EAdsAdapterType specificAdapterType, AdsAdapterBase*& adapter) const;
    bool IsAllAdapterInitialized() const;
    bool IsFullscreenAdShowing() const;

    bool IsInterReady(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void LoadInter(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void ShowInter(AdsShowData data, EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    bool IsRewardReady(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void LoadReward(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void ShowReward(AdsShowData data, EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void LoadBanner(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void ShowBanner(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void HideBanner(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    // With forceAll, the banner of every adapter that serves banners; else the named adapter's
    // (None: the first adapter's).
    void DestroyBanner(bool forceAll, EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    bool IsAOAReady(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void LoadAOA(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void ShowAOA(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    bool IsNativeAdReady(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void LoadNativeAd(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);

    void InvokeOnNativeAdLoaded(EAdsAdapterType adapterType);

    bool IsRemoveAds() const;
    void SetIsRemoveAds(bool value);
    EConsentStatus ConsentStatus() const;
    void SetConsentStatus(EConsentStatus value);

    // Where the last request of each full-screen format that reached an adapter came from.
    const std::optional<std::string>& CachedInterAdLocation() const { return _cachedInterAdLocation; }
    void SetCachedInterAdLocation(std::optional<std::string> value) { _cachedInterAdLocation = std::move(value); }
    const std::optional<std::string>& CachedInterAdPlacement() const { return _cachedInterAdPlacement; }
    void SetCachedInterAdPlacement(std::optional<std::string> value) { _cachedInterAdPlacement = std::move(value); }
    const std::optional<std::string>& CachedRewardAdLocation() const { return _cachedRewardAdLocation; }
    void SetCachedRewardAdLocation(std::optional<std::string> value) { _cachedRewardAdLocation = std::move(value); }
    const std::optional<std::string>& CachedRewardAdPlacement() const { return _cachedRewardAdPlacement; }
    void SetCachedRewardAdPlacement(std::optional<std::string> value) { _cachedRewardAdPlacement = std::move(value); }

    std::string SaveKey() const override { return "AdsManager"; }
    bool DataChanged() const override { return _dataChanged; }
    void SetDataChanged(bool changed) override { _dataChanged = changed; }
    nlohmann::ordered_json GetData() override;
    // An absent, empty or unreadable text gives the default record, marked to be written.
    void SetData(const std::string& data) override;
    void OnAllDataLoaded() override {}

    // The record as it is stored: {"isRemoveAds":false,"consentStatus":0}.
    static std::optional<SaveData> ParseSaveData(const std::string& text);

protected:
    void OnCreate() override;

private:
    // Every live adapter that serves the format.
    std::vector<AdsAdapterBase*> Serving(EAdsType format) const;
    AdsAdapterBase* FirstServing(EAdsType format) const;
    AdsAdapterBase* Typed(EAdsAdapterType type) const;
    // What a call addresses: the adapter it names, or, naming none, every adapter serving the
    // format (Addressed) or the first of them (Chosen).
    std::vector<AdsAdapterBase*> Addressed(EAdsAdapterType type, EAdsType format) const;
    AdsAdapterBase* Chosen(EAdsAdapterType type, EAdsType format) const;
    // Before the record arrives a setter has nothing to change.
    bool HasRecord(const char* setter) const;
    void SaveNow();

    std::optional<SaveData> _saveData;
    std::optional<std::string> _cachedInterAdLocation;
    std::optional<std::string> _cachedInterAdPlacement;
    std::optional<std::string> _cachedRewardAdLocation;
    std::optional<std::string> _cachedRewardAdPlacement;
    bool _dataChanged = false;
};
}
