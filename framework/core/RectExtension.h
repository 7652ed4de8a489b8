// Whether two rectangles meet; touching along an edge or at a corner counts.
#pragma once

#include "engine/ui/Rect.h"

namespace Marrowkit::RectExtension
{
bool Intersects(const Engine::Rect& thisRectangle, const Engine::Rect& otherRectangle);
}
