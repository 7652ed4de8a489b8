// The base of the controllers that a scene holds once and that others reach through
// `Instance()`: the coin effect, the target lock, the mission and roulette controllers. The
// instance is looked up among the active objects of the loaded scenes whenever the cached one is
// gone, and set up once on the access that finds it. A missing one logs "<type> is nothing" on
// every access and reads null; a second one logs "<type> is duplicated" once and stays alive.
#pragma once

#include "framework/core/ComponentWithInit.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

template <class T>
class SingletonComponent : public ComponentWithInit
{
public:
    // The namespace-qualified name as the log writes it: Korvane.CoinFx.
    static std::string QualifiedName()
    {
        // Built afresh rather than replaced in place, which g++ 12 at -O2 misreads as an overflow.
        const std::string name = Engine::TypeName<T>();
        std::string qualified;
        qualified.reserve(name.size());
        for (std::size_t at = 0; at < name.size(); ++at)
        {
            if (name.compare(at, 2, "::") == 0)
            {
                qualified += '.';
                ++at;
            }
            else
                qualified += name[at];
        }
        return qualified;
    }

    static Engine::Ref<T> Instance()
    {
        if (_instance)
            return _instance;
        _instance = Engine::FindObjectOfType<T>();
        if (!_instance)
        {
            Engine::Log::Error("{} is nothing", QualifiedName());
            return {};
        }
        _instance->InitIfNeeded();
        return _instance;
    }

    // The same lookup for callers to whom a missing one is ordinary ("when the marker exists"):
    // no error line.
    static Engine::Ref<T> Existing()
    {
        if (!_instance)
            if ((_instance = Engine::FindObjectOfType<T>()))
                _instance->InitIfNeeded();
        return _instance;
    }

protected:
    void OnCreate() override
    {
        if (Instance().Get() != static_cast<T*>(this))
            Engine::Log::Error("{} is duplicated", QualifiedName());
    }

private:
    static inline Engine::Ref<T> _instance;
};
