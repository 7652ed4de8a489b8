/*
 * Scrolls by writing the content's anchored position, moved by drags, by the wheel and by the
 * glide or spring that AfterFrame advances. UpdateBounds measures window and content in the
 * window's space, and CalculateOffset then tells how far the content must shift to close a gap at
 * its ends; the bounds must be fresh before it is asked. While a drag lasts, AfterFrame measures
 * the speed from one frame to the next, and once OnEndDrag clears _dragging it glides on with that
 * speed. onValueChanged is raised there too, so several moves in a frame give one event.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/ui/LayoutElement.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
// A critically damped spring towards the target, as the elastic ends pull back.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) and stays stable for long frames. From rest, a step as long as
    // smoothTime gives x = 2 and a decay of about 0.147, which leaves 3 * 0.147, about 44%, of the
    // distance.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step went past the target; stopping there keeps the spring from swinging to
    // the other side.
    if ((target - current > 0) == (output > target))
    {
        output = target;
        velocity = 0;
    }
    return output;
}

// How far content dragged past its end actually moves: less and less the farther it goes.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0)
        return 0;
    // Approaches viewSize but never reaches it: in a window of 1000, a pull of 1000 past the end
    // moves the content about 355.
    float magnitude = (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -magnitude : magnitude;
}
}

RectTransform* ScrollRect::ViewRect() const
{
    return _viewport ? _viewport.Get() : GetComponent<RectTransform>().Get();
}

void ScrollRect::UpdateBounds() const
{
    auto view = ViewRect();
    auto content = _content.Get();
    if (!view || !content)
        return;
    auto viewRect = view->Rect();
    _viewBounds = {viewRect.Min(), viewRect.Max()};

    // Both boxes must be in the window's local space to be compared, so the content's corners go
    // through world space, which also takes in any scale between the two.
    Matrix4 toView = view->Owner().transform.WorldToLocal();
    auto corners = content->WorldCorners();
    for (auto& corner : corners)
        corner = Vector3(toView * Vector4(corner, 1));
    auto inView = Rect::Enclosing(corners);
    Vector2 low = inView.Min();
    Vector2 high = inView.Max();
    // Content smaller than the window counts as filling it, placed by its pivot.
    Vector2 size = high - low;
    Vector2 centre = (low + high) * 0.5f;
    Vector2 excess = _viewBounds.Size() - size;
    Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis)
        if (excess[axis] > 0)
        {
            // Keeps the pivot's edge in place while the box grows. With a window of 500, content
            // of 300 and pivot 1, the centre drops by 200 * 0.5 = 100, and the top edge stays
            // where it was.
            centre[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = _viewBounds.Size()[axis];
        }
    _contentBounds = {centre - size * 0.5f, centre + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset{0};
    if (_movementType == Engine::MovementType::Unrestricted)
        return offset;
    Vector2 low = _contentBounds.min + delta;
    Vector2 high = _contentBounds.max + delta;
    if (_horizontal)
    {
        // A negative toLow is a gap at the left, a positive toHigh one at the right. With a window
        // from 0 to 500 and content from 20 to 820, toLow is -20 and the content must go back by
        // 20. The padding in UpdateBounds rules out gaps on both sides at once.
        float toLow = _viewBounds.min.x - low.x;
        float toHigh = _viewBounds.max.x - high.x;
        if (toLow < -0.001f)
            offset.x = toLow;
        else if (toHigh > 0.001f)
            offset.x = toHigh;
    }
    if (_vertical)
    {
        float toLow = _viewBounds.min.y - low.y;
        float toHigh = _viewBounds.max.y - high.y;
        if (toHigh > 0.001f)
            offset.y = toHigh;
        else if (toLow < -0.001f)
            offset.y = toLow;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    Vector2 current = _content->AnchoredPosition();
    if (!_horizontal)
        position.x = current.x;
    if (!_vertical)
        position.y = current.y;
    if (position != current)
    {
        _content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::Normalized(int axis) const
{
    if (!_content || !ViewRect())
        return 0;
    UpdateBounds();
    float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    if (hidden <= 0.0001f)
        return _viewBounds.min[axis] > _contentBounds.min[axis] ? 1.0f : 0.0f;
    return (_viewBounds.min[axis] - _contentBounds.min[axis]) / hidden;
}

void ScrollRect::SetNormalized(float value, int axis)
{
    if (!_content || !ViewRect())
        return;
    // A list filled just now has not been laid out yet, and its length decides where a fraction lies.
    ForceRebuildLayout(*_content);
    UpdateBounds();
    float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    // The inverse of Normalized: with 1000 units hidden, 0.25 puts the content's low end 250 below
    // the window's. The value is not clamped, so a fraction outside 0 to 1 goes past an end.
    float wantedMin = _viewBounds.min[axis] - value * hidden;
    Vector2 position = _content->AnchoredPosition();
    float moved = position[axis] + wantedMin - _contentBounds.min[axis];
    if (std::abs(position[axis] - moved) > 0.01f)
    {
        position[axis] = moved;
        _content->SetAnchoredPosition(position);
        _velocity[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    SetNormalized(position.x, 0);
    SetNormalized(position.y, 1);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&)
{
    _velocity = Vector2(0);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    auto view = ViewRect();
    if (!_content || !view)
        return;
    UpdateBounds();
    // From where the finger went down, so that the content stays under it once the threshold is passed.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.pressPosition, _pointerStart))
        return;
    _contentStart = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    auto view = ViewRect();
    Vector2 local;
    if (!_dragging || !_content || !view ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, local))
        return;
    UpdateBounds();
    // Counted from the start of the drag, not from the last event, so that the resistance at the
    // ends does not build up from event to event.
    Vector2 position = _contentStart + (local - _pointerStart);
    // The bounds describe the content where it is now, so the offset is asked for the step from
    // there.
    Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    // First back to the end exactly, then out again by the softened distance: the offset points
    // inwards, so subtracting its RubberDelta moves outwards.
    position += offset;
    if (_movementType == Engine::MovementType::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0)
                position[axis] -= RubberDelta(offset[axis], _viewBounds.Size()[axis]);
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&)
{
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    if (!_content || !ViewRect())
        return;
    UpdateBounds();
    // The wheel's turn away from the player shows what lies above.
    Vector2 delta = eventData.scrollDelta;
    delta.y = -delta.y;
    if (_vertical && !_horizontal)
    {
        // A list with one axis also takes a turn along the other if it is the larger: (3, -1)
        // scrolls a vertical list by 3.
        if (std::abs(delta.x) > std::abs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (_horizontal && !_vertical)
    {
        if (std::abs(delta.y) > std::abs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    // Makes the spring three times slower in this frame's AfterFrame, so that it does not fight
    // the wheel.
    _scrolling = true;
    Vector2 position = _content->AnchoredPosition() + delta * _scrollSensitivity;
    if (_movementType == Engine::MovementType::Clamped)
        position += CalculateOffset(position - _content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::AfterFrame()
{
    if (!_content || !ViewRect())
        return;
    UpdateBounds();
    float deltaTime = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2(0));
    // A frame without time moves nothing and would divide by zero in the speed below, but changes
    // are still reported.
    if (deltaTime > 0)
    {
        if (!_dragging && (offset != Vector2(0) || _velocity != Vector2(0)))
        {
            Vector2 start = _content->AnchoredPosition();
            Vector2 position = start;
            for (int axis = 0; axis < 2; ++axis)
            {
                if (_movementType == Engine::MovementType::Elastic && offset[axis] != 0)
                {
                    float speed = _velocity[axis];
                    float smoothTime = _scrolling ? _elasticity * 3 : _elasticity;
                    position[axis] = SmoothDamp(start[axis], start[axis] + offset[axis], speed, smoothTime, deltaTime);
                    _velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
                }
                else if (_inertia)
                {
                    // The power makes the glide independent of the frame rate: at 0.135, a speed
                    // of 1000 falls to 135 after a second, in however many steps.
                    _velocity[axis] *= std::pow(_decelerationRate, deltaTime);
                    if (std::abs(_velocity[axis]) < 1)
                        _velocity[axis] = 0;
                    position[axis] += _velocity[axis] * deltaTime;
                }
                else
                    _velocity[axis] = 0;
            }
            if (_movementType == Engine::MovementType::Clamped)
                position += CalculateOffset(position - start);
            SetContentAnchoredPosition(position);
        }
        if (_dragging && _inertia)
        {
            Vector2 measured = (_content->AnchoredPosition() - _previousPosition) / deltaTime;
            // Blended to even out jerky pointer input: a frame of 1/60 s takes a sixth of the new
            // speed, one of 0.1 s or longer all of it.
            _velocity = glm::mix(_velocity, measured, std::min(deltaTime * 10, 1.0f));
        }
    }
    Vector2 position = _content->AnchoredPosition();
    if (position != _previousPosition || _viewBounds != _previousView || _contentBounds != _previousContent)
    {
        // Stored before the event, so that a move made by a listener is seen as a change in the
        // next frame.
        _previousPosition = position;
        _previousView = _viewBounds;
        _previousContent = _contentBounds;
        onValueChanged.Invoke(NormalizedPosition());
    }
    _scrolling = false;
}

void ScrollRect::OnDisable()
{
    // A drag cut off here may get no OnEndDrag, and a _dragging left set would hold back glide and
    // spring.
    _dragging = false;
    _scrolling = false;
    _velocity = Vector2(0);
}
}
