// A component with a one-time set-up step, `Init()`, that whoever first needs the component runs
// through `InitIfNeeded()`: the controllers found by SingletonComponent are set up on the access
// that finds them, not when the scene creates them.
#pragma once

#include "engine/core/Component.h"

class ComponentWithInit : public Engine::Component
{
public:
    void InitIfNeeded();

protected:
    virtual void Init() {}

private:
    bool _isInitialized = false;
};
