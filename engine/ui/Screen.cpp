/*
 * Keeps the size in a system of the current World and fetches it anew on each call, so a size
 * never carries over between worlds.
 */
#include "engine/ui/Screen.h"

#include "engine/core/World.h"

#include <algorithm>

namespace Engine::Screen
{
namespace
{
struct ScreenState : WorldSystem
{
    int width = 1080;
    int height = 1920;
};

ScreenState& State()
{
    return World::Current().System<ScreenState>();
}
}

int Width()
{
    return State().width;
}

int Height()
{
    return State().height;
}

void SetSize(int width, int height)
{
    auto& state = State();
    state.width = std::max(width, 1);
    state.height = std::max(height, 1);
}
}
