/*
 * Hands out copies from the idle queue, builds new ones or recycles the oldest active one, and
 * takes them back. A copy moves between _poolQueue and _activeObjects, and dead handles are purged
 * before one is handed out or the lists are counted. A copy refers back to its pool, through which
 * it returns itself and reports its own destruction.
 */
#include "framework/core/Pool.h"

#include <algorithm>

namespace Marrowkit
{
namespace
{
bool Usable(const Engine::Ref<PooledObject>& copy)
{
    // A handle that still resolves is not enough: neither the component nor its owner may be
    // destroyed.
    auto object = copy.Get();
    return object && !object->IsDestroyed() && !object->Owner().IsDestroyed();
}
}

Pool* PooledObject::GetPool() const
{
    auto pool = _pool.Get();
    return pool && !pool->IsDestroyed() ? pool : nullptr;
}

void PooledObject::SetPool(Pool* pool)
{
    if (!_pool)
        _pool = Engine::Ref<Pool>(pool);
}

void PooledObject::ReturnToPool()
{
    // Without a live pool there is no queue to wait in, so the object is destroyed instead.
    if (auto pool = GetPool())
        pool->ReturnToPool(*this);
    else
        Engine::Destroy(Owner());
}

void PooledObject::OnDestroy()
{
    if (auto pool = _pool.Get())
        pool->HandlePooledObjectOnDestroy(*this);
    OnPooledObjectDestroyed();
}

Pool& Pool::CreatePool(bool initializeAtAwake, bool autoExpandPool, int initPoolSize, PooledTemplate objectToPool,
                       int maxPoolSize)
{
    auto object = Engine::SceneObject::Create("Pool_" + objectToPool.name);
    auto& pool = object->AddComponent<Pool>();
    pool._objectToPool = std::move(objectToPool);
    pool._autoExpandPool = autoExpandPool;
    pool._initPoolSize = initPoolSize;
    pool._maxPoolSize = maxPoolSize;
    pool._initializeAtAwake = initializeAtAwake;
    // The fields are set only after AddComponent, so an OnCreate run inside it sees the flag still
    // false and fills nothing; the fill happens here.
    if (initializeAtAwake && pool._poolQueue.empty())
        pool.InitializePool();
    return pool;
}

void Pool::OnCreate()
{
    if (_initializeAtAwake && _poolQueue.empty())
        InitializePool();
}

Engine::Ref<PooledObject> Pool::MakeCopy()
{
    auto root = Engine::Instantiate(_objectToPool.build, &Owner());
    if (!root)
        return {};
    // A template root without a PooledObject gets one, since the lists and the way back to the
    // pool work through that component.
    auto copy = root->GetComponent<PooledObject>();
    if (!copy)
        copy = Engine::Ref<PooledObject>(&root->AddComponent<PooledObject>());
    copy->SetPool(this);
    return copy;
}

// Adds _initPoolSize copies on each call, whatever the queue already holds. A copy that cannot be
// made is skipped, so fewer may be added.
void Pool::InitializePool()
{
    if (!_objectToPool)
        return;
    for (int i = 0; i < _initPoolSize; ++i)
    {
        auto copy = MakeCopy();
        if (!copy)
            continue;
        copy->Owner().SetActive(false);
        _poolQueue.push_back(copy);
    }
}

void Pool::DropDead()
{
    std::erase_if(_poolQueue, [](const auto& copy) { return !Usable(copy); });
    std::erase_if(_activeObjects, [](const auto& copy) { return !Usable(copy); });
}

Engine::Ref<PooledObject> Pool::GetPooledObject()
{
    DropDead();
    Engine::Ref<PooledObject> copy;
    if (!_poolQueue.empty())
    {
        copy = _poolQueue.front();
        _poolQueue.pop_front();
        copy->Owner().SetActive(true);
    }
    else if (_autoExpandPool && _objectToPool)
    {
        // _maxPoolSize plays no part here: it limits the idle queue on return, not the number of
        // copies out.
        copy = MakeCopy();
        if (!copy)
            return {};
        copy->Owner().SetActive(true);
    }
    else if (_activeObjects.empty())
    {
        return {};
    }
    else
    {
        // No growth: the oldest copy out is handed out again as it stands.
        copy = _activeObjects.front();
        // Taken off the front here and appended below, it becomes the newest: with A, B and C out,
        // the call gives A and leaves B, C, A.
        _activeObjects.erase(_activeObjects.begin());
    }
    _activeObjects.push_back(copy);
    return copy;
}

void Pool::ReturnToPool(PooledObject& copy)
{
    if (copy.GetPool() != this)
        return;
    Engine::Ref<PooledObject> handle(&copy);
    // Done before the checks below, so the copy leaves the active list even if it is then
    // destroyed or found already queued.
    std::erase(_activeObjects, handle);
    DropDead();
    if (!Usable(handle) || std::find(_poolQueue.begin(), _poolQueue.end(), handle) != _poolQueue.end())
        return;
    // With growth on and a cap of 3, a copy returned to 3 idle ones is destroyed. A cap of zero or
    // less, such as CreatePool's default of -1, means no limit.
    if (_autoExpandPool && _maxPoolSize > 0 && static_cast<int>(_poolQueue.size()) >= _maxPoolSize)
    {
        Engine::Destroy(copy.Owner());
        return;
    }
    copy.Owner().SetActive(false);
    copy.Owner().SetParent(&Owner());
    _poolQueue.push_back(handle);
}

void Pool::ReturnAllToPool()
{
    // ReturnToPool erases from _activeObjects, so the loop walks a copy of the list.
    auto snapshot = _activeObjects;
    for (auto& copy : snapshot)
        if (auto object = copy.Get())
            ReturnToPool(*object);
}

void Pool::HandlePooledObjectOnDestroy(PooledObject& copy)
{
    Engine::Ref<PooledObject> handle(&copy);
    std::erase(_activeObjects, handle);
    std::erase(_poolQueue, handle);
}

int Pool::IdleCount()
{
    DropDead();
    return static_cast<int>(_poolQueue.size());
}

int Pool::ActiveCount()
{
    DropDead();
    return static_cast<int>(_activeObjects.size());
}
}
