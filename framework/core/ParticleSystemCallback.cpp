/*
 * Keeps one stop subscription on the current particle system and relays that stop, along with
 * three directly called handlers, to public events. Creation binds the system found on the same
 * object, and a later SetParticleSystem moves the subscription.
 */
#include "framework/core/ParticleSystemCallback.h"

namespace Marrowkit
{
void ParticleSystemCallback::OnCreate()
{
    SetParticleSystem(GetComponent<Engine::ParticleSystem>());
}

void ParticleSystemCallback::OnEnable()
{
    _triggered = false;
}

void ParticleSystemCallback::SetParticleSystem(Engine::Ref<Engine::ParticleSystem> system)
{
    // The old subscription goes first; otherwise a replaced system would still report its stop
    // here.
    if (auto previous = _particleSystem.Get())
        previous->OnStopped.Unsubscribe(_stopListener);
    _particleSystem = std::move(system);
    if (auto current = _particleSystem.Get())
        _stopListener = current->OnStopped.Subscribe(this, [this] { OnParticleSystemStopped(); });
}

void ParticleSystemCallback::OnParticleCollision(Engine::SceneObject& other)
{
    EventOnParticleCollision(other);
}

void ParticleSystemCallback::OnParticleSystemStopped()
{
    if (_constrainOnStoppedTriggerOneTime && _triggered)
        return;
    // Set before the event runs, so a stop that a listener causes is already held back.
    _triggered = true;
    EventOnParticleSystemStopped();
}

void ParticleSystemCallback::OnParticleTrigger()
{
    EventOnParticleTrigger();
}

void ParticleSystemCallback::OnParticleUpdateJobScheduled()
{
    EventOnParticleUpdateJobScheduled();
}
}
