// Turns the loaded scenes into the frame's draw list: every enabled camera, mesh renderer and particle
// system on an active object in hierarchy order, the first enabled light as the sun, and the render
// settings' fog, sky, ambient light and sea. The UI adds its batches after.
#pragma once

#include "engine/render/DrawList.h"

namespace Engine
{
// Fills the list afresh for this frame.
void BuildDrawList(DrawList& list);
}
