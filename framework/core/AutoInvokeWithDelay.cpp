#include "framework/core/AutoInvokeWithDelay.h"

#include "framework/core/BehaviourExtension.h"

namespace Marrowkit
{
void AutoInvokeWithDelay::OnEnable()
{
    // Capturing this is enough, because the waiting routine runs on this component and ends with
    // it.
    auto fire = [this] { OnInvoke(); };
    if (_useRealtime)
        BehaviourExtension::InvokeDelayRealtime(*this, _delay, fire);
    else
        BehaviourExtension::InvokeDelay(*this, _delay, fire);
}
}
