// The transform, scene-object, layout-rectangle and text extensions on real hierarchies.
#include "framework/core/RectTransformExtension.h"
#include "framework/core/SceneObjectExtension.h"

#include "engine/core/World.h"
#include "tests/engine/ui_fixture.h"

using namespace Engine;

namespace
{
class Extensions : public Testing::UiTest
{
};
}

TEST_F(Extensions, ALayerGoesToTheWholeTreeAndChildrenSwitchTogether)
{
    auto root = SceneObject::Create("Root");
    auto a = SceneObject::Create("A", root.Get());
    auto b = SceneObject::Create("B", root.Get());
    auto deep = SceneObject::Create("Deep", a.Get());
    Marrowkit::SceneObjectExtension::SetLayerRecursively(*root, 5);
    for (auto object : {root, a, b, deep})
        EXPECT_EQ(object->Layer(), 5) << object->Name();

    Marrowkit::SceneObjectExtension::SetActiveChilds(*root, false);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(deep->ActiveSelf()) << "only the direct children";
    Marrowkit::SceneObjectExtension::SetActiveChilds(*root, true);
    EXPECT_TRUE(a->ActiveSelf() && b->ActiveSelf());
    EXPECT_FALSE(Marrowkit::SceneObjectExtension::IsTemplateAsset(*deep)) << "a live object";
}

TEST_F(Extensions, ARectangleStretchedOverItsParentCoversItExactly)
{
    auto& canvas = MakeCanvas();
    auto& panel = RectTransform::Create("Panel", &canvas.Owner());
    panel.SetSizeDelta({300, 200});
    panel.SetAnchoredPosition({50, -70});
    auto& layer = RectTransform::Create("Layer", &panel.Owner());
    layer.SetAnchors({0.2f, 0.2f}, {0.3f, 0.9f});
    layer.SetPivot({0, 1});
    layer.SetSizeDelta({40, 10});
    layer.Transform().SetLocalPosition({12, 34, 5});
    layer.Transform().SetLocalScale({2, 2, 2});

    Marrowkit::RectTransformExtension::StretchFullParent(layer);
    EXPECT_EQ(layer.AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(layer.AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(layer.OffsetMin(), Vector2(0, 0));
    EXPECT_EQ(layer.OffsetMax(), Vector2(0, 0));
    EXPECT_EQ(layer.Transform().LocalScale(), Vector3(1));
    auto inner = layer.WorldCorners();
    auto outer = panel.WorldCorners();
    for (int corner = 0; corner < 4; ++corner)
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(inner[corner][axis], outer[corner][axis], 1e-3f) << corner << " " << axis;
}

TEST_F(Extensions, EdgesMoveInwardsFromTheParentsEdgesAndSizesFollowTheAspect)
{
    namespace Rects = Marrowkit::RectTransformExtension;
    auto& canvas = MakeCanvas();
    auto& panel = RectTransform::Create("Panel", &canvas.Owner());
    Rects::StretchFullParent(panel);
    Rects::SetLeft(panel, 10);
    Rects::SetRight(panel, 20);
    Rects::SetTop(panel, 30);
    Rects::SetBottom(panel, 40);
    auto corners = panel.WorldCorners();
    EXPECT_NEAR(corners[0].x, 10, 1e-3f);
    EXPECT_NEAR(corners[0].y, 40, 1e-3f);
    EXPECT_NEAR(corners[2].x, 1080 - 20, 1e-3f);
    EXPECT_NEAR(corners[2].y, 1920 - 30, 1e-3f);

    auto& icon = RectTransform::Create("Icon", &canvas.Owner());
    Rects::SetSizeByWidth(icon, 200, 0.5f);
    EXPECT_EQ(icon.SizeDelta(), Vector2(200, 100));
    Rects::SetSizeByHeight(icon, 300, 1.5f);
    EXPECT_EQ(icon.SizeDelta(), Vector2(200, 300));
}
