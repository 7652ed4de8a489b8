// A multicast notification. Listeners are called in subscription order from a snapshot taken when
// the event is raised, so a listener may subscribe or unsubscribe anyone, itself included. A
// listener may be tied to an owner object: once the owner is gone the listener is skipped and
// dropped, which is what makes a forgotten unsubscription harmless.
#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine
{

using ListenerId = std::uint64_t;

namespace Detail
{
inline ListenerId NextListenerId()
{
    static ListenerId next = 0;
    return ++next;
}
}

template <class... A>
class Event
{
public:
    using Handler = std::function<void(A...)>;

    ListenerId Subscribe(Handler handler) { return Add(nullptr, std::move(handler)); }
    // Tied to the owner: skipped once it is gone, and removed by Unsubscribe(owner).
    ListenerId Subscribe(const Object* owner, Handler handler) { return Add(owner, std::move(handler)); }

    void Unsubscribe(ListenerId id)
    {
        Edit([&](List& list) { std::erase_if(list, [&](const Listener& l) { return l.id == id; }); });
    }
    // Removes every listener that the owner added to this event.
    void Unsubscribe(const Object* owner)
    {
        if (!owner)
            return;
        auto token = owner->LifetimeToken().get();
        Edit([&](List& list) { std::erase_if(list, [&](const Listener& l) { return l.ownerKey == token; }); });
    }
    void Clear() { _listeners.reset(); }

    bool HasListeners() const
    {
        if (!_listeners)
            return false;
        for (auto& listener : *_listeners)
            if (listener.Live())
                return true;
        return false;
    }
    explicit operator bool() const { return HasListeners(); }

    void Invoke(A... args) const
    {
        auto snapshot = _listeners;
        if (!snapshot)
            return;
        for (auto& listener : *snapshot)
            if (listener.Live())
                listener.handler(args...);
    }
    void operator()(A... args) const { Invoke(args...); }

private:
    struct Listener
    {
        ListenerId id;
        bool owned;
        const void* ownerKey;
        std::weak_ptr<Lifetime> owner;
        Handler handler;

        bool Live() const
        {
            if (!owned)
                return true;
            auto life = owner.lock();
            return life && life->alive;
        }
    };
    using List = std::vector<Listener>;

    ListenerId Add(const Object* owner, Handler handler)
    {
        auto id = Detail::NextListenerId();
        Listener listener{id, owner != nullptr, nullptr, {}, std::move(handler)};
        if (owner)
        {
            listener.ownerKey = owner->LifetimeToken().get();
            listener.owner = owner->LifetimeToken();
        }
        Edit([&](List& list) {
            std::erase_if(list, [](const Listener& l) { return !l.Live(); });
            list.push_back(std::move(listener));
        });
        return id;
    }

    // Copy on write: a snapshot being walked is never changed under the walker.
    template <class F>
    void Edit(F&& change)
    {
        auto next = _listeners ? std::make_shared<List>(*_listeners) : std::make_shared<List>();
        change(*next);
        _listeners = std::move(next);
    }

    std::shared_ptr<const List> _listeners;
};

}
