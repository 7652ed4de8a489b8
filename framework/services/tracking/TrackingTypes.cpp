/*
 * Translates the hub's own types for use outside it: adapter types into names, and event
 * parameters into the form the local services take.
 */
#include "framework/services/tracking/TrackingTypes.h"

namespace Marrowkit::Tracking
{
const char* ToString(ETrackingAdapterType type)
{
    switch (type)
    {
    case ETrackingAdapterType::None:
        return "None";
    case ETrackingAdapterType::FirebaseAnalytics:
        return "FirebaseAnalytics";
    case ETrackingAdapterType::AppsFlyer:
        return "AppsFlyer";
    case ETrackingAdapterType::Adjust:
        return "Adjust";
    }
    // Reached only by a number outside the enum, such as 7 cast to the type.
    return "Unknown";
}

Sdk::Parameters ToServiceParameters(const Parameters& parameters)
{
    Sdk::Parameters converted;
    for (auto& [key, value] : parameters)
        std::visit(
            [&, &key = key](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The branch is chosen at compile time for each alternative of the value.
                // std::int64_t is long on some platforms and long long on others, so the cast
                // gives the service one type on all of them.
                if constexpr (std::is_same_v<V, bool>)
                    converted.emplace_back(key, static_cast<long long>(v ? 1 : 0));
                else if constexpr (std::is_same_v<V, std::int64_t>)
                    converted.emplace_back(key, static_cast<long long>(v));
                else
                    converted.emplace_back(key, v);
            },
            value);
    return converted;
}
}
