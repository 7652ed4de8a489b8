/*
 * Appends rectangles as quads corner by corner and ties a graphic to the components it works with:
 * the rectangle on its own object and the nearest canvas found upwards.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"

namespace Engine
{
void UiMesh::AddRect(const Rect& rect, Vector2 uvMin, Vector2 uvMax, Engine::Color color)
{
    Vector2 min = rect.Min();
    Vector2 max = rect.Max();
    quads.push_back(
        {{Vector2(min.x, min.y), Vector2(max.x, min.y), Vector2(max.x, max.y), Vector2(min.x, max.y)},
         {Vector2(uvMin.x, uvMin.y), Vector2(uvMax.x, uvMin.y), Vector2(uvMax.x, uvMax.y), Vector2(uvMin.x, uvMax.y)},
         color});
}

RectTransform& Graphic::RectTransform() const
{
    return *GetComponent<Engine::RectTransform>();
}

Canvas* Graphic::Canvas() const
{
    return Owner().GetComponentInParent<Engine::Canvas>().Get();
}

void Graphic::OnCreate()
{
    // Added here when missing, because RectTransform() dereferences the component without a check.
    if (!GetComponent<Engine::RectTransform>())
        Owner().AddComponent<Engine::RectTransform>();
}
}
