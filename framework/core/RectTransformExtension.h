// Shortcuts for layout rectangles: fill the parent (the view manager stretches each layer root over
// itself this way), size by one side and an aspect, and move one edge. An edge is measured inwards
// from the parent's matching edge, so SetRight(10) leaves a 10-unit margin on the right.
#pragma once

#include "engine/ui/RectTransform.h"

namespace Marrowkit::RectTransformExtension
{
// At the parent's origin, unscaled, anchored to the parent's corners with no offsets.
void StretchFullParent(Engine::RectTransform& rectangle);
// Size (width, width × aspect).
void SetSizeByWidth(Engine::RectTransform& rectangle, float width, float aspect);
// Size (height ÷ aspect, height).
void SetSizeByHeight(Engine::RectTransform& rectangle, float height, float aspect);
void SetLeft(Engine::RectTransform& rectangle, float left);
void SetRight(Engine::RectTransform& rectangle, float right);
void SetTop(Engine::RectTransform& rectangle, float top);
void SetBottom(Engine::RectTransform& rectangle, float bottom);
}
