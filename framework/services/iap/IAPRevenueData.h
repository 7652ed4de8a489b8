// One completed in-app purchase, as the tracking hub reports it. The price is exact.
#pragma once

#include "framework/services/iap/Decimal.h"

#include <string>

namespace Marrowkit::IAP
{
struct IAPRevenueData
{
    IAPRevenueData(std::string productID, std::string currency, Decimal price, std::string transactionID,
                   std::string purchaseToken, std::string location)
        : productID(std::move(productID)), currency(std::move(currency)), price(price),
          transactionID(std::move(transactionID)), purchaseToken(std::move(purchaseToken)),
          location(std::move(location))
    {
    }

    std::string productID;
    std::string currency;
    Decimal price;
    std::string transactionID;
    // The store's proof of the purchase: for checking it with the store, never for a log.
    std::string purchaseToken;
    // Where in the app the purchase was made.
    std::string location;
};
}
