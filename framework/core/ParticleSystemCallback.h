// Passes a particle system's notifications on to events that a template wires: a particle hitting
// an object, the system stopping (at most once per enabling unless told otherwise), a trigger
// volume and a scheduled update. The system on the same object reports its stop; the engine's
// particles neither collide nor run update jobs, so the other three come only from whoever calls
// their handlers.
#pragma once

#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"

namespace Marrowkit
{
class ParticleSystemCallback : public Engine::Component
{
public:
    // Set by the template.
    Engine::Event<Engine::SceneObject&> EventOnParticleCollision;
    Engine::Event<> EventOnParticleSystemStopped;
    Engine::Event<> EventOnParticleTrigger;
    Engine::Event<> EventOnParticleUpdateJobScheduled;
    bool _constrainOnStoppedTriggerOneTime = true;

    Engine::Ref<Engine::ParticleSystem> ParticleSystem() const { return _particleSystem; }
    void SetParticleSystem(Engine::Ref<Engine::ParticleSystem> system);

    void OnParticleCollision(Engine::SceneObject& other);
    void OnParticleSystemStopped();
    void OnParticleTrigger();
    void OnParticleUpdateJobScheduled();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::ListenerId _stopListener = 0;
    bool _triggered = false;
};
}
