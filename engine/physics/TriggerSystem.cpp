/*
 * Keeps the registered colliders, places them at each physics step and passes the contact changes
 * on to the components on both sides. Register and Unregister keep the collider list and the list
 * of last places in step, index for index. Contacts travel as serials rather than pointers, and
 * Tell looks them up again before each call, because a handler may make colliders leave while
 * changes are still being delivered.
 */
#include "engine/physics/TriggerSystem.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>

namespace Engine
{
namespace
{
void Send(Component& component, Collider& other, bool entered)
{
    if (entered)
        component.OnTriggerEnter(other);
    else
        component.OnTriggerExit(other);
}

void Send(Component& component, Collider2D& other, bool entered)
{
    if (entered)
        component.OnTriggerEnter2D(other);
    else
        component.OnTriggerExit2D(other);
}

const char* CallName(const Collider&, bool entered)
{
    return entered ? "OnTriggerEnter" : "OnTriggerExit";
}

const char* CallName(const Collider2D&, bool entered)
{
    return entered ? "OnTriggerEnter2D" : "OnTriggerExit2D";
}
}

template <class C>
TriggerSystem<C>::~TriggerSystem()
{
    // The colliders may outlive the system, so their pointers back to it are cleared.
    for (auto collider : _colliders)
        collider->_system = nullptr;
}

template <class C>
void TriggerSystem<C>::Register(C& collider)
{
    if (collider._system == this)
        return;
    collider._system = this;
    // Each joining takes a fresh serial, even for a collider that was here before, so contacts and
    // pending changes from its earlier stay can't be mistaken for new ones. Appending with a
    // growing serial also keeps the list sorted for Find.
    collider._serial = _nextSerial++;
    _colliders.push_back(&collider);
    _placed.emplace_back();
}

template <class C>
void TriggerSystem<C>::Unregister(C& collider)
{
    if (collider._system != this)
        return;
    collider._system = nullptr;
    _contacts.Forget(collider._serial);
    auto found = std::find(_colliders.begin(), _colliders.end(), &collider);
    if (found == _colliders.end())
        return;
    // The index comes from `found`, so this must precede the erase below, which invalidates that
    // iterator.
    _placed.erase(_placed.begin() + (found - _colliders.begin()));
    _colliders.erase(found);
}

template <class C>
C* TriggerSystem<C>::Find(std::uint64_t serial) const
{
    // Serials grow in the order of joining, as the list does.
    auto found = std::lower_bound(_colliders.begin(), _colliders.end(), serial,
                                  [](const C* collider, std::uint64_t wanted) { return collider->_serial < wanted; });
    return found != _colliders.end() && (*found)->_serial == serial ? *found : nullptr;
}

template <class C>
void TriggerSystem<C>::OnPhysicsStep()
{
    _bodies.clear();
    for (std::size_t i = 0; i < _colliders.size(); ++i)
    {
        auto collider = _colliders[i];
        auto& placed = _placed[i];
        TriggerBody body;
        body.serial = collider->_serial;
        try
        {
            // A 2D collider asks the UI where it is.
            body.shape = collider->WorldShape();
        }
        catch (const std::exception& error)
        {
            Log::Error("{} on '{}' could not be placed: {}", TypeName(typeid(*collider)), collider->Name(),
                       error.what());
            // A collider that could not be placed sits this step out, so its contacts end. Its
            // last center stays as it was, and the next successful placing measures motion from
            // there.
            continue;
        }
        // At its first placing a body has no earlier center, so it counts as still instead of
        // sweeping in from the origin.
        body.motion = placed.placed ? body.shape.center - placed.lastCenter : Vector3(0);
        body.isTrigger = collider->isTrigger;
        body.object = &collider->Owner();
        placed.lastCenter = body.shape.center;
        placed.placed = true;
        _bodies.push_back(body);
    }
    for (auto& change : _contacts.Step(_bodies))
    {
        Tell(change.pair.first, change.pair.second, change.entered);
        Tell(change.pair.second, change.pair.first, change.entered);
    }
}

// Every live component of the collider's object hears of the other, as long as both still take
// part: a handler that switches either off ends the telling.
template <class C>
void TriggerSystem<C>::Tell(std::uint64_t selfSerial, std::uint64_t otherSerial, bool entered)
{
    auto self = Find(selfSerial);
    auto other = Find(otherSerial);
    if (!self || !other)
        return;
    // Handlers may add or remove components, so the loop runs over its own list of references and
    // asks each one whether its component is still live.
    std::vector<Ref<Component>> components;
    for (auto& component : self->Owner().Components())
        components.emplace_back(component.get());
    for (auto& component : components)
    {
        // A collider switched off and on again has a new serial, so the old one no longer finds it
        // and the telling stops here too.
        if (Find(selfSerial) != self || Find(otherSerial) != other)
            return;
        auto live = component.Get();
        if (!live || !live->IsActiveAndEnabled())
            continue;
        try
        {
            Send(*live, *other, entered);
        }
        catch (const std::exception& error)
        {
            Log::Error("{}.{} on '{}': {}", TypeName(typeid(*live)), CallName(*other, entered), live->Name(),
                       error.what());
        }
    }
}

// The member bodies live in this source file, so a further kind of collider needs its own
// instantiation here.
template class TriggerSystem<Collider>;
template class TriggerSystem<Collider2D>;
}
