/*
 * Answers ray and sphere queries by walking the registered colliders one by one, with the layer
 * mask tested before any geometry. The ray queries share CastRay and differ only in what they do
 * with each hit. The queries look the system up without creating it, and with no world or no
 * system they report no hits.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine::Physics
{
namespace
{
bool OnMask(const Collider& collider, int layerMask)
{
    int layer = collider.Layer();
    // The range is tested first because a shift by a negative count or by 32 and more is
    // undefined.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

// Calls `found` for each hit; returns nothing when the ray cannot hit anything.
template <class F>
void CastRay(const Ray& ray, float maxDistance, int layerMask, F&& found)
{
    // Written as a negation so that a NaN distance is turned away too; infinity passes.
    if (ray.direction == Vector3(0) || !(maxDistance >= 0) || !World::Exists())
        return;
    auto system = World::Current().FindSystem<PhysicsSystem>();
    if (!system)
        return;
    for (auto collider : system->Colliders())
    {
        if (!OnMask(*collider, layerMask))
            continue;
        // Both are filled by Raycast only when it returns true, so they are read only inside the
        // branch below.
        float distance;
        Vector3 normal;
        if (collider->Raycast(ray, maxDistance, distance, normal))
            found(RaycastHit{ray.GetPoint(distance), normal, distance, Ref<Collider>(collider)});
    }
}
}

bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit)
{
    // `any` decides whether the caller's hit holds a result of this cast, so its old distance
    // never competes. On a miss the caller's hit stays as it was.
    bool any = false;
    CastRay(ray, maxDistance, layerMask, [&](RaycastHit&& each) {
        // Ties go to the collider that joined first, so that a run repeats.
        if (!any || each.distance < hit.distance)
        {
            hit = std::move(each);
            any = true;
        }
    });
    return any;
}

bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, RaycastHit& hit)
{
    return Raycast(Ray(origin, direction), maxDistance, layerMask, hit);
}

bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask)
{
    RaycastHit hit;
    return Raycast(Ray(origin, direction), maxDistance, layerMask, hit);
}

std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask)
{
    std::vector<RaycastHit> hits;
    CastRay(Ray(origin, direction), maxDistance, layerMask,
            [&](RaycastHit&& each) { hits.push_back(std::move(each)); });
    // A stable sort keeps hits at equal distance in the order the colliders were visited, so the
    // first entry agrees with Raycast.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Ref<Collider>> OverlapSphere(const Vector3& position, float radius, int layerMask)
{
    std::vector<Ref<Collider>> found;
    if (!World::Exists())
        return found;
    auto system = World::Current().FindSystem<PhysicsSystem>();
    if (!system)
        return found;
    // The radius is taken by its absolute value, and a radius of 0 tests a single point.
    auto sphere = Shape::Sphere(position, radius);
    for (auto collider : system->Colliders())
        if (OnMask(*collider, layerMask) && Overlap(collider->WorldShape(), sphere))
            found.emplace_back(collider);
    return found;
}
}
