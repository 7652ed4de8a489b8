/*
 * Connects a holder of remote values to the fetch event and the connection status while it lives.
 * With automatic start switched off it neither passes on defaults nor subscribes.
 */
#include "framework/services/remote/RemoteConfig.h"

#include "framework/device/InternetChecker.h"

namespace Marrowkit::FirebaseService
{
Defaults RemoteConfig::GetDefaultsDic()
{
    return {};
}

void RemoteConfig::InternetChecker_OnStatusChanged(bool) {}

void RemoteConfig::OnStart()
{
    if (!_autoInitAtStart)
        return;
    FirebaseRemoteConfigService::Init(GetDefaultsDic());
    // The call is virtual, so a derived holder's own override runs on each fetch.
    FirebaseRemoteConfigService::OnFetchSuccess().Subscribe(this,
                                                            [this] { FirebaseRemoteConfigService_OnFetchSuccess(); });
    InternetChecker::OnStatusChanged().Subscribe(this,
                                                 [this](bool status) { InternetChecker_OnStatusChanged(status); });
}

void RemoteConfig::OnDestroy()
{
    // Both handlers captured this component, so they must be gone before it is; the same pointer
    // is the key they were subscribed under.
    FirebaseRemoteConfigService::OnFetchSuccess().Unsubscribe(this);
    InternetChecker::OnStatusChanged().Unsubscribe(this);
}
}
