// Sizing an interface picture by one side so that its sprite keeps its shape, and changing only its
// alpha. Without a sprite the sizes change nothing.
#pragma once

#include "engine/ui/Image.h"

namespace Marrowkit::ImageExtension
{
void SetSizeByWidth(Engine::Image& img, float width);
void SetSizeByHeight(Engine::Image& img, float height);
void SetAlpha(Engine::Image& img, float alpha);
}
