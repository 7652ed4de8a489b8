// Lines drawn into the scene for development: rays, arrows and outlines that show where something
// aims or what it covers. A line lasts its duration in game seconds, or just the frame it was
// drawn in for a duration of 0, and shows as a thin bar of its colour in every camera that sees
// the Default layer. It is drawn over by what stands in front of it: there is no line that shows
// through the world.
#pragma once

#include "engine/core/Space.h"
#include "engine/ui/Color.h"

#include <vector>

namespace Marrowkit::DebugLines
{
// The bar's thickness in world units.
inline constexpr float Width = 0.04f;

struct Line
{
    Engine::Vector3 start{0};
    Engine::Vector3 end{0};
    Engine::Color color{1};
    // Game time after which it is gone.
    double until = 0;
};

void DrawLine(Engine::Vector3 start, Engine::Vector3 end, Engine::Color color = Engine::Colors::White,
              float duration = 0);
// The lines that this frame shows.
std::vector<Line> Lines();
}
