/*
 * Keeps a list of handlers per identifier in a system of the current world; triggering looks up
 * the list and calls those handlers whose target is still alive.
 */
#include "framework/core/EventManager.h"

#include "engine/core/World.h"

#include <map>
#include <vector>

namespace Marrowkit
{
bool EventAction::Live() const
{
    // Free functions and targets that are not engine objects count as live, so such a target must
    // be unregistered before it is destroyed.
    if (!_tracked)
        return true;
    auto life = _lifetime.lock();
    return life && life->alive;
}

namespace EventManager
{
namespace
{
class EventBus : public Engine::WorldSystem
{
public:
    std::map<int, std::vector<EventAction>> _eventDic;
};

std::map<int, std::vector<EventAction>>& Events()
{
    return Engine::World::Current().System<EventBus>()._eventDic;
}
}

void Register(int eventId, EventAction action)
{
    Events()[eventId].push_back(std::move(action));
}

void Unregister(int eventId, const EventAction& action)
{
    auto& events = Events();
    auto found = events.find(eventId);
    if (found == events.end())
        return;
    auto& handlers = found->second;
    // Searched from the back to find the latest registration; the test precedes the decrement, so
    // index 0 is still visited.
    for (auto at = handlers.size(); at-- > 0;)
        if (handlers[at] == action)
        {
            handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(at));
            return;
        }
}

void ClearEvent(int eventId)
{
    Events().erase(eventId);
}

void TriggerEvent(int eventId, BaseEventData* eventData)
{
    auto& events = Events();
    auto found = events.find(eventId);
    if (found == events.end())
        return;
    // A copy, because a handler may change the stored list and invalidate the iteration.
    auto handlers = found->second;
    for (auto& handler : handlers)
        if (handler.Live())
            handler(eventData);
}
}
}
