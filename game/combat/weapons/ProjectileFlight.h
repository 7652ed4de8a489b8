// The flight shared by the pooled weapons (machine gun, missile launcher, torpedo launcher): the
// projectiles live in a slot pool and are never destroyed; each physics step every projectile in
// flight ages, and one that is not past its life span tests the stretch it will cover in this step
// with one ray against the enemy layers before it moves. A ray that meets a collider whose body
// (or a parent of it) carries a HealthComponent is an impact.
#pragma once

#include "engine/physics/Physics.h"
#include "framework/core/GenericPool.h"
#include "game/Prelude.h"
#include "game/combat/enemies/HealthComponent.h"
#include "game/combat/stage/GameManager.h"

#include <functional>
#include <optional>

namespace Korvane
{
template <class T>
class ProjectileFlight
{
public:
    using Item = Ref<T>;

    // What a projectile's ray found: the target's health and where the ray met it.
    struct Impact
    {
        Ref<HealthComponent> health;
        Engine::RaycastHit hit;
    };

    // Made from the projectile's template in the battle scene, shown while in flight.
    ProjectileFlight(int initSize, int step, Template prefab)
        : _prefab(std::move(prefab)),
          _pool(
              initSize, step,
              [this] {
                  auto made = GameManager::Spawn(_prefab, Vector3(0), Quaternion(1, 0, 0, 0));
                  auto item = made ? made->GetComponent<T>() : Item();
                  if (!item && made)
                      item = Item(&made->AddComponent<T>());
                  return item;
              },
              [](const Item& item) {
                  if (item)
                      item->Owner().SetActive(true);
              },
              [](const Item& item) {
                  if (item)
                      item->Owner().SetActive(false);
              })
    {
    }
    ProjectileFlight(const ProjectileFlight&) = delete;
    ProjectileFlight& operator=(const ProjectileFlight&) = delete;

    GenericPool<T>& Pool() { return _pool; }
    const GenericPool<T>& Pool() const { return _pool; }

    // A projectile out of the pool, placed and set to fly.
    Item Launch(const Vector3& position, const Quaternion& rotation)
    {
        auto item = _pool.Grab();
        if (!item)
            return item;
        item->Transform().SetPosition(position);
        item->Transform().SetRotation(rotation);
        item->liveDuration = 0;
        item->isTag = true;
        item->isImpact = false;
        return item;
    }

    void Release(const Item& item) { _pool.Release(item); }

    // The target within `distance` ahead of the projectile, if any.
    static std::optional<Impact> Probe(const T& projectile, float distance, int layerMask)
    {
        Engine::RaycastHit hit;
        auto& transform = projectile.Transform();
        if (!Engine::Physics::Raycast(transform.Position(), transform.Forward(), distance, layerMask, hit))
            return std::nullopt;
        auto body = hit.rigidbody();
        if (!body)
            return std::nullopt;
        auto health = body->GetComponentInParent<HealthComponent>();
        if (!health)
            return std::nullopt;
        return Impact{health, hit};
    }

    // One physics step for every projectile in flight, in slot order. `onFinished` runs for each
    // projectile that is given back (expired or hit), after it is back in the pool. A projectile
    // whose impact is not handled elsewhere deals its damage to the target's health. `onMoved` sees
    // each projectile that flew on, after its move.
    void Step(float dt, float speed, float lifeSpan, int layerMask, const std::function<void()>& onFinished,
              const std::function<void(T&, const Impact&)>& onImpact = {}, const std::function<void(T&)>& onMoved = {})
    {
        for (auto& item : _pool)
        {
            auto projectile = item.Get();
            if (!projectile)
                continue;
            projectile->liveDuration += dt;
            if (projectile->liveDuration > lifeSpan)
            {
                Finish(item, onFinished);
                continue;
            }
            std::optional<Impact> impact;
            if (projectile->isTag)
            {
                impact = Probe(*projectile, speed * dt, layerMask);
                if (impact)
                    projectile->isImpact = true;
            }
            if (projectile->isImpact)
            {
                if (impact)
                {
                    if (onImpact)
                        onImpact(*projectile, *impact);
                    else
                        impact->health->TakeDamage(projectile->damage, false);
                }
                Finish(item, onFinished);
                continue;
            }
            projectile->Transform().Translate(projectile->Transform().Forward() * (speed * dt));
            if (onMoved)
                onMoved(*projectile);
        }
    }

private:
    void Finish(Item item, const std::function<void()>& onFinished)
    {
        _pool.Release(item);
        if (onFinished)
            onFinished();
    }

    Template _prefab;
    GenericPool<T> _pool;
};
}
