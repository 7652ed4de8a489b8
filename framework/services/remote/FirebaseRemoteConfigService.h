// The front end of remotely fetched configuration: the fetch state and the announcement of a
// successful fetch. No remote service stands behind it: starting and fetching do nothing, a fetch
// is finished the moment it is asked for, and nothing sets the flags or raises the event but an
// app of its own.
#pragma once

#include "framework/services/ServiceValue.h"

#include "engine/core/Event.h"

#include <future>
#include <map>
#include <string>

namespace Marrowkit::FirebaseService
{
using Defaults = std::map<std::string, ServiceValue>;

class FirebaseRemoteConfigService
{
public:
    // These belong to the run, like everything static.
    static Engine::Event<>& OnFetchSuccess();
    static bool IsInitialized();
    static void SetIsInitialized(bool value);
    static bool IsFetchSuccess();
    static void SetIsFetchSuccess(bool value);
    static bool IsFetching();
    static void SetIsFetching(bool value);

    static void Init(const Defaults& defaults);
    static std::shared_future<void> FetchDataAsync();
    static void FetchComplete(const std::shared_future<void>& fetchTask);
};
}
