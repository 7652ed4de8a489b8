// One product of the in-app store, as the editor makes it: the app's own identifier, the
// identifiers in the two stores, and the price to show. Until the store has told its localised
// price text, the default price shows with a dollar sign ("4.99$").
#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Marrowkit::IAP
{
class IAPProductSO
{
public:
    // Raised with the new text on every set, also an unchanged or empty one.
    Engine::Event<std::string> OnPriceStringChanged;

    // Editor settings.
    std::string id;
    std::string androidProductId;
    std::string iosProductId;
    float defaultPrice = 0;

    std::string PriceString() const;
    void SetPriceString(const std::string& value);

private:
    std::string _priceString;
};
}
