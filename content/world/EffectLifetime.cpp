#include "content/world/EffectLifetime.h"

namespace Korvane::Content
{
void EffectLifetime::OnEnable()
{
    // A delayed call dies with its host when the effect is switched off early, so an effect put away for
    // reuse is never destroyed behind its owner's back.
    Invoke("Expire", seconds, [this] { Engine::Destroy(Owner()); });
}
}
