#include "game/combat/effects/VelocityFeed.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void VelociraptorController::OnStart()
{
    thisTransform = &Transform();
    anim = GetComponent<Engine::Animator>();
    lastPos = Transform().Position();
}

void VelociraptorController::OnFrame()
{
    float dt = Engine::Time::DeltaTime();
    // A frame of no time (the game paused) is no step: the last speed stands, and no division by
    // zero reaches the animator.
    if (dt <= 0)
        return;
    auto position = Transform().Position();
    _speed = glm::distance(position, lastPos) / dt;
    if (anim)
        anim->SetFloat("Velocity", _speed);
    Engine::Log::Info("Velocity {}", _speed);
    lastPos = position;
}
