// The per-frame dispatcher. Most of the game's per-frame logic does not take the engine's own
// frame callback: components implement IUpdatable, register here when enabled and unregister when
// disabled, and the dispatcher calls each once per frame. It makes itself on first use, survives
// scene loads, and refuses to come back once the application is quitting.
#pragma once

#include "game/Prelude.h"

#include <vector>

namespace Korvane
{
class IUpdatable
{
public:
    virtual ~IUpdatable() = default;
    virtual void OnUpdate() = 0;
};

enum class UpdateType
{
    Update = 0,
    LateUpdate = 1,
    FixedUpdate = 2,
};

class UpdateManager : public Component
{
public:
    // Null after quit; otherwise the dispatcher, made on first access.
    static UpdateManager* Instance();

    void Register(IUpdatable* obj, UpdateType type);
    void Unregister(IUpdatable* obj);

protected:
    void OnFrame() override { Walk(updatables); }
    void AfterFrame() override { Walk(lateUpdatables); }
    void OnPhysicsStep() override { Walk(fixedUpdatables); }
    void OnQuit() override;
    void OnDestroy() override;

private:
    struct Client
    {
        IUpdatable* updatable;
        // Set when the client is an engine object: a destroyed one is never called.
        std::weak_ptr<Lifetime> lifetime;
        bool owned;
        Component* component;
    };
    using Clients = std::vector<Client>;

    // Backwards by index. A client that leaves during a walk only empties its slot, so nobody is
    // skipped or called twice, whoever unregisters whom; one that joins is first called in the
    // next walk. Empty slots are swept once no walk runs.
    void Walk(Clients& list);
    void Sweep(Clients& list);

    Clients updatables;
    Clients lateUpdatables;
    Clients fixedUpdatables;
    int _walking = 0;
};
}
