/*
 * Fires shells in bursts and turns a beacon, both stepped by the shared UpdateManager while
 * enabled. The gun fires when its shot timer and its pause have both run out; the repeating Stop
 * starts a new pause, and the next shot shows the effect again.
 */
#include "game/combat/effects/ShipGun.h"

#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/profile/UserData.h"

namespace Korvane
{
namespace
{
void Join(IUpdatable* self)
{
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Register(self, UpdateType::Update);
}

void Leave(IUpdatable* self)
{
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Unregister(self);
}
}

void ShipGun::OnEnable()
{
    Join(this);
}

void ShipGun::OnDisable()
{
    Leave(this);
}

void ShipGun::OnStart()
{
    auto& random = Engine::Rng();
    _delay = random.Range(1.0f, 4.0f);
    // Stop recurs at one interval, drawn here once per gun, so several guns drift out of step.
    InvokeRepeating("Stop", 0, random.Range(3.0f, 5.0f), [this] { Stop(); });
}

void ShipGun::Stop()
{
    if (Fx)
        Fx->SetActive(false);
    _delay = Engine::Rng().Range(1.0f, 3.0f);
}

void ShipGun::OnUpdate()
{
    float dt = Engine::Time::DeltaTime();
    _timer -= dt;
    _delay -= dt;
    // The timer spaces shots 0.25 to 0.35 seconds apart; the delay holds fire between bursts. Both
    // must reach zero.
    if (_timer > 0 || _delay > 0)
        return;
    if (Fx && !Fx->ActiveSelf())
        Fx->SetActive(true);
    auto& random = Engine::Rng();
    _timer = random.Range(0.25f, 0.35f);
    float x = random.Range(-10.0f, 10.0f);
    float y = random.Range(0.0f, 10.0f);
    if (!Prefab)
        return;
    auto shell = Instantiate(Prefab, &Owner());
    if (!shell)
        return;
    shell->SetActive(true);
    // The callback runs half a second later, when the shell may already be gone, so it holds a Ref
    // and tests it.
    Ref<SceneObject> held = shell;
    Tweens::Move(shell->transform, {x, y, 0}, 0.5f).OnComplete([held] {
        if (!held)
            return;
        // The position is read before Destroy, because OnHit needs the landing point.
        auto at = held->transform.Position();
        Destroy(*held);
        UserData::OnHit(at);
    });
}

void WarningLight::OnEnable()
{
    Join(this);
}

void WarningLight::OnDisable()
{
    Leave(this);
}

void WarningLight::OnUpdate()
{
    auto euler = Transform().LocalEulerAngles();
    euler.y += Speed * Engine::Time::DeltaTime();
    Transform().SetLocalEulerAngles(euler);
}
}
