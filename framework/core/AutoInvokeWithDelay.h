// Fires its event a fixed delay after each time it is enabled, on game time or on real time. Every
// enabling starts a new wait; one that is cut short by deactivation or destruction never fires.
#pragma once

#include "framework/Prelude.h"

#include "engine/core/Event.h"

namespace Marrowkit
{
class AutoInvokeWithDelay : public Engine::Component
{
public:
    // Set by the template.
    Engine::Event<> OnInvoke;
    float _delay = 0;
    bool _useRealtime = false;

protected:
    void OnEnable() override;
};
}
