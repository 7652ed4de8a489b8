// The base of the managers that a scene holds once: the save service, the view manager, the flow
// manager. The first one to be created registers itself as `I()`; a later one destroys its own
// scene object. That destruction completes at the end of the frame, so an override of OnCreate
// that calls this base step first still runs its own steps once on the duplicate.
#pragma once

#include "framework/Prelude.h"

namespace Marrowkit
{
template <class T>
class SingletonMono : public Engine::Component
{
public:
    // The registered instance, or null before it was created and once it is gone. Never finds or
    // creates anything.
    static Engine::Ref<T> I() { return _i; }
    // True while the registered instance is set and not yet freed.
    static bool IsSingletonAlive() { return static_cast<bool>(_i); }

protected:
    static void SetI(Engine::Ref<T> value) { _i = std::move(value); }

    void OnCreate() override
    {
        if (IsSingletonAlive())
        {
            Engine::Destroy(Owner());
            return;
        }
        SetI(Engine::Ref<T>(static_cast<T*>(this)));
    }
    void OnDestroy() override
    {
        if (_i.Get() == static_cast<T*>(this))
            _i.Reset();
    }

private:
    // A handle, so a run that ends takes the instance with it and the next run starts empty.
    static inline Engine::Ref<T> _i;
};
}
