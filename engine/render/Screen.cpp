#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine::Screen
{
namespace
{
// A phone held upright until the host says otherwise.
int width = 1080;
int height = 1920;
}

int Width()
{
    return width;
}

int Height()
{
    return height;
}

void SetSize(int newWidth, int newHeight)
{
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
}
}
