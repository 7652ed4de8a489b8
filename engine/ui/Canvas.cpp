/*
 * Works out which canvas is the root of a tree, and from its mode and reference resolution the
 * scale and size of the screen canvas. Nested canvases take mode and scale from that root.
 * PlaceRoot writes the result into the root's rectangle and transform.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace Engine
{
RenderMode Canvas::RenderMode() const
{
    return IsRootCanvas() ? _renderMode : RootCanvas()._renderMode;
}

// At least one unit each way, so ScaleFor never divides by zero.
void Canvas::SetReferenceResolution(Vector2 size)
{
    _referenceResolution = glm::max(size, Vector2(1));
}

bool Canvas::IsRootCanvas() const
{
    auto parent = Owner().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

// Climbs past the first canvas it meets, so the topmost one wins.
Canvas& Canvas::RootCanvas()
{
    Canvas* root = this;
    for (auto object = Owner().Parent(); object; object = object->Parent())
        if (auto canvas = object->GetComponent<Canvas>())
            root = canvas.Get();
    return *root;
}

const Canvas& Canvas::RootCanvas() const
{
    return const_cast<Canvas*>(this)->RootCanvas();
}

namespace
{
Vector2 ScreenSize()
{
    auto& input = InputSystem::Current();
    return Vector2(input.ScreenWidth(), input.ScreenHeight());
}
}

// The smaller ratio lets the whole reference fit. A 1536 x 2048 screen against 1080 x 1920 gives
// 1.42 and 1.07, so the scale is 1.07 and the canvas 1440 x 1920 units.
float Canvas::ScaleFor(Vector2 screen) const
{
    auto& root = RootCanvas();
    if (root._renderMode == Engine::RenderMode::WorldSpace)
        return 1;
    Vector2 fit = screen / root._referenceResolution;
    return std::min(fit.x, fit.y);
}

float Canvas::ScaleFactor() const
{
    return ScaleFor(ScreenSize());
}

Vector2 Canvas::CanvasSize() const
{
    if (IsRootCanvas() && _renderMode != Engine::RenderMode::WorldSpace)
    {
        Vector2 screen = ScreenSize();
        return screen / ScaleFor(screen);
    }
    auto rect = GetComponent<RectTransform>();
    return rect ? rect->Rect().Size() : Vector2(0);
}

void Canvas::ForceUpdateCanvases()
{
    CanvasSystem::Current().UpdateLayout();
}

void Canvas::OnCreate()
{
    // Layout and presses run once there is something to lay out and press.
    CanvasSystem::Current();
    EventSystem::Current();
    if (!GetComponent<RectTransform>())
        Owner().AddComponent<RectTransform>();
}

// Size is in units and position in pixels: the local scale turns the one into the other. Values
// set by hand on these fields are overwritten.
Vector2 Canvas::PlaceRoot(const RectTransform& placed) const
{
    auto& rect = const_cast<RectTransform&>(placed);
    Vector2 screen = ScreenSize();
    float scale = ScaleFor(screen);
    Vector2 centre = screen * 0.5f;
    rect._anchorMin = rect._anchorMax = Vector2(0);
    rect._pivot = Vector2(0.5f);
    rect._sizeDelta = screen / scale;
    rect._anchoredPosition = rect._placed = centre;
    rect._reference = Vector2(0);
    auto& transform = rect.Owner().transform;
    transform.SetLocalPosition({centre, 0});
    transform.SetLocalRotation(Quaternion(1, 0, 0, 0));
    transform.SetLocalScale(Vector3(scale));
    return rect._sizeDelta;
}
}
