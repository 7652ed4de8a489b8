/*
 * Keeps a distance along the spline, moves it on each step by the loop rule and turns it into a
 * position and a rotation. OnEnable joins the list of the animation system, whose pass calls
 * Animate. OnEndReached fires last, so its listeners find the object already placed.
 */
#include "engine/animation/PathFollower.h"

#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
void PathFollower::OnEnable()
{
    // The start offset counts only the first time; enabled again, the object goes on from the
    // distance it had.
    if (!_placed)
    {
        _placed = true;
        _distance = std::clamp(startOffset, 0.0f, 1.0f) * path.Length();
        _facing = _speedFactor < 0 ? -1.0f : 1.0f;
        if (path.Length() > 0)
            Place();
    }
    AnimationSystem::Current().Add(*this);
}

void PathFollower::OnDisable()
{
    if (auto system = World::Current().FindSystem<AnimationSystem>())
        system->Remove(*this);
}

float PathFollower::NormalizedPosition() const
{
    float length = path.Length();
    return length > 0 ? _distance / length : 0;
}

void PathFollower::Animate(float seconds)
{
    float length = path.Length();
    float move = speed * _speedFactor * _direction * seconds;
    if (length <= 0 || move == 0)
        return;
    float before = _distance;
    float after = before + move;
    bool reached = false;
    switch (loop)
    {
    case PathLoop::Loop:
        // On a path of 10, 9.5 plus 1 wraps to 0.5, and 0.5 minus 1 to 9.5.
        if (after >= length || after < 0)
        {
            reached = true;
            after = std::fmod(after, length);
            if (after < 0)
                after += length;
        }
        break;
    case PathLoop::PingPong:
        // A step longer than the path turns more than once.
        for (int turns = 0; (after > length || after < 0) && turns < 8; ++turns)
        {
            // Mirrors the overshoot at the end it passed: on a path of 10, 10.5 becomes 9.5 and
            // -0.5 becomes 0.5. The clamp catches what eight turns leave over.
            after = after > length ? 2 * length - after : -after;
            _direction = -_direction;
            reached = true;
        }
        after = std::clamp(after, 0.0f, length);
        break;
    case PathLoop::Once:
        after = std::clamp(after, 0.0f, length);
        // Pushing on against an end returns here, so the event is not repeated and the transform
        // is left alone. A reversed factor still sails back.
        if (after == before)
            return;
        reached = after == length || after == 0;
        break;
    }
    _facing = move > 0 ? 1.0f : -1.0f;
    // `move` dates from before the turn, so the facing is taken from the flipped direction.
    if (loop == PathLoop::PingPong && reached)
        _facing = _speedFactor * _direction > 0 ? 1.0f : -1.0f;
    _distance = after;
    Place();
    if (reached)
        OnEndReached();
}

void PathFollower::Place()
{
    Vector3 point = path.PointAt(_distance);
    auto& transform = Transform();
    if (space == PathSpace::World)
        transform.SetPosition(point);
    else
        transform.SetLocalPosition(point);
    if (!orientToPath)
        return;
    auto facing = Space::LookRotation(path.TangentAt(_distance) * _facing);
    if (space == PathSpace::World)
        transform.SetRotation(facing);
    else
        transform.SetLocalRotation(facing);
}
}
