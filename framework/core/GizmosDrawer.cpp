/*
 * Breaks each shape into straight segments and hands them to DebugLines::DrawLine. Only the ray
 * passes a duration on; the other shapes use the default of 0, so they have to be drawn again
 * every frame to stay visible. Boxes share one edge walker that takes the mapping from unit
 * corners to world points as a function.
 */
#include "framework/core/GizmosDrawer.h"

#include "framework/core/DebugLines.h"

#include <array>

namespace Marrowkit::GizmosDrawer::Detail
{
namespace
{
Engine::Color Shown(Engine::Color color)
{
    // Clear stands for "no colour given" and is drawn white, so a caller cannot draw a Clear line.
    return color == Engine::Colors::Clear ? Engine::Colors::White : color;
}

// Two axes across a direction.
std::array<Engine::Vector3, 2> Across(Engine::Vector3 direction)
{
    // The helper switches to the x axis for a direction close to vertical, because crossing two
    // parallel vectors gives zero, which cannot be normalised.
    auto helper = std::fabs(direction.y) < 0.9f ? Engine::Vector3(0, 1, 0) : Engine::Vector3(1, 0, 0);
    auto side = glm::normalize(glm::cross(direction, helper));
    return {side, glm::normalize(glm::cross(side, direction))};
}

// The twelve edges of a box whose corner points the function gives, from (0, 0, 0) to (1, 1, 1).
template <class F>
void Box(F&& corner, Engine::Color color)
{
    // Three axes times four (a, b) pairs give the twelve edges, each once. With axis 0, a = 1 and
    // b = 0 the edge runs from (0, 1, 0) to (1, 1, 0).
    for (int axis = 0; axis < 3; ++axis)
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b)
            {
                Engine::Vector3 from(0);
                // The modulo picks the two axes other than the edge's own: for axis 2 they are 0
                // and 1.
                from[(axis + 1) % 3] = static_cast<float>(a);
                from[(axis + 2) % 3] = static_cast<float>(b);
                auto to = from;
                to[axis] = 1;
                DebugLines::DrawLine(corner(from), corner(to), color);
            }
}
}

void DrawArrow(Engine::Vector3 origin, Engine::Vector3 direction, float arrowLength, float arrowHeadLength,
               Engine::Color color)
{
    float length = glm::length(direction);
    if (length <= 0)
        return;
    // Only the heading of the direction counts: (0, 0, 5) with an arrowLength of 2 puts the tip 2
    // units from the origin.
    auto tip = origin + direction / length * arrowLength;
    DebugLines::DrawLine(origin, tip, Shown(color));
    // The colour goes on unmapped, as DrawArrowEnd applies Shown itself.
    DrawArrowEnd(tip, direction, color, arrowHeadLength, 20);
}

void DrawArrowEnd(Engine::Vector3 arrowEndPosition, Engine::Vector3 direction, Engine::Color color,
                  float arrowHeadLength, float arrowHeadAngle)
{
    // Tested here as well, since this function can be called without DrawArrow.
    float length = glm::length(direction);
    if (length <= 0)
        return;
    auto back = -direction / length;
    // Two axes with a turn to either side make four strokes, which lead back from the tip and show
    // the head from different viewing angles.
    for (auto axis : Across(back))
        for (float turn : {arrowHeadAngle, -arrowHeadAngle})
        {
            auto stroke = Engine::Space::AngleAxis(turn, axis) * back;
            DebugLines::DrawLine(arrowEndPosition, arrowEndPosition + stroke * arrowHeadLength, Shown(color));
        }
}

void DrawCross(Engine::Vector3 spot, float crossSize, Engine::Color color)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        Engine::Vector3 half(0);
        // Half the size to each side, so a crossSize of 2 reaches from -1 to +1 around the spot on
        // each axis.
        half[axis] = crossSize * 0.5f;
        DebugLines::DrawLine(spot - half, spot + half, Shown(color));
    }
}

void DrawPoint(Engine::Vector3 position, float size, Engine::Color color)
{
    float r = size * 0.5f;
    // The corners of a square lying flat in the xz plane; joined to one point above and one below,
    // they form an octahedron of twelve edges.
    const std::array<Engine::Vector3, 4> ring{Engine::Vector3(r, 0, 0), Engine::Vector3(0, 0, r),
                                              Engine::Vector3(-r, 0, 0), Engine::Vector3(0, 0, -r)};
    for (std::size_t i = 0; i < ring.size(); ++i)
    {
        auto a = position + ring[i];
        // The modulo closes the ring: corner 3 joins corner 0.
        DebugLines::DrawLine(a, position + ring[(i + 1) % ring.size()], Shown(color));
        DebugLines::DrawLine(a, position + Engine::Vector3(0, r, 0), Shown(color));
        DebugLines::DrawLine(a, position - Engine::Vector3(0, r, 0), Shown(color));
    }
}

void DrawRectangle(Engine::Vector3 position, Engine::Vector2 size, Engine::Color color)
{
    // The position is a corner, not the centre, and the rectangle lies in the xy plane.
    const std::array<Engine::Vector3, 4> corners{position, position + Engine::Vector3(size.x, 0, 0),
                                                 position + Engine::Vector3(size.x, size.y, 0),
                                                 position + Engine::Vector3(0, size.y, 0)};
    for (std::size_t i = 0; i < corners.size(); ++i)
        DebugLines::DrawLine(corners[i], corners[(i + 1) % corners.size()], Shown(color));
}

void DrawRay(const Engine::Ray& ray, float length, Engine::Color color, float duration)
{
    DebugLines::DrawLine(ray.origin, ray.GetPoint(length), Shown(color), duration);
}

void DrawCube(Engine::Vector3 position, Engine::Color color, Engine::Vector3 size)
{
    // The position is the centre: at the origin a size of 2 on each axis spans -1 to 1.
    auto low = position - size * 0.5f;
    Box([&](Engine::Vector3 unit) { return low + unit * size; }, Shown(color));
}

void DrawGizmoCube(const Engine::Transform& transform, Engine::Vector3 offset, Engine::Vector3 cubeSize)
{
    auto low = offset - cubeSize * 0.5f;
    // The box is laid out in the transform's local space and each corner is transformed on its
    // own, so the edges follow its rotation and scale.
    Box([&](Engine::Vector3 unit) { return transform.TransformPoint(low + unit * cubeSize); }, Engine::Colors::White);
}
}
