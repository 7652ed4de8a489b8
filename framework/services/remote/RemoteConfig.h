// The base of an app's holder of remote values: it hands the service its defaults when it
// starts, and rereads its values on every successful fetch (FirebaseRemoteConfigService_
// OnFetchSuccess). It listens from its start to its destruction.
#pragma once

#include "framework/services/remote/FirebaseRemoteConfigService.h"

#include "framework/Prelude.h"

namespace Marrowkit::FirebaseService
{
class RemoteConfig : public Engine::Component
{
public:
    // Editor setting.
    bool _autoInitAtStart = true;

    // The keys of the holder with their default values; none in the base.
    virtual Defaults GetDefaultsDic();
    // Where a holder reads its values; empty in the base.
    virtual void FirebaseRemoteConfigService_OnFetchSuccess() {}
    void InternetChecker_OnStatusChanged(bool status);

protected:
    void OnStart() override;
    void OnDestroy() override;
};
}
