// The UI plane's physics: the 2D colliders of a run, their trigger contacts, and where each
// collider's object sits on the plane.
#pragma once

#include "engine/physics/TriggerSystem.h"

#include <functional>

namespace Engine
{
class Collider2D;
class SceneObject;

// Where an object sits on the plane: the point its colliders are placed from, its turn in degrees
// (counter-clockwise, from +x toward +y) and its scale.
struct Placement2D
{
    Vector2 position{0};
    float angle = 0;
    Vector2 scale{1};
};

class Physics2DSystem : public TriggerSystem<Collider2D>
{
public:
    static Physics2DSystem& Current() { return World::Current().System<Physics2DSystem>(); }

    Placement2D PlacementOf(const SceneObject& object) const
    {
        return placementSource ? placementSource(object) : TransformPlacement(object);
    }
    // The object's world transform seen from the front.
    static Placement2D TransformPlacement(const SceneObject& object);

    std::function<Placement2D(const SceneObject&)> placementSource;
};

namespace Physics2D
{
// An empty source goes back to the transform.
void SetPlacementSource(std::function<Placement2D(const SceneObject&)> source);
}
}
