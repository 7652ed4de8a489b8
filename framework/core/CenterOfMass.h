// Moves the centre of mass of the rigid body on the same object to a point in the body's own
// space, when the component is created, when the scene starts, or only when asked; then, unless
// told otherwise, the component removes itself. A 3D body wins over a 2D one on the same object.
#pragma once

#include "engine/physics/Rigidbody.h"

namespace Marrowkit
{
class CenterOfMass : public Engine::Component
{
public:
    enum class AutomaticSetModes
    {
        OnCreate = 0,
        OnStart = 1,
        ScriptOnly = 2,
    };

    // Set by the template.
    Engine::Vector3 _centerOfMassOffset{0};
    AutomaticSetModes _automaticSetMode = AutomaticSetModes::OnCreate;
    bool _autoDestroyComponentAfterSet = true;
    float gizmoPointSize = 0.1f;
    // Where the centre is in the world, as last applied, for a debug marker.
    Engine::Vector3 gizmoCenter{0};

    void SetCenterOfMass();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Ref<Engine::Rigidbody> rb;
    Engine::Ref<Engine::Rigidbody2D> rb2d;
};
}
