// Opens the game's page in the app store, in the browser: the store's details address, which the
// scene sets, with the query key `id` set to the application's identifier.
#pragma once

#include "framework/core/SingletonMono.h"

#include <string>

namespace Marrowkit
{
class AppReviewManager : public SingletonMono<AppReviewManager>
{
public:
    // Set by the scene. Nothing reads the first one.
    bool _initReviewAtStart = false;
    std::string _storeDetailsAddress;

    // The store's own identifier of the app is not needed to open the page.
    void RateAndReview(const std::string& appStoreId = "");
    void DirectlyOpen(const std::string& appStoreId = "");
};
}
