#include "framework/device/InternetChecker.h"

#include "framework/device/DeviceInfo.h"

#include "engine/core/World.h"

namespace Marrowkit
{
namespace
{
class StatusEvent : public Engine::WorldSystem
{
public:
    Engine::Event<bool> event;
};
}

Engine::Event<bool>& InternetChecker::OnStatusChanged()
{
    return Engine::World::Current().System<StatusEvent>().event;
}

void InternetChecker::OnStart()
{
    StartRoutine(Poll());
}

Engine::Routine InternetChecker::Poll()
{
    while (true)
    {
        SetInternetStatus(DeviceInfo::HasInternet());
        co_await Engine::WaitRealtime(1.0f);
    }
}

void InternetChecker::SetInternetStatus(bool status)
{
    if (status == _internetStatus)
        return;
    _internetStatus = status;
    OnStatusChanged()(status);
}
}
