// Questions to the physics about the colliders as they stand now: ray casts by layer mask (the
// nearest hit, or all of them), and which colliders overlap a sphere. Trigger colliders are hit
// like solid ones; a collider on "Ignore Raycast" is left out unless the mask names that layer.
// A ray that starts inside a collider does not hit it.
#pragma once

#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

#include <limits>
#include <vector>

namespace Engine
{
struct RaycastHit
{
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
    Ref<Collider> collider;

    // The body behind the collider, if there is one.
    Ref<Rigidbody> rigidbody() const { return collider ? collider->attachedRigidbody() : Ref<Rigidbody>(); }
    Engine::Transform& transform() const { return collider->Transform(); }
};

namespace Physics
{
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr int AllLayers = ~0;
inline constexpr int IgnoreRaycastLayer = 2;
inline constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);

// The nearest hit within maxDistance along the direction (any length but zero).
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, RaycastHit& hit);
bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit);
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
             int layerMask = DefaultRaycastLayers);
// Every hit, nearest first.
std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                                   int layerMask = DefaultRaycastLayers);
// The colliders that touch the sphere, in the order they joined the physics.
std::vector<Ref<Collider>> OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers);
}
}
