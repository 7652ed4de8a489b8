// Colliders on the UI's plane, such as the slots of the win screen's multiplier wheel and the
// pointer that swings across them. They work as the 3D ones do, with OnTriggerEnter2D and
// OnTriggerExit2D, among themselves only. Where one sits comes from Physics2D's placement source:
// by default its object's world position (x, y), its turn about the axis out of the screen and its
// scale; the UI's layout rectangles can take that over with Physics2D::SetPlacementSource.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Shape.h"

#include <cstdint>

namespace Engine
{
class Rigidbody2D;
template <class C>
class TriggerSystem;

class Collider2D : public Component
{
public:
    ~Collider2D() override;

    bool isTrigger = false;
    // From the object's placement, in its own turned and scaled space.
    Vector2 offset{0};

    // On the plane z = 0, with no depth.
    Bounds bounds() const;
    Ref<Rigidbody2D> attachedRigidbody() const;

    // The solid on the plane z = 0; a box is as deep as it needs to be to meet every other.
    virtual Shape WorldShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class TriggerSystem<Collider2D>;
    TriggerSystem<Collider2D>* _system = nullptr;
    std::uint64_t _serial = 0;
};

class BoxCollider2D : public Collider2D
{
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(const Vector2& size) : size(size) {}

    Vector2 size{1};

    Shape WorldShape() const override;
};

class CircleCollider2D : public Collider2D
{
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius(radius) {}

    float radius = 0.5f;

    Shape WorldShape() const override;
};
}
