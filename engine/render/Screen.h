// The size of the picture the game draws, in pixels: the window, or the off-screen target of the
// headless host. The host sets it before each frame; cameras read it for their aspect and for turning
// screen points into rays.
#pragma once

namespace Engine::Screen
{
int Width();
int Height();
void SetSize(int width, int height);
}
