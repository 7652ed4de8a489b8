// Ray casts, overlaps, bounds and layers against boxes (turned or not) and spheres, as the pooled
// weapons and the enemies' hull sizes use them.
#include "engine/core/Space.h"
#include "engine/physics/Physics.h"
#include "tests/support/GameTest.h"

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
// Fixture for the ray, overlap and layer tests. Its two helpers place a named object with one
// collider, and the tests recognise a hit by that name.
class RaycastTest : public Testing::WorldTest
{
protected:
    // The size is the full edge length, so a box of size 2 at z = 10 shows its front face at z =
    // 9. The yaw is in degrees about the y axis. The collider comes back by reference, and a test
    // reaches the object through Owner() to set its layer, scale or active state.
    BoxCollider& Box(const std::string& name, Vector3 position, Vector3 size, float yaw = 0)
    {
        auto object = SceneObject::Create(name);
        object->transform.SetPosition(position);
        object->transform.SetEulerAngles({0, yaw, 0});
        return object->AddComponent<BoxCollider>(size);
    }
    SphereCollider& Sphere(const std::string& name, Vector3 position, float radius)
    {
        auto object = SceneObject::Create(name);
        object->transform.SetPosition(position);
        return object->AddComponent<SphereCollider>(radius);
    }
};

constexpr float Root2 = 1.41421356f;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what)
{
    // One tolerance covers the whole vector: the distance between the two points is compared with
    // zero, not each coordinate by itself.
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}
}

TEST_F(RaycastTest, HitsBoxesTurnedBoxesAndSpheresWithPointNormalAndDistance)
{
    Box("Box", {0, 0, 10}, {2, 2, 2});
    // Turned 45 degrees, the box reaches 1.41 to the side: a ray at x = 1.2 misses it unturned.
    Box("Turned", {20, 0, 10}, {2, 2, 2}, 45);
    Box("Unturned", {40, 0, 10}, {2, 2, 2});
    Sphere("Ball", {60, 0, 5}, 1);
    auto& scaled = Box("Scaled", {80, 0, 10}, {1, 1, 1});
    // The scale is set after the collider was added, so the cast has to read it from the
    // transform. Edge 1 times 4 gives half an edge of 2: the front face is at z = 8 and the side
    // at x = 82, which a ray at x = 81.9 just meets.
    scaled.Owner().transform.SetLocalScale({4, 4, 4});

    // A null collider name marks a case that must miss; its distance and normal are then never
    // read.
    struct Case
    {
        const char* what;
        Vector3 origin, direction;
        const char* collider;
        float distance;
        Vector3 normal;
    };
    // The turned box has its near edge at z = 10 - 1.414. A ray 1.2 to the side meets the slanted
    // face 0.214 further on than its z = 9.786 would be from the centre plane, hence 10 - (Root2 -
    // 1.2). For the sphere, an offset of 0.6 at radius 1 leaves sqrt(1 - 0.36) = 0.8 in depth, so
    // the hit is at 5 - 0.8 = 4.2.
    const std::vector<Case> cases = {
        {"box face", {0, 0, 0}, {0, 0, 1}, "Box", 9, {0, 0, -1}},
        {"box from above, direction of any length", {0.5f, 10, 10}, {0, -5, 0}, "Box", 9, {0, 1, 0}},
        {"turned box", {21.2f, 0, 0}, {0, 0, 1}, "Turned", 10 - (Root2 - 1.2f), {Root2 / 2, 0, -Root2 / 2}},
        {"unturned box missed", {41.2f, 0, 0}, {0, 0, 1}, nullptr, 0, {}},
        {"sphere", {60, 0, 0}, {0, 0, 1}, "Ball", 4, {0, 0, -1}},
        {"sphere off centre", {60.6f, 0, 0}, {0, 0, 1}, "Ball", 5 - 0.8f, {0.6f, 0, -0.8f}},
        {"scale grows the box", {81.9f, 0, 0}, {0, 0, 1}, "Scaled", 8, {0, 0, -1}},
        {"a ray from inside hits nothing", {0, 0, 10}, {0, 0, 1}, nullptr, 0, {}},
        {"pointing away", {0, 0, 0}, {0, 0, -1}, nullptr, 0, {}},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, nullptr, 0, {}},
    };
    for (auto& each : cases)
    {
        RaycastHit hit;
        bool found = Physics::Raycast(each.origin, each.direction, Physics::Infinity, Physics::AllLayers, hit);
        // Leaving here also keeps the zero direction away from the normalize below, which would
        // divide by a length of zero.
        if (!each.collider)
        {
            EXPECT_FALSE(found) << each.what;
            continue;
        }
        ASSERT_TRUE(found) << each.what;
        EXPECT_EQ(hit.collider->Name(), each.collider) << each.what;
        EXPECT_NEAR(hit.distance, each.distance, 1e-4f) << each.what;
        ExpectNear(hit.normal, each.normal, each.what);
        // Distances are in world units whatever the length of the direction. The ray from above
        // has direction (0, -5, 0), yet its point is (0.5, 10, 10) + (0, -1, 0) * 9 = (0.5, 1,
        // 10).
        ExpectNear(hit.point, each.origin + glm::normalize(each.direction) * each.distance, each.what);
    }
}

TEST_F(RaycastTest, NearestWinsWithinTheMaximumDistanceOnTheMaskedLayers)
{
    int enemy = LayerMask::Register("Enemy");
    // The boxes are created from the farthest to the nearest, so a cast that simply returned the
    // first collider in creation order would fail.
    Box("Far", {0, 0, 20}, {2, 2, 2}).Owner().SetLayer(enemy);
    Box("Near", {0, 0, 10}, {2, 2, 2}).Owner().SetLayer(enemy);
    Box("Water", {0, 0, 5}, {2, 2, 2}).Owner().SetLayer(LayerMask::NameToLayer("Water"));
    Box("Ignored", {0, 0, 3}, {1, 1, 1}).Owner().SetLayer(Physics::IgnoreRaycastLayer);

    RaycastHit hit;
    // The ignored box has the nearest face, at z = 2.5, but the default mask passes over it, and
    // the water's face at z = 4 wins.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::Infinity, Physics::DefaultRaycastLayers, hit));
    EXPECT_EQ(hit.collider->Name(), "Water") << "\"Ignore Raycast\" is out of the default mask";
    // The mask is applied before the nearest hit is chosen: the water in front does not block the
    // ray, and of the two enemies the face at 9 beats the one at 19.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::Infinity, LayerMask::GetMask("Enemy"), hit));
    EXPECT_EQ(hit.collider->Name(), "Near");
    // The near enemy's face is at exactly 9, so 8.9 falls short, while 9.0 in the next check
    // reaches it: the maximum distance is inclusive.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 8.9f, LayerMask::GetMask("Enemy")));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 9.0f, LayerMask::GetMask("Enemy")));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::Infinity, LayerMask::GetMask("UI", "Default")));

    // With every layer allowed the ignored box counts too. The hits are expected in order of
    // distance, with faces at 2.5, 4, 9 and 19, the reverse of the creation order.
    auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, Physics::Infinity, Physics::AllLayers);
    std::vector<std::string> names;
    for (auto& each : all)
        names.push_back(each.collider->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Ignored", "Water", "Near", "Far"}));
}

TEST_F(RaycastTest, OnlyEnabledCollidersOnActiveObjectsTakePart)
{
    auto& box = Box("Box", {0, 0, 10}, {2, 2, 2});
    auto& ball = Sphere("Ball", {0, 0, 5}, 1);
    // The ball's surface at z = 4 lies in front of the box's face at z = 9, so the ray can only
    // report the box if the disabled ball is skipped.
    ball.SetEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::Infinity, Physics::AllLayers, hit));
    EXPECT_EQ(hit.collider->Name(), "Box");
    box.Owner().SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    ball.SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    // No frame runs between this call and the cast below, so the collider must leave the queries
    // during Destroy itself.
    Destroy(ball.Owner());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1})) << "a destroyed collider is gone at once";
}

TEST_F(RaycastTest, TheHitFindsTheBodyBehindAChildCollider)
{
    auto ship = SceneObject::Create("Ship");
    // The body sits on the parent and the collider on the child. The hit therefore has to look up
    // the hierarchy for the rigidbody, while its transform stays that of the child that was
    // struck.
    ship->AddComponent<Rigidbody>();
    auto hull = SceneObject::Create("Hull", ship.Get());
    hull->transform.SetLocalPosition({0, 0, 30});
    hull->AddComponent<BoxCollider>(Vector3(6, 2, 30));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::Infinity, Physics::AllLayers, hit));
    ASSERT_TRUE(hit.rigidbody());
    EXPECT_EQ(&hit.rigidbody()->Owner(), ship.Get());
    EXPECT_EQ(&hit.transform(), &hull->transform);
}

TEST_F(RaycastTest, BoundsAndOverlapSphere)
{
    auto& turned = Box("Turned", {0, 0, 10}, {2, 2, 4}, 90);
    ExpectNear(turned.bounds().center, {0, 0, 10}, "centre");
    ExpectNear(turned.bounds().size(), {4, 2, 2}, "a quarter turn swaps width and length");
    auto& ball = Sphere("Ball", {10, 0, 0}, 1);
    // The radius of 1 is multiplied by the largest of the three scales, 3, which gives a diameter
    // of 6 on every axis.
    ball.Owner().transform.SetLocalScale({1, 3, 2});
    ExpectNear(ball.bounds().size(), {6, 6, 6}, "a sphere takes the largest scale");

    auto names = [](const std::vector<Ref<Collider>>& found) {
        std::vector<std::string> out;
        for (auto& each : found)
            out.push_back(each->Name());
        return out;
    };
    // After the quarter turn the box reaches x = 2, and a sphere of radius 1 at x = 3 exactly
    // touches it. Touching counts as overlap; the gap of 0.1 in the next check does not.
    EXPECT_EQ(names(Physics::OverlapSphere({3, 0, 10}, 1)), (std::vector<std::string>{"Turned"}));
    EXPECT_TRUE(Physics::OverlapSphere({3.1f, 0, 10}, 1).empty());
    // The box's closest point is (2, 0, 9), about 5.66 away and within the radius of 6. The ball's
    // centre is about 6.4 away, well under the two radii together, 6 + 3.
    EXPECT_EQ(names(Physics::OverlapSphere({6, 0, 5}, 6)), (std::vector<std::string>{"Turned", "Ball"}));
    EXPECT_TRUE(Physics::OverlapSphere({6, 0, 5}, 6, LayerMask::GetMask("Water")).empty());
}

TEST_F(RaycastTest, LayersHaveTheirNamesAndTheGameRegistersItsOwn)
{
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    int ship = LayerMask::Register("PlayerShip");
    // Only the lower bound is fixed, so the test holds whatever names were registered before it.
    EXPECT_GE(ship, 8);
    EXPECT_EQ(LayerMask::Register("PlayerShip"), ship);
    EXPECT_EQ(LayerMask::LayerToName(ship), "PlayerShip");
    // Each known name sets the bit of its layer number, and an unknown name adds nothing. If the
    // ship's layer were 8, the mask would be 1 + 256 = 257.
    EXPECT_EQ(LayerMask::GetMask("Default", "PlayerShip", "Nothing"), 1 | (1 << ship));
    ExpectError("needs a name");
    EXPECT_EQ(LayerMask::Register(""), -1);
}

TEST_F(RaycastTest, TurnedBoxesMeetOnlyWhereTheyReallyTouch)
{
    // The last argument holds half extents, so each cube is 2 wide and reaches 1.41 along x once
    // it is turned 45 degrees.
    auto cube = [](Vector3 at, Vector3 turn) {
        glm::mat3 axes = glm::mat3_cast(Space::Euler(turn));
        return Shape::Box(at, axes, Vector3(1));
    };
    // In the face cases, B's edge is at 2.5 - 1.41 = 1.09, clear of A's face at 1, or at 2.3 -
    // 1.41 = 0.89, inside it. For the spheres the limit is 1.41 + 0.5 = 1.91, which lies between
    // the centres at 2.0 and 1.8.
    struct Case
    {
        const char* what;
        Shape a, b;
        bool overlap;
    };
    // A's edge along z at x = 1.41 and B's edge along y at x = 3 - 1.41: only the axis across
    // both edges tells them apart, at 2.83.
    const std::vector<Case> cases = {
        {"faces apart", cube({0, 0, 0}, {}), cube({2.5f, 0, 0}, {0, 45, 0}), false},
        {"corner into a face", cube({0, 0, 0}, {}), cube({2.3f, 0, 0}, {0, 45, 0}), true},
        {"edges apart", cube({0, 0, 0}, {0, 0, 45}), cube({3.0f, 0, 0}, {0, 45, 0}), false},
        {"edges crossed", cube({0, 0, 0}, {0, 0, 45}), cube({2.7f, 0, 0}, {0, 45, 0}), true},
        {"sphere by an edge", cube({0, 0, 0}, {0, 0, 45}), Shape::Sphere({2.0f, 0, 0}, 0.5f), false},
        {"sphere on an edge", cube({0, 0, 0}, {0, 0, 45}), Shape::Sphere({1.8f, 0, 0}, 0.5f), true},
    };
    for (auto& each : cases)
    {
        EXPECT_EQ(Overlap(each.a, each.b), each.overlap) << each.what;
        // The answer must not depend on the order of the arguments; for the sphere cases this also
        // asks sphere against box.
        EXPECT_EQ(Overlap(each.b, each.a), each.overlap) << each.what << ", the other way round";
    }
}
