// A pool of scene-object copies of one template: idle copies wait inactive under the pool in a
// queue, handed-out copies are listed oldest first. It can grow on demand, cap the idle copies
// it keeps, or, when it may not grow, hand out its oldest copy again.
//
// A copy that is destroyed while idle is dropped from the queue and never handed out, and a copy
// returned a second time is not queued twice.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

#include <deque>
#include <string>
#include <vector>

namespace Marrowkit
{
class Pool;

// Marks a copy that a Pool made; the first pool that claims it keeps it.
class PooledObject : public Engine::Component
{
public:
    Pool* GetPool() const;
    void SetPool(Pool* pool);
    void ReturnToPool();

protected:
    void OnDestroy() override;
    virtual void OnPooledObjectDestroyed() {}

private:
    Engine::Ref<Pool> _pool;
};

// What a pool copies: a template whose root carries a PooledObject, and the name it goes by.
struct PooledTemplate
{
    std::string name;
    Engine::Template build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

class Pool : public Engine::Component
{
public:
    static Pool& CreatePool(bool initializeAtAwake, bool autoExpandPool, int initPoolSize, PooledTemplate objectToPool,
                            int maxPoolSize = -1);

    void InitializePool();
    // A copy, active and listed; null when none can be had.
    Engine::Ref<PooledObject> GetPooledObject();
    void ReturnToPool(PooledObject& copy);
    void ReturnAllToPool();
    void HandlePooledObjectOnDestroy(PooledObject& copy);

    const PooledTemplate& ObjectToPool() const { return _objectToPool; }
    void SetObjectToPool(PooledTemplate objectToPool) { _objectToPool = std::move(objectToPool); }

    int IdleCount();
    int ActiveCount();

    bool _initializeAtAwake = false;
    bool _autoExpandPool = true;
    int _maxPoolSize = 0;
    int _initPoolSize = 5;

protected:
    void OnCreate() override;

private:
    Engine::Ref<PooledObject> MakeCopy();
    void DropDead();

    PooledTemplate _objectToPool;
    std::deque<Engine::Ref<PooledObject>> _poolQueue;
    std::vector<Engine::Ref<PooledObject>> _activeObjects;
};
}
