/*
 * Keeps three lists of clients and calls OnUpdate on the members of one list from each engine
 * callback: frame, after frame and physics step. Register appends to the list its type picks,
 * Unregister empties an object's slots, and Walk calls what remains and then sweeps. The
 * dispatcher itself is held in a per-world system, which Instance fills on first use and OnQuit
 * closes for the rest of that world.
 */
#include "game/profile/UpdateManager.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Korvane
{
namespace
{
// Per run: a new run finds neither a quit nor an old dispatcher.
struct DispatcherState : WorldSystem
{
    bool isQuitting = false;
    Ref<UpdateManager> instance;
};

DispatcherState& State()
{
    return World::Current().System<DispatcherState>();
}
}

UpdateManager* UpdateManager::Instance()
{
    if (!World::Exists())
        return nullptr;
    auto& state = State();
    if (state.isQuitting)
        return nullptr;
    if (!state.instance)
    {
        auto host = SceneObject::Create("[UpdateManager]");
        state.instance = Ref<UpdateManager>(&host->AddComponent<UpdateManager>());
        SceneManager::DontDestroyOnLoad(*host);
    }
    return state.instance.Get();
}

void UpdateManager::Register(IUpdatable* obj, UpdateType type)
{
    if (!obj)
        return;
    Clients* list = nullptr;
    switch (type)
    {
    case UpdateType::Update:
        list = &updatables;
        break;
    case UpdateType::LateUpdate:
        list = &lateUpdatables;
        break;
    case UpdateType::FixedUpdate:
        list = &fixedUpdatables;
        break;
    default:
        return;
    }
    // An object may sit in several lists but only once in each, which is what lets Unregister stop
    // at the first match in a list.
    for (auto& client : *list)
        if (client.updatable == obj)
            return;
    Client client{obj, {}, false, dynamic_cast<Component*>(obj)};
    // Only an engine object has a token that tells Walk it died. Any other client must unregister
    // before it is deleted, as the list keeps a raw pointer.
    if (auto object = dynamic_cast<Object*>(obj))
    {
        client.lifetime = object->LifetimeToken();
        client.owned = true;
    }
    list->push_back(std::move(client));
}

void UpdateManager::Unregister(IUpdatable* obj)
{
    if (!obj)
        return;
    for (auto list : {&updatables, &lateUpdatables, &fixedUpdatables})
        for (auto& client : *list)
            if (client.updatable == obj)
            {
                client.updatable = nullptr;
                break;
            }
    // During a walk the erase has to wait, since it would shift the slots under Walk's index.
    if (_walking == 0)
        for (auto list : {&updatables, &lateUpdatables, &fixedUpdatables})
            Sweep(*list);
}

void UpdateManager::Walk(Clients& list)
{
    ++_walking;
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
    {
        auto& client = list[i];
        if (!client.updatable)
            continue;
        if (client.owned)
        {
            auto life = client.lifetime.lock();
            if (!life || !life->alive || (client.component && client.component->IsDestroyed()))
            {
                client.updatable = nullptr;
                continue;
            }
        }
        // Copied out because OnUpdate may register a client and grow the vector, which leaves the
        // reference dangling.
        auto updatable = client.updatable;
        try
        {
            updatable->OnUpdate();
        }
        catch (const std::exception& error)
        {
            Log::Error("{}.OnUpdate: {}", TypeName(typeid(*updatable)), error.what());
        }
    }
    --_walking;
    if (_walking == 0)
        Sweep(list);
}

void UpdateManager::Sweep(Clients& list)
{
    std::erase_if(list, [](const Client& client) { return client.updatable == nullptr; });
}

void UpdateManager::OnQuit()
{
    State().isQuitting = true;
}

void UpdateManager::OnDestroy()
{
    auto& state = State();
    // Only the current dispatcher drops the shared reference; a leftover one must not reset its
    // successor.
    if (state.instance.Get() == this)
    {
        updatables.clear();
        lateUpdatables.clear();
        fixedUpdatables.clear();
        state.instance.Reset();
    }
}
}
