// The root of a tree of interface objects and the surface it is drawn on. A screen canvas is laid
// out on the reference size of 1080 x 1920 units, scaled uniformly so that the reference just fits
// the screen and grown along the other axis: a 3:4 tablet gets a wider canvas, a 9:21 phone a
// taller one, and the units keep their size on screen either way.
//
// Over the screen (overlay) it draws after the world; through a camera it draws on a plane at the
// given distance in front of that camera, so that 3D models and particles can stand among the
// panels; in the world it is a flat object like any other. A canvas inside another one belongs to
// it and draws in hierarchy order, unless it overrides sorting and takes its own sortingOrder.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{
enum class RenderMode
{
    ScreenSpaceOverlay,
    ScreenSpaceCamera,
    WorldSpace,
};

class Canvas : public Component
{
public:
    static constexpr Vector2 DefaultReferenceResolution{1080, 1920};

    // A nested canvas reports its root's mode, as that is the one it draws in.
    Engine::RenderMode RenderMode() const;
    void SetRenderMode(Engine::RenderMode mode) { _renderMode = mode; }
    // The camera that camera-space drawing stands in front of.
    Ref<Camera> WorldCamera() const { return _worldCamera; }
    void SetWorldCamera(Ref<Camera> camera) { _worldCamera = std::move(camera); }
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 size);

    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    // Screen pixels per canvas unit: the same for every canvas of one screen tree, 1 in the world.
    float ScaleFactor() const;
    // A root screen canvas's size in its own units.
    Vector2 CanvasSize() const;

    // Runs the layout of every canvas now instead of in the late phase of the frame.
    static void ForceUpdateCanvases();

protected:
    void OnCreate() override;

private:
    friend class RectTransform;
    // Makes the root's rectangle the screen: centred, scaled to pixels, sized in canvas units;
    // returns that size.
    Vector2 PlaceRoot(const RectTransform& rect) const;
    float ScaleFor(Vector2 screen) const;

    Engine::RenderMode _renderMode = Engine::RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    Vector2 _referenceResolution = DefaultReferenceResolution;
};
}
