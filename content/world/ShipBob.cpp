#include "content/world/ShipBob.h"

#include <cmath>
#include <numbers>

#include "engine/base/Random.h"
#include "engine/core/Time.h"

namespace Korvane::Content
{
void ShipBob::OnCreate()
{
    _rest = Transform().LocalPosition();
    // Cosmetic, so the gameplay sequence never depends on how many ships bob.
    _phase = Engine::CosmeticRng().Range(0.0f, 2.0f * std::numbers::pi_v<float>);
}

void ShipBob::OnFrame()
{
    float t = Engine::Time::TimeSinceStart() * 2.0f * std::numbers::pi_v<float> / std::max(period, 0.1f) + _phase;
    // Pitch, roll and heave on periods that never line up, so the motion does not read as a loop.
    float pitch = pitchDegrees * std::sin(t * 0.83f + 1.3f);
    float roll = rollDegrees * std::sin(t);
    float rise = heave * std::sin(t * 1.21f + 0.4f);
    Transform().SetLocalPosition(_rest + glm::vec3(0.0f, rise, 0.0f));
    Transform().SetLocalEulerAngles({pitch, 0.0f, roll});
}
}
