#include "framework/device/AppReviewManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"

namespace Marrowkit
{
void AppReviewManager::RateAndReview(const std::string& appStoreId)
{
    DirectlyOpen(appStoreId);
}

void AppReviewManager::DirectlyOpen(const std::string& /*appStoreId*/)
{
    if (_storeDetailsAddress.empty())
    {
        Engine::Log::Warning("The store page cannot open: no store address is set");
        return;
    }
    auto address = _storeDetailsAddress + "?id=" + Engine::Application::Identifier;
    if (!Engine::Platform::Device().OpenUrl(address))
        Engine::Log::Warning("The store page did not open: {}", address);
}
}
