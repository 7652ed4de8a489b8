// Lets the graphics of a canvas take presses. A canvas without one (or with it disabled) is only
// looked at: its graphics neither take nor block a press. Graphics belong to their nearest canvas,
// so a nested canvas needs a ray caster of its own. A world-space canvas takes no presses: finding
// the point on it would need a camera to cast from.
#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class GraphicRaycaster : public Component
{
};
}
