// What a press, a drag or a wheel turn tells the interface objects it reaches. A component takes
// part by deriving from the handler classes it wants and overriding their methods; the event system
// calls the first object from the one under the pointer up to the top that has an active handler.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Engine
{
class Graphic;
class Canvas;

struct RaycastResult
{
    Ref<SceneObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Engine::Canvas> canvas;
    int sortingOrder = 0;
    // Position in the draw order of its canvas: higher is nearer the top.
    int depth = 0;
    Vector2 screenPosition{0};

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData
{
    // 0 for the first finger (and the mouse), then one per further finger.
    int pointerId = 0;
    // Pixels from the bottom left of the screen.
    Vector2 position{0};
    Vector2 delta{0};
    Vector2 pressPosition{0};
    // Wheel notches, y positive away from the player.
    Vector2 scrollDelta{0};

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object the pointer is over, the one that took the press, the one that will take the click
    // and the one being dragged.
    Ref<SceneObject> pointerEnter;
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerClick;
    Ref<SceneObject> pointerDrag;

    bool eligibleForClick = false;
    bool dragging = false;
    // A control that follows the finger from the first pixel (a slider) turns this off.
    bool useDragThreshold = true;
    int clickCount = 0;
};

class IPointerEnterHandler
{
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler
{
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// Told when a press lands on something that could be dragged, before any movement.
class IInitializePotentialDragHandler
{
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler
{
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler
{
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IScrollHandler
{
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
}
