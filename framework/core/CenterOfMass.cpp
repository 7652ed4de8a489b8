/*
 * Both lifecycle hooks lead to SetCenterOfMass, each in its own mode only; ScriptOnly matches
 * neither and waits for a caller.
 */
#include "framework/core/CenterOfMass.h"

namespace Marrowkit
{
void CenterOfMass::OnCreate()
{
    if (_automaticSetMode == AutomaticSetModes::OnCreate)
        SetCenterOfMass();
}

void CenterOfMass::OnStart()
{
    if (_automaticSetMode == AutomaticSetModes::OnStart)
        SetCenterOfMass();
}

void CenterOfMass::SetCenterOfMass()
{
    rb = GetComponent<Engine::Rigidbody>();
    // With neither body present no centre is set, but the marker and the removal below still
    // follow.
    if (!rb)
        rb2d = GetComponent<Engine::Rigidbody2D>();
    if (rb)
        rb->centerOfMass = _centerOfMassOffset;
    else if (rb2d)
        rb2d->centerOfMass = Engine::Vector2(_centerOfMassOffset);
    gizmoCenter = Transform().TransformPoint(_centerOfMassOffset);
    if (_autoDestroyComponentAfterSet)
        Engine::Destroy(*this);
}
}
