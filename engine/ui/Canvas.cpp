#include "engine/ui/Canvas.h"

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace Engine
{
RenderMode Canvas::RenderMode() const
{
    return IsRootCanvas() ? _renderMode : RootCanvas()._renderMode;
}

void Canvas::SetReferenceResolution(Vector2 size)
{
    _referenceResolution = glm::max(size, Vector2(1));
}

bool Canvas::IsRootCanvas() const
{
    auto parent = Owner().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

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

float Canvas::ScaleFactor() const
{
    auto& root = RootCanvas();
    if (root._renderMode == Engine::RenderMode::WorldSpace)
        return 1;
    Vector2 screen(Screen::Width(), Screen::Height());
    Vector2 fit = screen / root._referenceResolution;
    return std::min(fit.x, fit.y);
}

Vector2 Canvas::CanvasSize() const
{
    if (IsRootCanvas() && _renderMode != Engine::RenderMode::WorldSpace)
        return Vector2(Screen::Width(), Screen::Height()) / ScaleFactor();
    auto rect = GetComponent<RectTransform>();
    return rect ? rect->Rect().Size() : Vector2(0);
}

void Canvas::ForceUpdateCanvases()
{
    CanvasSystem::Current().UpdateLayout();
}

void Canvas::OnCreate()
{
    // The late-phase layout runs once there is something to lay out.
    CanvasSystem::Current();
    if (!GetComponent<RectTransform>())
        Owner().AddComponent<RectTransform>();
}

void Canvas::PlaceRoot(const RectTransform& placed) const
{
    auto& rect = const_cast<RectTransform&>(placed);
    float scale = ScaleFactor();
    Vector2 centre = Vector2(Screen::Width(), Screen::Height()) * 0.5f;
    rect._anchorMin = rect._anchorMax = Vector2(0);
    rect._pivot = Vector2(0.5f);
    rect._sizeDelta = CanvasSize();
    rect._anchoredPosition = rect._placed = centre;
    rect._reference = Vector2(0);
    auto& transform = rect.Owner().transform;
    transform.SetLocalPosition({centre, 0});
    transform.SetLocalRotation(Quaternion(1, 0, 0, 0));
    transform.SetLocalScale(Vector3(scale));
}
}
