// The lock volume of the torpedo stage: a long trigger box ahead of the camera that lists the
// enemies inside it and names the closest living one, which each shot takes as its target.
#pragma once

#include "framework/core/SingletonComponent.h"
#include "game/Prelude.h"

#include <vector>

namespace Engine
{
class Camera;
}

namespace Korvane
{
class EnemyController;

class TargetLockTrigger : public SingletonComponent<TargetLockTrigger>
{
public:
    std::vector<Ref<EnemyController>> Target;
    // Set by the scene: distances are measured from it.
    Ref<Engine::Camera> _cam;
    // The rig whose heading the volume follows without being its child, so it stays on while a
    // guided torpedo holds the view.
    Ref<SceneObject> _follow;

    // The chosen enemy's object, or null.
    SceneObject* GetClosestTarget() const;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

protected:
    void AfterFrame() override;
};
}
