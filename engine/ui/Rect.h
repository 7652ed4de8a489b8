// An axis-aligned rectangle: a corner with the smallest coordinates and a size. Layout rectangles
// use it in their own units, the draw list and the test driver in pixels.
#pragma once

#include "engine/core/Space.h"

#include <algorithm>
#include <iterator>

namespace Engine
{
struct Rect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    // The smallest rectangle around some points (of two or three dimensions; z is left out).
    template <class Points>
    static Rect Enclosing(const Points& points)
    {
        auto first = *std::begin(points);
        Vector2 low{first.x, first.y}, high = low;
        for (auto& point : points)
        {
            low = glm::min(low, Vector2(point.x, point.y));
            high = glm::max(high, Vector2(point.x, point.y));
        }
        return MinMax(low, high);
    }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges count as inside, so that a press on the border of a button still lands.
    bool Contains(Vector2 point) const
    {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    bool Overlaps(const Rect& other) const
    {
        return other.x < x + width && other.x + other.width > x && other.y < y + height && other.y + other.height > y;
    }
    // The common part; empty (zero size) where the two do not meet.
    Rect Intersect(const Rect& other) const
    {
        Vector2 low = glm::max(Min(), other.Min());
        Vector2 high = glm::max(low, glm::min(Max(), other.Max()));
        return MinMax(low, high);
    }
    bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Rect&) const = default;
};
}
