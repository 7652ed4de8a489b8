// The catalogue of the in-app store: the products that the editor lists. There is no purchase
// flow behind it: no store connection, no buying, no restoring and no receipts.
#pragma once

#include "framework/core/SingletonMono.h"
#include "framework/services/iap/IAPProductSO.h"

#include <memory>
#include <vector>

namespace Marrowkit::IAP
{
class IAPManager : public SingletonMono<IAPManager>
{
public:
    // Editor setting.
    std::vector<std::shared_ptr<IAPProductSO>> _iapProductSOs;
};
}
