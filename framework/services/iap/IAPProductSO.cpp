/*
 * Chooses the price text to show, falling back to the default price while the stored text is
 * empty, and announces each set.
 */
#include "framework/services/iap/IAPProductSO.h"

#include "engine/base/Format.h"

namespace Marrowkit::IAP
{
std::string IAPProductSO::PriceString() const
{
    if (!_priceString.empty())
        return _priceString;
    return Engine::Format("{0}$", defaultPrice);
}

void IAPProductSO::SetPriceString(const std::string& value)
{
    // Stored before the event, so a listener that calls PriceString sees the new text.
    _priceString = value;
    OnPriceStringChanged(value);
}
}
