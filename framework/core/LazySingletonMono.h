// The base of a helper that is made on first use: `I()` returns the first active instance in the
// loaded scenes, or else makes a scene object named "[" + the type's simple name + "]" and puts
// the component on it. A second instance destroys its own scene object.
#pragma once

#include "framework/Prelude.h"

#include "engine/core/TypeName.h"
#include "engine/core/World.h"

#include <string>

namespace Marrowkit
{
namespace Detail
{
// "Marrowkit::Invoker" reads "Invoker"; scopes inside template arguments are left alone.
inline std::string SimpleTypeName(const std::string& qualified)
{
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < qualified.size(); ++i)
    {
        char c = qualified[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && qualified[i + 1] == ':')
            start = i + 2;
    }
    return qualified.substr(start);
}
}

template <class T>
class LazySingletonMono : public Engine::Component
{
public:
    static Engine::Ref<T> I()
    {
        if (IsSingletonAlive())
            return _i;
        _i = Engine::FindObjectOfType<T>();
        if (!_i)
        {
            auto host = Engine::SceneObject::Create("[" + Detail::SimpleTypeName(Engine::TypeName<T>()) + "]");
            // Adding it runs its OnCreate at once, which reads I() again, finds it and keeps it.
            auto& added = host->template AddComponent<T>();
            _i = Engine::Ref<T>(&added);
        }
        return _i;
    }
    // Does not create.
    static bool IsSingletonAlive() { return static_cast<bool>(_i); }

protected:
    void OnCreate() override
    {
        if (I().Get() != static_cast<T*>(this))
            Engine::Destroy(Owner());
    }
    void OnDestroy() override
    {
        if (_i.Get() == static_cast<T*>(this))
            _i.Reset();
    }

private:
    static inline Engine::Ref<T> _i;
};
}
