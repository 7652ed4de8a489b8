// Scrolling a list so that a point or an item of its content sits in the middle of its window (the
// stage map centres the current stage this way). Positions are the scroll view's normalised ones:
// 0 at the content's left or bottom end, 1 at its right or top end. An axis that does not scroll,
// or whose content fits its window, keeps the position it has.
#pragma once

#include "engine/ui/ScrollRect.h"

namespace Marrowkit::ScrollRectExtension
{
// `focusPoint` is in the content's own units, measured from its lower-left corner.
Engine::Vector2 CalculateFocusedScrollPosition(const Engine::ScrollRect& scrollView, Engine::Vector2 focusPoint);
// The item is a rectangle inside the content; the result centres it.
Engine::Vector2 CalculateFocusedScrollPosition(const Engine::ScrollRect& scrollView, const Engine::RectTransform& item);
void FocusAtPoint(Engine::ScrollRect& scrollView, Engine::Vector2 focusPoint);
void FocusOnItem(Engine::ScrollRect& scrollView, const Engine::RectTransform& item);
}
