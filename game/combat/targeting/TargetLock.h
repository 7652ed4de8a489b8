// The lock-on marker of the battle screen: it sits on the screen over the current target (the
// target of the first steering torpedo in flight, else the lock volume's closest enemy), shrinks
// with the target's distance, and shows green with a distance readout while a steering torpedo
// runs, red without one. The battle screen shows it only while the homing or guided slot is chosen.
//
// Place it on an image under a rectangle that spans the whole canvas, its anchors at that
// rectangle's middle: the marker is moved by its anchored position.
#pragma once

#include "framework/core/SingletonComponent.h"
#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

#include <vector>

namespace Engine
{
class Camera;
class Image;
class Label;
}

namespace Korvane
{
class Torpedo;

class TargetLock : public SingletonComponent<TargetLock>, public IUpdatable
{
public:
    // Set by the template.
    Ref<Engine::Label> MeterLbl;
    // Steering torpedoes in flight, in order of launch; each removes itself when it ends.
    std::vector<Ref<Torpedo>> Missile;

    SceneObject* CurrentTarget() const { return _target.Get(); }
    void OnUpdate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    Ref<Engine::Camera> _cam;
    Ref<Engine::Image> _img;
    Vector3 _scale{1};
    Ref<SceneObject> _target;
};
}
