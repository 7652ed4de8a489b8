// The player's five torpedoes as the water shows them: a short body running just awash, with a white bubbly
// trail ("Trail") left on the water behind it, so a player can see where each one runs. The normal one is
// steel grey, the homing one has a red nose, the guided one is yellow with a small fin that cuts the
// surface. The triple and spread kinds carry several warheads ("Warhead1", ...; each a "Body" and a
// "Trail"): three abreast, five fanned out. A torpedo's root is made at the running depth (y = -0.5); its
// body rides up to the surface from there.
#pragma once

#include "engine/core/SceneObject.h"

namespace Korvane::Content
{
enum class TorpedoLook
{
    Normal,
    Triple,
    Spread,
    Homing,
    Guided,
};

// The depth at which a torpedo is made, and how far apart the warheads of the triple kind run.
inline constexpr float TorpedoDepth = -0.5f;
inline constexpr float TripleSpacing = 3.0f;
// The fan of the spread kind: five warheads this many degrees apart.
inline constexpr float SpreadStepDegrees = 9.0f;

// "Torpedo", "TripleTorpedo", "SpreadTorpedo", "HomingTorpedo", "GuidedTorpedo".
Engine::Ref<Engine::SceneObject> BuildTorpedo(TorpedoLook look);
Engine::Ref<Engine::SceneObject> BuildNormalTorpedo();
Engine::Ref<Engine::SceneObject> BuildTripleTorpedo();
Engine::Ref<Engine::SceneObject> BuildSpreadTorpedo();
Engine::Ref<Engine::SceneObject> BuildHomingTorpedo();
Engine::Ref<Engine::SceneObject> BuildGuidedTorpedo();
}
