/*
 * Works out the normalised scroll position that centres a point or an item in the view, and
 * applies it. An item is first reduced to a point in the content's space, and the point version
 * then does the arithmetic.
 */
#include "framework/core/ScrollRectExtension.h"

#include "engine/base/Mathf.h"

#include <stdexcept>

namespace Marrowkit::ScrollRectExtension
{
namespace
{
const Engine::RectTransform& Content(const Engine::ScrollRect& scrollView)
{
    auto content = scrollView.Content();
    if (!content)
        throw Engine::NullReferenceError("the scroll view has no content");
    return *content;
}
}

Engine::Vector2 CalculateFocusedScrollPosition(const Engine::ScrollRect& scrollView, Engine::Vector2 focusPoint)
{
    auto& content = Content(scrollView);
    auto size = content.Rect().Size();
    auto scale = Engine::Vector2(content.Transform().LocalScale());
    auto viewport = content.ParentRect();
    if (!viewport)
        throw std::invalid_argument("the content of a scroll view must sit in a layout rectangle");
    auto view = viewport->Rect().Size();
    // Starting from the current position, an axis that does not scroll or whose content fits the
    // view keeps its value.
    auto position = scrollView.NormalizedPosition();
    // The size test also keeps the divisor above zero. With content 1000 wide at scale 1 and a
    // view of 200, a point at 500 gives (500 - 100) / 800 = 0.5, and one at 50 gives -0.0625,
    // clamped to 0.
    if (scrollView.Horizontal() && size.x * scale.x > view.x)
        position.x = Engine::Mathf::Clamp01((focusPoint.x * scale.x - view.x * 0.5f) / (size.x * scale.x - view.x));
    if (scrollView.Vertical() && size.y * scale.y > view.y)
        position.y = Engine::Mathf::Clamp01((focusPoint.y * scale.y - view.y * 0.5f) / (size.y * scale.y - view.y));
    return position;
}

Engine::Vector2 CalculateFocusedScrollPosition(const Engine::ScrollRect& scrollView, const Engine::RectTransform& item)
{
    auto& content = Content(scrollView);
    auto centre = item.Rect().Center();
    auto world = item.Transform().TransformPoint(Engine::Vector3(centre, 0));
    auto local = Engine::Vector2(content.Transform().InverseTransformPoint(world));
    // Moves the origin from the pivot to the content's minimum corner: with size 1000 and pivot
    // 0.5, local 0 becomes 500.
    local += content.Rect().Size() * content.Pivot();
    return CalculateFocusedScrollPosition(scrollView, local);
}

void FocusAtPoint(Engine::ScrollRect& scrollView, Engine::Vector2 focusPoint)
{
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void FocusOnItem(Engine::ScrollRect& scrollView, const Engine::RectTransform& item)
{
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}
}
