// Feeds a model's speed over the ground to its animator's float "Velocity" each frame, so that a
// walk or swim cycle keeps pace with however the model is moved.
#pragma once

#include "game/Prelude.h"

namespace Engine
{
class Animator;
}

class VelociraptorController : public Engine::Component
{
public:
    Engine::Transform* thisTransform = nullptr;
    Engine::Ref<Engine::Animator> anim;
    Engine::Vector3 lastPos{0};

    float Speed() const { return _speed; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float _speed = 0;
};
