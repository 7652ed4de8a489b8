/*
 * Derives the missing side from the sprite's pixel proportions and writes both sides together as
 * the size delta.
 */
#include "framework/core/ImageExtension.h"

namespace Marrowkit::ImageExtension
{
void SetSizeByWidth(Engine::Image& img, float width)
{
    auto sprite = img.FindSprite();
    if (!sprite)
        return;
    // For a 200 by 100 pixel sprite, a width of 50 gives 50 * 100 / 200 = 25 of height.
    img.RectTransform().SetSizeDelta({width, width * sprite->pixelSize.y / sprite->pixelSize.x});
}

void SetSizeByHeight(Engine::Image& img, float height)
{
    auto sprite = img.FindSprite();
    if (!sprite)
        return;
    img.RectTransform().SetSizeDelta({height / (sprite->pixelSize.y / sprite->pixelSize.x), height});
}

void SetAlpha(Engine::Image& img, float alpha)
{
    auto color = img.Color();
    color.a = alpha;
    img.SetColor(color);
}
}
