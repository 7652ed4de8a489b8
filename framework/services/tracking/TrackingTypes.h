// The vocabulary of the tracking hub: which service an adapter reports to, the configuration that
// the hub hands its adapters, and the parameters of an event, in the order they were given.
#pragma once

#include "framework/services/ServiceValue.h"

#include "sdk/EventLog.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Marrowkit::Tracking
{
// None in an argument means every adapter, or the first one.
enum class ETrackingAdapterType : std::int32_t
{
    None = 0,
    FirebaseAnalytics = 1,
    AppsFlyer = 2,
    Adjust = 3,
};
const char* ToString(ETrackingAdapterType type);

// Nothing to configure yet; shared by the adapters that one Init starts.
class TrackingAdapterConfig
{
};

using Parameters = std::vector<std::pair<std::string, ServiceValue>>;
// What the local services take as the parameters of an event: flags become 1 and 0.
Sdk::Parameters ToServiceParameters(const Parameters& parameters);
}
