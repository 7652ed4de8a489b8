/*
 * Sets a layout rectangle's anchors, offsets and size. The edge setters replace one component of
 * an offset pair and read the other back, so edges can be set in any order.
 */
#include "framework/core/RectTransformExtension.h"

namespace Marrowkit::RectTransformExtension
{
void StretchFullParent(Engine::RectTransform& rectangle)
{
    auto& transform = rectangle.Transform();
    transform.SetLocalPosition(Engine::Vector3(0));
    transform.SetLocalScale(Engine::Vector3(1));
    rectangle.SetAnchorMin({0, 0});
    rectangle.SetAnchorMax({1, 1});
    rectangle.SetOffsetMin({0, 0});
    rectangle.SetOffsetMax({0, 0});
}

void SetSizeByWidth(Engine::RectTransform& rectangle, float width, float aspect)
{
    // The aspect is height over width: width 200 with aspect 0.5 gives height 100.
    rectangle.SetSizeDelta({width, width * aspect});
}

void SetSizeByHeight(Engine::RectTransform& rectangle, float height, float aspect)
{
    // The same ratio divides here, so it must not be zero.
    rectangle.SetSizeDelta({height / aspect, height});
}

void SetLeft(Engine::RectTransform& rectangle, float left)
{
    rectangle.SetOffsetMin({left, rectangle.OffsetMin().y});
}

void SetRight(Engine::RectTransform& rectangle, float right)
{
    // The maximum offset grows to the right, so an inward margin of 10 is stored as -10.
    rectangle.SetOffsetMax({-right, rectangle.OffsetMax().y});
}

void SetTop(Engine::RectTransform& rectangle, float top)
{
    rectangle.SetOffsetMax({rectangle.OffsetMax().x, -top});
}

void SetBottom(Engine::RectTransform& rectangle, float bottom)
{
    rectangle.SetOffsetMin({rectangle.OffsetMin().x, bottom});
}
}
