/*
 * Compares the rectangles' spans on x and y; a gap on either axis rules out a meeting.
 */
#include "framework/core/RectExtension.h"

namespace Marrowkit::RectExtension
{
bool Intersects(const Engine::Rect& a, const Engine::Rect& b)
{
    return a.x <= b.x + b.width && a.x + a.width >= b.x && a.y <= b.y + b.height && a.y + a.height >= b.y;
}
}
