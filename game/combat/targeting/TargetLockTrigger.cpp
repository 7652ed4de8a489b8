/*
 * Trigger events keep a list of the enemies inside the volume, and GetClosestTarget searches it on
 * demand. Dead enemies may stay listed; the search passes over them. After the frame the volume is
 * moved to the rig it follows.
 */
#include "game/combat/targeting/TargetLockTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/combat/enemies/EnemyController.h"

#include <algorithm>

namespace Korvane
{
namespace
{
EnemyController* EnemyOf(Engine::Collider& collider)
{
    if (collider.Owner().Tag() != "Enemy")
        return nullptr;
    // The controller may sit on a parent of the collider that was touched.
    return collider.Owner().GetComponentInParent<EnemyController>().Get();
}
}

void TargetLockTrigger::OnTriggerEnter(Engine::Collider& other)
{
    auto enemy = EnemyOf(other);
    if (!enemy)
        return;
    // An enemy entering with a second collider is not listed twice.
    if (std::none_of(Target.begin(), Target.end(), [&](const Ref<EnemyController>& each) { return each == enemy; }))
        Target.emplace_back(enemy);
}

void TargetLockTrigger::OnTriggerExit(Engine::Collider& other)
{
    auto enemy = EnemyOf(other);
    if (!enemy)
        return;
    std::erase_if(Target, [&](const Ref<EnemyController>& each) { return each == enemy; });
}

SceneObject* TargetLockTrigger::GetClosestTarget() const
{
    if (!_cam)
        return nullptr;
    auto from = _cam->Transform().Position();
    EnemyController* best = nullptr;
    float bestDistance = 0;
    for (auto& each : Target)
    {
        auto enemy = each.Get();
        if (!enemy || enemy->IsDead())
            continue;
        float distance = glm::distance(from, enemy->Transform().Position());
        // Strictly nearer wins, so at equal distance the enemy listed first is kept.
        if (!best || distance < bestDistance)
        {
            best = enemy;
            bestDistance = distance;
        }
    }
    return best ? &best->Owner() : nullptr;
}

void TargetLockTrigger::AfterFrame()
{
    if (!_follow)
        return;
    auto yaw = _follow->transform.EulerAngles().y;
    // Height is forced to zero and just the yaw is taken, so a pitching rig neither lifts nor
    // tilts the box.
    Transform().SetPositionAndRotation(_follow->transform.Position() * Vector3(1, 0, 1), Space::Euler(0, yaw, 0));
}
}
