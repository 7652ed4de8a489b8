// Watches whether a network is reachable: once a second of real time, pauses of the game
// included, it checks and announces a change through the static `OnStatusChanged`. The status
// starts false, so a device that is online announces true on the first check.
#pragma once

#include "framework/core/SingletonMono.h"

#include "engine/core/Event.h"

namespace Marrowkit
{
class InternetChecker : public SingletonMono<InternetChecker>
{
public:
    // Belongs to the run, like everything static.
    static Engine::Event<bool>& OnStatusChanged();
    bool InternetStatus() const { return _internetStatus; }

protected:
    void OnStart() override;

private:
    Engine::Routine Poll();
    void SetInternetStatus(bool status);

    bool _internetStatus = false;
};
}
