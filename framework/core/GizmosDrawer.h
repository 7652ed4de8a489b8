// Debug shapes made of debug lines (DebugLines.h): arrows, crosses, points, rectangles, rays and
// wire cubes. They draw only in builds made with IS_DEBUG (the development preset has it); in
// others every call is an empty inline function. A colour left out, or given as the all-zero
// colour, draws white.
#pragma once

#include "engine/core/Transform.h"
#include "engine/physics/Bounds.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

namespace Marrowkit::GizmosDrawer
{
namespace Detail
{
void DrawArrow(Engine::Vector3 origin, Engine::Vector3 direction, float arrowLength, float arrowHeadLength,
               Engine::Color color);
void DrawArrowEnd(Engine::Vector3 arrowEndPosition, Engine::Vector3 direction, Engine::Color color,
                  float arrowHeadLength, float arrowHeadAngle);
void DrawCross(Engine::Vector3 spot, float crossSize, Engine::Color color);
void DrawPoint(Engine::Vector3 position, float size, Engine::Color color);
void DrawRectangle(Engine::Vector3 position, Engine::Vector2 size, Engine::Color color);
void DrawRay(const Engine::Ray& ray, float length, Engine::Color color, float duration);
void DrawCube(Engine::Vector3 position, Engine::Color color, Engine::Vector3 size);
void DrawGizmoCube(const Engine::Transform& transform, Engine::Vector3 offset, Engine::Vector3 cubeSize);
}

// A shaft of `arrowLength` along the direction from the origin, with a head at its tip.
inline void DrawArrow([[maybe_unused]] Engine::Vector3 origin, [[maybe_unused]] Engine::Vector3 direction,
                      [[maybe_unused]] float arrowLength = 1, [[maybe_unused]] float arrowHeadLength = 0.2f,
                      [[maybe_unused]] Engine::Color color = Engine::Colors::Clear)
{
#ifdef IS_DEBUG
    Detail::DrawArrow(origin, direction, arrowLength, arrowHeadLength, color);
#endif
}
// Only the head: four strokes back from the tip, `arrowHeadAngle` degrees off the direction.
inline void DrawArrowEnd([[maybe_unused]] Engine::Vector3 arrowEndPosition, [[maybe_unused]] Engine::Vector3 direction,
                         [[maybe_unused]] Engine::Color color, [[maybe_unused]] float arrowHeadLength = 0.25f,
                         [[maybe_unused]] float arrowHeadAngle = 40)
{
#ifdef IS_DEBUG
    Detail::DrawArrowEnd(arrowEndPosition, direction, color, arrowHeadLength, arrowHeadAngle);
#endif
}
// Three strokes along the axes through the spot, each `crossSize` long.
inline void DrawCross([[maybe_unused]] Engine::Vector3 spot, [[maybe_unused]] float crossSize = 1,
                      [[maybe_unused]] Engine::Color color = Engine::Colors::Clear)
{
#ifdef IS_DEBUG
    Detail::DrawCross(spot, crossSize, color);
#endif
}
// A small diamond `size` across.
inline void DrawPoint([[maybe_unused]] Engine::Vector3 position, [[maybe_unused]] float size = 1,
                      [[maybe_unused]] Engine::Color color = Engine::Colors::Clear)
{
#ifdef IS_DEBUG
    Detail::DrawPoint(position, size, color);
#endif
}
// An outline on the x-y plane, from its lower-left corner.
inline void DrawRectangle([[maybe_unused]] const Engine::Rect& rectangle,
                          [[maybe_unused]] Engine::Color color = Engine::Colors::Clear)
{
#ifdef IS_DEBUG
    Detail::DrawRectangle({rectangle.x, rectangle.y, 0}, rectangle.Size(), color);
#endif
}
inline void DrawRectangle([[maybe_unused]] Engine::Vector3 position, [[maybe_unused]] Engine::Vector2 size,
                          [[maybe_unused]] Engine::Color color = Engine::Colors::Clear)
{
#ifdef IS_DEBUG
    Detail::DrawRectangle(position, size, color);
#endif
}
// The first `length` of the ray, for `duration` seconds. Lines here always hide behind what
// stands before them, so `depthTest` changes nothing.
inline void DrawRay([[maybe_unused]] const Engine::Ray& ray, [[maybe_unused]] float length = 1,
                    [[maybe_unused]] Engine::Color color = Engine::Colors::Clear, [[maybe_unused]] float duration = 0,
                    [[maybe_unused]] bool depthTest = true)
{
#ifdef IS_DEBUG
    Detail::DrawRay(ray, length, color, duration);
#endif
}
// A wire box of that size around the position.
inline void DrawCube([[maybe_unused]] Engine::Vector3 position, [[maybe_unused]] Engine::Color color,
                     [[maybe_unused]] Engine::Vector3 size)
{
#ifdef IS_DEBUG
    Detail::DrawCube(position, color, size);
#endif
}
inline void DrawGizmoPoint([[maybe_unused]] Engine::Vector3 position, [[maybe_unused]] float size,
                           [[maybe_unused]] Engine::Color color)
{
#ifdef IS_DEBUG
    Detail::DrawPoint(position, size, color);
#endif
}
// A white wire box in the transform's own space, around the offset; lines have no solid form, so
// `wireOnly` changes nothing.
inline void DrawGizmoCube([[maybe_unused]] const Engine::Transform& transform, [[maybe_unused]] Engine::Vector3 offset,
                          [[maybe_unused]] Engine::Vector3 cubeSize, [[maybe_unused]] bool wireOnly)
{
#ifdef IS_DEBUG
    Detail::DrawGizmoCube(transform, offset, cubeSize);
#endif
}
// Editor handles: nothing while the game runs.
inline void DrawHandlesBounds(const Engine::Bounds&, Engine::Color) {}
inline void DrawSolidRectangle(Engine::Vector3, Engine::Vector2, Engine::Color, Engine::Color) {}
}
