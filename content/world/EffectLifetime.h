// Takes a one-off effect (an explosion, a splash) out of the scene once it has played, so that a stage of
// many hits does not fill up with spent emitters. Remove the component to keep an effect for reuse.
#pragma once

#include "engine/core/Component.h"

namespace Korvane::Content
{
class EffectLifetime : public Engine::Component
{
public:
    // Set by the template: seconds from the effect's start until its object is destroyed.
    float seconds = 3.0f;

protected:
    void OnEnable() override;
};
}
