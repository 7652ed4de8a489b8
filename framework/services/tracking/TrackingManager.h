// The framework's one front end to analytics and attribution: an app sends named events, ad
// impressions and purchases here, and the hub hands each to one adapter or, with type None, to
// every adapter; an adapter passes it on once its service is up. The adapters sit on the hub's
// object or below it, one per service, and start with Init.
#pragma once

#include "framework/core/SingletonMono.h"
#include "framework/services/AdapterRegistry.h"
#include "framework/services/tracking/TrackingAdapterBase.h"

namespace Marrowkit::Tracking
{
class TrackingManager : public SingletonMono<TrackingManager>
{
public:
    AdapterRegistry<ETrackingAdapterType, TrackingAdapterBase> AdapterDic;

    // A null config is replaced by a new one.
    void Init(std::shared_ptr<const TrackingAdapterConfig> config,
              ETrackingAdapterType specificAdapterType = ETrackingAdapterType::None);
    bool TryGetAdapter(ETrackingAdapterType specificAdapterType, TrackingAdapterBase*& adapter) const;

    void TrackEvent(const std::string& eventName,
                    ETrackingAdapterType specificAdapterType = ETrackingAdapterType::None);
    void TrackEvent(const std::string& eventName, const Parameters& parameters,
                    ETrackingAdapterType specificAdapterType = ETrackingAdapterType::None);
    void TrackAdImpression(const std::string& eventName, const Ads::AdsRevenueData& data,
                           ETrackingAdapterType specificAdapterType = ETrackingAdapterType::None);
    void TrackIAP(const std::string& eventName, const IAP::IAPRevenueData& data,
                  ETrackingAdapterType specificAdapterType = ETrackingAdapterType::None);

protected:
    void OnCreate() override;

private:
    // The adapters that a call with this type reaches: all for None, else the one registered.
    std::vector<TrackingAdapterBase*> Targets(ETrackingAdapterType type) const;
};
}
