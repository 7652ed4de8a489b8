// Sails its object along a spline at an even pace: `speed` units a second times a signed speed
// factor, so a negative factor runs the route backwards and a factor tweened to 0 brings a
// sinking ship to a stop. The route loops, turns back at its ends, or ends once; OnEndReached
// tells each time an end is reached in the direction of travel. With `orientToPath` the object
// faces the way it goes.
//
// Points are world positions, or with PathSpace::Local positions in the space of the object's
// parent. The transform is written only while the object moves, so once it stops another player
// (a wreck animation) may take the transform over.
#pragma once

#include "engine/animation/SplinePath.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine
{
enum class PathSpace
{
    World,
    Local,
};

enum class PathLoop
{
    // Round and round a closed path; an open one starts again from its other end.
    Loop,
    PingPong,
    Once,
};

class PathFollower : public Component
{
public:
    // Set by the template.
    SplinePath path;
    PathSpace space = PathSpace::World;
    // Units a second at a speed factor of 1.
    float speed = 1;
    PathLoop loop = PathLoop::Loop;
    bool orientToPath = true;
    // Where along the path it starts, 0 to 1 of its length.
    float startOffset = 0;
    Event<> OnEndReached;

    float SpeedFactor() const { return _speedFactor; }
    void SetSpeedFactor(float factor) { _speedFactor = factor; }
    // Units from the start of the path.
    float Distance() const { return _distance; }
    float NormalizedPosition() const;

    void Animate(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Place();

    float _speedFactor = 1;
    float _distance = 0;
    // Flipped at each turn of a ping-pong.
    float _direction = 1;
    // The sign of the last move, which the object faces along.
    float _facing = 1;
    bool _placed = false;
};
}
