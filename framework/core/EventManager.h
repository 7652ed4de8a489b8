// An event bus keyed by integer identifiers: anyone registers a handler for an identifier and
// anyone triggers it with a payload. Handlers run in registration order; one registered twice runs
// twice, and unregistering takes off one registration. A handler on a scene object's component is
// skipped once that component is gone. The bus belongs to the run, so a new run starts empty.
#pragma once

#include "engine/core/Object.h"
#include "framework/core/BaseEventData.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace Marrowkit
{
// A handler that can be told apart from another, so that it can be taken off again: a free
// function, or a member function on an object.
class EventAction
{
public:
    using Function = void (*)(BaseEventData*);

    EventAction(Function function) : _call(function), _function(function) {}
    template <class T>
    EventAction(T* target, void (T::*method)(BaseEventData*))
        : _call([target, method](BaseEventData* data) { (target->*method)(data); }), _target(target)
    {
        static_assert(sizeof(method) <= sizeof(_method));
        std::memcpy(_method.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<Engine::Object, T>)
        {
            _tracked = true;
            _lifetime = static_cast<const Engine::Object*>(target)->LifetimeToken();
        }
    }

    // False once the object of a member handler is gone.
    bool Live() const;
    void operator()(BaseEventData* data) const { _call(data); }
    bool operator==(const EventAction& other) const
    {
        return _function == other._function && _target == other._target && _method == other._method;
    }

private:
    std::function<void(BaseEventData*)> _call;
    Function _function = nullptr;
    const void* _target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> _method{};
    bool _tracked = false;
    std::weak_ptr<Engine::Lifetime> _lifetime;
};

namespace EventManager
{
void Register(int eventId, EventAction action);
// Takes off the latest registration of that handler, if it has one.
void Unregister(int eventId, const EventAction& action);
// Forgets the identifier and every handler on it.
void ClearEvent(int eventId);
// Nothing happens for an identifier that nobody registered. A handler that registers or
// unregisters meanwhile changes the next trigger, not this one.
void TriggerEvent(int eventId, BaseEventData* eventData);
}
}
