#include "framework/services/remote/FirebaseServiceManager.h"

#include "engine/core/World.h"
#include "engine/platform/Application.h"

#include <vector>

namespace Marrowkit::FirebaseService
{
namespace
{
class GateState : public Engine::WorldSystem
{
public:
    bool _isInitializing = false;
    // Kept after it has run: with the gate open for good, nothing in it runs twice.
    std::vector<std::function<void()>> _onInitSuccessCallback;
    bool initialized = false;
};

GateState& State()
{
    return Engine::World::Current().System<GateState>();
}
}

bool FirebaseServiceManager::IsInitialized()
{
    return State().initialized;
}

void FirebaseServiceManager::SetIsInitialized(bool value)
{
    State().initialized = value;
}

void FirebaseServiceManager::CheckAndTryInit(std::function<void()> callback)
{
    auto& state = State();
    if (state.initialized)
    {
        if (callback)
            callback();
        return;
    }
    state._onInitSuccessCallback.push_back(std::move(callback));
    if (state._isInitializing)
        return;
    state._isInitializing = true;
    if (!Engine::Application::IsEditor())
        return;
    state.initialized = true;
    // A copy: a callback may queue another, which then runs at once.
    auto queued = state._onInitSuccessCallback;
    for (auto& queuedCallback : queued)
        if (queuedCallback)
            queuedCallback();
    state._isInitializing = false;
}
}
