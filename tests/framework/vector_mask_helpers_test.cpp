// Segment crossings, turns, random directions, layer masks and the one-axis rigid body setters.
#include "framework/core/ImageExtension.h"
#include "framework/core/LayerMaskExtension.h"
#include "framework/core/LayerMaskHelper.h"
#include "framework/core/RigidbodyExtention.h"
#include "framework/core/SpriteRendererExtension.h"
#include "framework/core/VectorExtension.h"
#include "framework/core/VectorHelper.h"

#include "engine/base/Random.h"
#include "tests/engine/ui_fixture.h"

using namespace Engine;
namespace VectorHelper = Marrowkit::VectorHelper;
namespace Masks = Marrowkit::LayerMaskExtension;

// Checks the vector, layer mask, rigid body and picture helpers by comparing their results with
// values worked out by hand. The vector and mask tests call plain functions without a fixture,
// while the body and picture tests put components on objects in a world and read the changed
// component or transform back. Crossings run from a table of segment pairs, including ones shrunk
// to a point. The random test seeds the shared generator and has to reset it at its end.
TEST(VectorHelpers, SegmentsMeetAtTheirCrossingOrInTheMiddleOfTheirOverlap)
{
    struct Case
    {
        const char* name;
        Vector2 a0, a1, b0, b1;
        bool meet;
        Vector2 at;
    };
    // Collinear segments answer with the middle of the stretch they share: 0 to 4 and 2 to 6 share
    // 2 to 4, so the point is 3. Segments that touch share a single point, which is its own
    // middle.
    const Case cases[] = {
        {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
        {"meeting beyond an end", {0, 0}, {1, 1}, {0, 4}, {4, 0}, false, {0, 0}},
        {"touching at an end", {0, 0}, {2, 0}, {2, 0}, {2, 5}, true, {2, 0}},
        {"parallel apart", {0, 0}, {4, 0}, {0, 1}, {4, 1}, false, {0, 0}},
        {"collinear overlap", {0, 0}, {4, 0}, {2, 0}, {6, 0}, true, {3, 0}},
        {"collinear reversed", {0, 0}, {4, 0}, {6, 0}, {2, 0}, true, {3, 0}},
        {"collinear touching", {0, 0}, {2, 0}, {2, 0}, {5, 0}, true, {2, 0}},
        {"collinear apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false, {0, 0}},
        {"inside the other", {0, 0}, {10, 0}, {3, 0}, {5, 0}, true, {4, 0}},
        {"a point on the other", {1, 1}, {1, 1}, {0, 0}, {2, 2}, true, {1, 1}},
        {"a point off the other", {1, 2}, {1, 2}, {0, 0}, {2, 2}, false, {0, 0}},
        {"a point beyond the other", {3, 3}, {3, 3}, {0, 0}, {2, 2}, false, {0, 0}},
        {"two equal points", {1, 1}, {1, 1}, {1, 1}, {1, 1}, true, {1, 1}},
        {"the other a point on it", {0, 0}, {4, 0}, {1, 0}, {1, 0}, true, {1, 0}},
    };
    for (const Case& c : cases)
    {
        // A value that no row expects, so a call that leaves the point alone is caught: on a miss
        // it has to become (0, 0).
        Vector2 at{-9, -9};
        EXPECT_EQ(VectorHelper::IntersectLineSegments2D(c.a0, c.a1, c.b0, c.b1, at), c.meet) << c.name;
        EXPECT_NEAR(at.x, c.at.x, 1e-5f) << c.name;
        EXPECT_NEAR(at.y, c.at.y, 1e-5f) << c.name;
        // In the rows with a point the segment has no length, and dividing by that length would
        // give NaN.
        EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y)) << c.name;
    }
}

TEST(VectorHelpers, TurnsGoTheWayTheirNamesSay)
{
    // This form turns counterclockwise, taking (1, 0) to (0, 1). The extension's Rotate below
    // turns the other way for the same positive angle, so the two cannot be swapped.
    auto counter = VectorHelper::RotateVector2({1, 0}, 90);
    EXPECT_NEAR(counter.x, 0, 1e-6f);
    EXPECT_NEAR(counter.y, 1, 1e-6f);
    EXPECT_EQ(VectorHelper::RotateVector2({0.3f, 0.7f}, 0), Vector2(0.3f, 0.7f));
    auto clockwise = Marrowkit::VectorExtension::Rotate(Vector2(1, 0), 90);
    EXPECT_NEAR(clockwise.x, 0, 1e-6f);
    EXPECT_NEAR(clockwise.y, -1, 1e-6f);
    // The turn acts on x and y, clockwise from (0, 1) to (1, 0), and carries z along unchanged.
    auto kept = Marrowkit::VectorExtension::Rotate(Vector3(0, 1, 5), 90);
    EXPECT_NEAR(kept.x, 1, 1e-6f);
    EXPECT_NEAR(kept.z, 5, 1e-6f);

    // Relative to the pivot the point is (1, 0); turned by 90 it is (0, 1), and adding the pivot
    // gives (1, 2).
    auto flat = VectorHelper::RotatePointAroundPivot({2, 1, 7}, {1, 1, 3}, 90.0f);
    EXPECT_NEAR(flat.x, 1, 1e-5f);
    EXPECT_NEAR(flat.y, 2, 1e-5f);
    EXPECT_EQ(flat.z, 0) << "the float form always drops z";
    // The Vector3 form turns in space: the offset (0, 0, 1) becomes (1, 0, 0), and with the pivot
    // that is (2, 0, 0).
    auto yawed = VectorHelper::RotatePointAroundPivot({1, 0, 1}, {1, 0, 0}, Vector3(0, 90, 0));
    EXPECT_NEAR(yawed.x, 2, 1e-5f) << "yaw 90 turns +z towards +x";
    EXPECT_NEAR(yawed.z, 0, 1e-5f);

    // The angle is that of the way from the first point to the second, here (0, 2), which points
    // straight up. The single-vector form below measures the vector itself and ignores z.
    EXPECT_NEAR(Marrowkit::VectorExtension::GetAngleInDegree(Vector2(1, 1), Vector2(1, 3)), 90, 1e-4f);
    EXPECT_NEAR(Marrowkit::VectorExtension::GetAngleInDegree(Vector3(-1, 0, 9)), 180, 1e-4f);
    EXPECT_FLOAT_EQ(VectorHelper::CrossProduct2D({1, 0}, {0, 1}), 1);
    EXPECT_TRUE(VectorHelper::Approximately(1, 1.05f, 0.05f));
    EXPECT_FALSE(VectorHelper::Approximately(1, 1.06f, 0.05f));
    // Halves go to the even neighbour: 2.5 to 2 but 3.5 to 4. The -0.5 becomes -0, which compares
    // equal to 0.
    EXPECT_EQ(VectorHelper::RoundVector(Vector3(2.5f, 3.5f, -0.5f)), Vector3(2, 4, -0));
    int a = 1, b = 2;
    VectorHelper::Swap(a, b);
    EXPECT_EQ(a, 2);
}

TEST(VectorHelpers, RandomDirectionsStayInTheFirstQuadrant)
{
    // A fixed seed makes a failing draw repeatable.
    SeedRandom(3);
    for (int i = 0; i < 500; ++i)
    {
        auto flat = VectorHelper::GetRandomDirVector2();
        EXPECT_GE(flat.x, 0);
        EXPECT_GE(flat.y, 0);
        EXPECT_NEAR(glm::length(flat), 1, 1e-5f);
        auto solid = VectorHelper::GetRandomDirVector3();
        EXPECT_TRUE(solid.x >= 0 && solid.y >= 0 && solid.z >= 0);
        // With equal bounds of 5 the z range has no width, so the result must be exactly 5.
        auto boxed = VectorHelper::RandomVector(Vector3(-1, 2, 5), Vector3(1, 3, 5));
        EXPECT_TRUE(boxed.x >= -1 && boxed.x <= 1 && boxed.y >= 2 && boxed.y <= 3 && boxed.z == 5);
    }
    // Otherwise later tests would go on drawing from the seeded sequence.
    ResetRandom();
}

TEST(LayerMasks, MembershipNamesAndNumbers)
{
    int water = LayerMask::NameToLayer("Water");
    int ui = LayerMask::NameToLayer("UI");
    LayerMask mask = Marrowkit::LayerMaskHelper::NamesToMask({"Water", "UI", "No Such Layer"});
    EXPECT_EQ(mask.value, (1 << water) | (1 << ui)) << "an unknown name adds nothing";
    EXPECT_TRUE(Masks::Contains(mask, water));
    EXPECT_FALSE(Masks::Contains(mask, 0));

    // Bit 31 is the sign bit of a 32-bit int, so a membership test that asks for a result above
    // zero would miss it.
    LayerMask top = Marrowkit::LayerMaskHelper::LayerNumbersToMask({31, 3});
    EXPECT_TRUE(Masks::Contains(top, 31)) << "the highest layer counts";
    EXPECT_FALSE(Masks::Contains(Masks::Inverse(top), 31));
    // The numbers come out in ascending order, not in the order {31, 3} they were given.
    EXPECT_EQ(Masks::MaskToNumbers(top), (std::vector<int>{3, 31}));
    EXPECT_TRUE(Masks::MaskToNames(top).empty()) << "layers 3 and 31 have no names";
    // The value is taken as a layer number, not as a mask: 4 gives 1 << 4 = 16. Numbers wrap at
    // 32, so 33 acts as 1 and gives 2.
    EXPECT_EQ(Masks::GetRaycastValue(LayerMask(4)).value, 16);
    EXPECT_EQ(Masks::GetRaycastValue(LayerMask(33)).value, 2);

    // The mask 1 has bit 0 set, which is the Default layer.
    auto more = Masks::AddToMask(1, {"Water"});
    EXPECT_EQ(Masks::MaskToNames(more), (std::vector<std::string>{"Default", "Water"}));
    EXPECT_EQ(Masks::MaskToString(more), "Default, Water");
    EXPECT_EQ(Masks::MaskToString(more, "|"), "Default|Water");
    // UI is not in the mask, so removing it changes nothing and Water alone remains.
    EXPECT_EQ(Masks::RemoveFromMask(more, {"Default", "UI"}).value, 1 << water);
    EXPECT_EQ(Marrowkit::LayerMaskHelper::Create({"UI"}).value, 1 << ui);
    EXPECT_EQ(Marrowkit::LayerMaskHelper::Create({0, 1}).value, 3);
}

namespace
{
class RigidBodies : public Testing::WorldTest
{
};
}

TEST_F(RigidBodies, OneAxisChangesAndTheOthersStay)
{
    auto ship = SceneObject::Create("Ship");
    ship->transform.SetPosition({1, 2, 3});
    ship->transform.SetEulerAngles({10, 20, 30});
    auto& body = ship->AddComponent<Rigidbody>();
    Marrowkit::RigidbodyExtention::SetPosY(body, 9);
    EXPECT_EQ(body.Position(), Vector3(1, 9, 3));
    Marrowkit::RigidbodyExtention::SetRotationY(body, 90);
    // The angles are worked back out of the stored rotation, so they match within a tolerance
    // rather than exactly.
    auto angles = Space::EulerAngles(body.Rotation());
    EXPECT_NEAR(angles.x, 10, 1e-3f);
    EXPECT_NEAR(angles.y, 90, 1e-3f);
    EXPECT_NEAR(angles.z, 30, 1e-3f);
}

namespace
{
class Pictures : public Testing::UiTest
{
};

// A flat picture of the given size on the x-y plane, centred on its object.
std::shared_ptr<Mesh> Quad(Vector2 size)
{
    auto mesh = std::make_shared<Mesh>();
    // Corners lie half a size from the centre: a size of (4, 2) spans (-2, -1) to (2, 1), the
    // corners the camera test uses.
    for (auto corner : {Vector2(-0.5f, -0.5f), Vector2(0.5f, -0.5f), Vector2(0.5f, 0.5f), Vector2(-0.5f, 0.5f)})
    {
        MeshVertex vertex;
        vertex.position = Vector3(corner * size, 0);
        mesh->vertices.push_back(vertex);
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->MarkChanged();
    return mesh;
}
}

TEST_F(Pictures, APictureSizesByOneSideKeepingItsSpritesShape)
{
    SpriteRegistry::Current().Add({"Banner", 0, Vector2(0), Vector2(1), {400, 100}});
    auto& canvas = MakeCanvas();
    auto& banner = Box(canvas, "Banner", {0, 0}, {10, 10});
    banner.SetSprite("Banner");
    Marrowkit::ImageExtension::SetSizeByWidth(banner, 200);
    // The sprite is 400 by 100, so a width of 200 gives 200 × 100 / 400 = 50. The square box it
    // started from has no say.
    EXPECT_EQ(banner.RectTransform().SizeDelta(), Vector2(200, 50));
    Marrowkit::ImageExtension::SetSizeByHeight(banner, 60);
    EXPECT_EQ(banner.RectTransform().SizeDelta(), Vector2(240, 60));
    banner.SetColor({0.2f, 0.4f, 0.6f, 1});
    Marrowkit::ImageExtension::SetAlpha(banner, 0.25f);
    EXPECT_EQ(banner.Color(), Color(0.2f, 0.4f, 0.6f, 0.25f));

    auto& plain = Box(canvas, "Plain", {0, 0}, {10, 20});
    Marrowkit::ImageExtension::SetSizeByWidth(plain, 200);
    EXPECT_EQ(plain.RectTransform().SizeDelta(), Vector2(10, 20)) << "without a sprite nothing changes";
}

TEST_F(Pictures, AFlatPictureFillsTheViewOfEitherKindOfCamera)
{
    auto eye = SceneObject::Create("Camera");
    auto& camera = eye->AddComponent<Camera>();
    auto backdrop = SceneObject::Create("Backdrop");
    backdrop->transform.SetPosition({0, 0, 50});
    auto& picture = backdrop->AddComponent<MeshRenderer>();
    picture.mesh = Quad({4, 2});
    picture.material.colour = {1, 0.5f, 0, 1};
    Marrowkit::SpriteRendererExtension::SetAlpha(picture, 0.3f);
    EXPECT_EQ(picture.material.colour, Color(1, 0.5f, 0, 0.3f));

    camera.orthographic = true;
    camera.orthographicSize = 5;
    Marrowkit::SpriteRendererExtension::FitCamera(picture, camera);
    // The view is 10 high and 10 / 1920 × 1080 wide.
    EXPECT_NEAR(backdrop->transform.LocalScale().x, 5.625f / 4, 1e-4f);
    // An orthographic size of 5 is half the view's height: 10 high over a picture 2 high gives 5.
    EXPECT_NEAR(backdrop->transform.LocalScale().y, 5, 1e-4f);

    camera.orthographic = false;
    camera.fieldOfView = 90;
    // The picture still carries the scale of the first fit. The new one has to replace it, not
    // multiply it, to reach 100 / 2 = 50.
    Marrowkit::SpriteRendererExtension::FitCamera(picture, camera);
    EXPECT_NEAR(backdrop->transform.LocalScale().y, 50, 1e-3f) << "100 high at 50 in front";
    EXPECT_NEAR(backdrop->transform.LocalScale().x, 100 * camera.Aspect() / 4, 1e-3f);
    // Two opposite corners are enough to pin down both edges in each direction.
    for (auto corner : {Vector3(-2, -1, 0), Vector3(2, 1, 0)})
    {
        auto screen = camera.WorldToScreenPoint(backdrop->transform.TransformPoint(corner));
        // The screen is 1080 by 1920 with its centre at (540, 960), so a point on a side edge lies
        // 540 from the centre, whether at 0 or at 1080.
        EXPECT_NEAR(std::fabs(screen.x - 540), 540, 0.5f) << "its edges are the screen's";
        EXPECT_NEAR(std::fabs(screen.y - 960), 960, 0.5f);
    }
}
