#include "engine/ui/Screen.h"

#include "engine/input/Input.h"

namespace Engine::Screen
{
// One screen size for the run: the one the host feeds the input.
int Width()
{
    return Input::ScreenWidth();
}

int Height()
{
    return Input::ScreenHeight();
}

void SetSize(int width, int height)
{
    Input::FeedScreenSize(width, height);
}
}
