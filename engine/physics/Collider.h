// The solid parts of objects: what the ray casts hit, and the trigger volumes that report which
// other colliders are inside them. A collider takes part while it is enabled on an active object
// and sits on its object's layer. Its size follows its object's scale: a box turns with its
// object, a sphere takes the largest of the three scales.
//
// Trigger contacts: after each physics step every pair of colliders of which at least one is a
// trigger, on two different objects, that touched during the step gets OnTriggerEnter on the live
// components of both objects once, and OnTriggerExit once when a step passes without their
// touching. No Rigidbody is needed for that. A collider that moved since the previous step is
// swept along the way it came, so a fast torpedo cannot pass through a hull between two steps.
// A collider that is disabled, deactivated or destroyed sends no exit and forgets its contacts.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Shape.h"

#include <cstdint>

namespace Engine
{
class Rigidbody;
template <class C>
class TriggerSystem;

class Collider : public Component
{
public:
    ~Collider() override;

    bool isTrigger = false;

    // The box along the world axes around the collider as it is now.
    Bounds bounds() const { return WorldShape().Aabb(); }
    // The Rigidbody on its object or the nearest ancestor that has one.
    Ref<Rigidbody> attachedRigidbody() const;
    int Layer() const { return Owner().Layer(); }
    Vector3 ClosestPoint(const Vector3& point) const { return WorldShape().ClosestPoint(point); }
    // Whether a ray along a unit direction, starting outside, meets it within maxDistance.
    bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const;

    virtual Shape WorldShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class TriggerSystem<Collider>;
    TriggerSystem<Collider>* _system = nullptr;
    std::uint64_t _serial = 0;
};

class BoxCollider : public Collider
{
public:
    BoxCollider() = default;
    explicit BoxCollider(const Vector3& size, const Vector3& center = Vector3(0)) : center(center), size(size) {}

    // In the object's own space.
    Vector3 center{0};
    Vector3 size{1};

    Shape WorldShape() const override;
};

class SphereCollider : public Collider
{
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const Vector3& center = Vector3(0)) : center(center), radius(radius) {}

    Vector3 center{0};
    float radius = 0.5f;

    Shape WorldShape() const override;
};
}
