// A ship riding the swell: its hull pitches, rolls and heaves a little, each ship on a phase of its own,
// so that a line of ships never nods in step. It moves only the object it sits on (the hull model), so the
// path the ship follows and the wreck that may play on the ship itself are left alone.
#pragma once

#include "engine/core/Component.h"

namespace Korvane::Content
{
class ShipBob : public Engine::Component
{
public:
    // Set by the template. Degrees, units and seconds; small ships ride livelier than big ones.
    float pitchDegrees = 0.5f;
    float rollDegrees = 1.0f;
    float heave = 0.12f;
    float period = 6.0f;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    glm::vec3 _rest{0.0f};
    float _phase = 0.0f;
};
}
