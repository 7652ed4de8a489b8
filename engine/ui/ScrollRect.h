// A list or map larger than its window: the content moves inside the viewport when dragged or
// wheeled, keeps gliding with the speed it was let go at and slows down, and stops at its ends:
// exactly (clamped) or springing back after a little give (elastic). Positions are read and set
// as fractions, 0 at the content's left or bottom end and 1 at its right or top end.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{
enum class MovementType
{
    Unrestricted,
    Elastic,
    Clamped,
};

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler
{
public:
    Event<Vector2> onValueChanged;

    Ref<RectTransform> Content() const { return _content; }
    void SetContent(Ref<RectTransform> content) { _content = std::move(content); }
    // The window; its own rectangle unless one is given.
    Ref<RectTransform> Viewport() const { return _viewport; }
    void SetViewport(Ref<RectTransform> viewport) { _viewport = std::move(viewport); }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    Engine::MovementType MovementType() const { return _movementType; }
    void SetMovementType(Engine::MovementType type) { _movementType = type; }
    // Seconds the elastic spring takes to pull the content back.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // The share of its speed that the gliding content keeps after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    // Canvas units that one wheel notch moves.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float units) { _scrollSensitivity = units; }
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = Vector2(0); }

    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return Normalized(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
    float VerticalNormalizedPosition() const { return Normalized(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void AfterFrame() override;
    void OnDisable() override;

private:
    struct Bounds
    {
        Vector2 min{0};
        Vector2 max{0};
        Vector2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    RectTransform* ViewRect() const;
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float Normalized(int axis) const;
    void SetNormalized(float value, int axis);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    Engine::MovementType _movementType = Engine::MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 60;

    Vector2 _velocity{0};
    bool _dragging = false;
    bool _scrolling = false;
    Vector2 _pointerStart{0};
    Vector2 _contentStart{0};
    mutable Bounds _viewBounds;
    mutable Bounds _contentBounds;
    Vector2 _previousPosition{0};
    Bounds _previousView;
    Bounds _previousContent;
};
}
