/*
 * Spreads each tracking call over the adapters that its type selects. OnCreate fills the registry
 * from the owner object, Init starts the adapters, and the Track calls then go through Targets to
 * reach them. The hub does not check readiness when it sends; each adapter drops what comes too
 * early.
 */
#include "framework/services/tracking/TrackingManager.h"

namespace Marrowkit::Tracking
{
void TrackingManager::OnCreate()
{
    SingletonMono::OnCreate();
    // Only the instance that the singleton holds collects adapters; another one keeps an empty
    // registry.
    if (I().Get() != this)
        return;
    AdapterDic.Collect(Owner(), "TrackingManager", [](ETrackingAdapterType type) { return ToString(type); });
}

void TrackingManager::Init(std::shared_ptr<const TrackingAdapterConfig> config, ETrackingAdapterType type)
{
    if (!config)
        config = std::make_shared<const TrackingAdapterConfig>();
    // An adapter that is already up is skipped, so a repeated Init does not restart it. Those
    // started by one call share the same config object.
    for (auto adapter : Targets(type))
        if (!adapter->IsInitialized())
            adapter->Init(config);
}

bool TrackingManager::TryGetAdapter(ETrackingAdapterType type, TrackingAdapterBase*& adapter) const
{
    // Cleared first, so a failed lookup never leaves the caller's old pointer in place. None means
    // the first adapter here, but all of them in Targets.
    adapter = nullptr;
    if (AdapterDic.Empty())
        return false;
    adapter = type == ETrackingAdapterType::None ? AdapterDic.First() : AdapterDic.Find(type);
    return adapter != nullptr;
}

std::vector<TrackingAdapterBase*> TrackingManager::Targets(ETrackingAdapterType type) const
{
    if (type == ETrackingAdapterType::None)
        return AdapterDic.All();
    if (auto adapter = AdapterDic.Find(type))
        return {adapter};
    // A type with no adapter gives an empty list, and the caller's loop does nothing.
    return {};
}

void TrackingManager::TrackEvent(const std::string& eventName, ETrackingAdapterType type)
{
    for (auto adapter : Targets(type))
        adapter->TrackEvent(eventName);
}

void TrackingManager::TrackEvent(const std::string& eventName, const Parameters& parameters, ETrackingAdapterType type)
{
    for (auto adapter : Targets(type))
        adapter->TrackEvent(eventName, parameters);
}

void TrackingManager::TrackAdImpression(const std::string& eventName, const Ads::AdsRevenueData& data,
                                        ETrackingAdapterType type)
{
    for (auto adapter : Targets(type))
        adapter->TrackAdImpression(eventName, data);
}

void TrackingManager::TrackIAP(const std::string& eventName, const IAP::IAPRevenueData& data, ETrackingAdapterType type)
{
    for (auto adapter : Targets(type))
        adapter->TrackIAP(eventName, data);
}
}
