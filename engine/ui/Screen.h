// The size of the screen in pixels, as the host reports it. The interface scales its canvases to
// it, and pointer positions are pixels from its bottom-left corner. It belongs to the run: a new run
// starts again at the reference size of a portrait phone.
#pragma once

namespace Engine::Screen
{
int Width();
int Height();
// Sizes below one pixel are taken as one, so a minimised window cannot divide by zero.
void SetSize(int width, int height);
}
