/*
 * Keeps the fetch flags and the success event in one system of the current world, which the static
 * accessors share. Each setter only stores its value: it raises no event and leaves the other
 * flags alone. Starting and completing a fetch do nothing, and asking for one changes no flag.
 */
#include "framework/services/remote/FirebaseRemoteConfigService.h"

#include "engine/core/World.h"

namespace Marrowkit::FirebaseService
{
namespace
{
class ServiceState : public Engine::WorldSystem
{
public:
    Engine::Event<> fetchSuccess;
    bool initialized = false;
    bool fetchSucceeded = false;
    bool fetching = false;
};

ServiceState& State()
{
    return Engine::World::Current().System<ServiceState>();
}
}

Engine::Event<>& FirebaseRemoteConfigService::OnFetchSuccess()
{
    return State().fetchSuccess;
}

bool FirebaseRemoteConfigService::IsInitialized()
{
    return State().initialized;
}

void FirebaseRemoteConfigService::SetIsInitialized(bool value)
{
    State().initialized = value;
}

bool FirebaseRemoteConfigService::IsFetchSuccess()
{
    return State().fetchSucceeded;
}

void FirebaseRemoteConfigService::SetIsFetchSuccess(bool value)
{
    State().fetchSucceeded = value;
}

bool FirebaseRemoteConfigService::IsFetching()
{
    return State().fetching;
}

void FirebaseRemoteConfigService::SetIsFetching(bool value)
{
    State().fetching = value;
}

void FirebaseRemoteConfigService::Init(const Defaults&) {}

std::shared_future<void> FirebaseRemoteConfigService::FetchDataAsync()
{
    // The promise is fulfilled before its future is handed out, so a wait on the result returns at
    // once, even though the promise itself ends here.
    std::promise<void> done;
    done.set_value();
    return done.get_future().share();
}

void FirebaseRemoteConfigService::FetchComplete(const std::shared_future<void>&) {}
}
