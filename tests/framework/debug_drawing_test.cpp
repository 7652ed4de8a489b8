// Debug lines in the frame's draw list, the debug shapes made of them, and the render-mode switch
// of lit materials.
#include "framework/core/DebugLines.h"
#include "framework/core/GizmosDrawer.h"
#include "framework/core/StandardShaderUtils.h"

#include "engine/core/Time.h"
#include "engine/frame/Frame.h"
#include "engine/render/Camera.h"
#include "tests/support/GameTest.h"

using namespace Engine;
namespace DebugLines = Marrowkit::DebugLines;

namespace
{
class DebugDrawing : public Testing::WorldTest
{
protected:
    // The frame as the host would draw it, and the colours of the lines it holds.
    std::vector<Color> DrawnLineColours()
    {
        // A line's bar has eight vertices in a row, all meant to have the line's colour, so every
        // eighth vertex yields one colour per line. Unlit items with a mesh are taken for lines; a
        // scene with other unlit meshes would add their colours too.
        DrawList list;
        Frame::Build(list);
        std::vector<Color> colours;
        for (auto& item : list.items)
            if (item.material.kind == MaterialKind::Unlit && item.mesh)
                for (std::size_t v = 0; v < item.mesh->vertices.size(); v += 8)
                    colours.push_back(item.mesh->vertices[v].colour);
        return colours;
    }
};
}

TEST_F(DebugDrawing, ALineShowsForItsDurationAsABarOfItsColour)
{
    SceneObject::Create("Camera")->AddComponent<Camera>();
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    // With no duration given the red line lasts one frame, while the blue one asks for half a
    // second. One frame later only the blue one may remain.
    DebugLines::DrawLine({0, 0, 5}, {3, 4, 5}, red);
    DebugLines::DrawLine({0, 0, 5}, {0, 0, 9}, blue, 0.5f);
    Frames(1);
    ASSERT_EQ(DebugLines::Lines().size(), 1u) << "the one-frame line is gone after its frame";
    // A second red line joins the blue one that is still alive, so the next frame has two bars to
    // draw.
    DebugLines::DrawLine({1, 1, 5}, {1, 2, 5}, red);
    world().RunFrame(1.0f / 60.0f);
    // The bar that the last frame drew for the two lines: 8 corners and 12 triangles each.
    DrawList list;
    Frame::Build(list);
    // All lines share one mesh, so a single unlit item is expected and its counts are sums: 2 × 8
    // vertices and 2 × 12 triangles.
    const Mesh* bars = nullptr;
    for (auto& item : list.items)
        if (item.material.kind == MaterialKind::Unlit)
            bars = item.mesh.get();
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->vertices.size(), 16u);
    EXPECT_EQ(bars->TriangleCount(), 24u);
    auto size = bars->Bounds().Size();
    // The blue bar runs from z 5 to 9 and ends flush with its points. The red bar lies at z 5 and
    // is centred on its line, so half its width reaches below 5 and adds Width / 2 to the extent
    // of 4.
    EXPECT_NEAR(size.z, 4 + DebugLines::Width / 2, 1e-4f) << "the blue line runs 4 along z, the red one across it";

    // The blue line has already lived through the two frames above, so another half second is
    // enough to outlast its duration.
    Run(0.5f);
    EXPECT_TRUE(DebugLines::Lines().empty());
    EXPECT_TRUE(DrawnLineColours().empty()) << "nothing left to draw";
    // Start and end coincide, so there is no direction to build a bar along; normalising it would
    // divide by zero.
    DebugLines::DrawLine({0, 0, 0}, {0, 0, 0}, red);
    EXPECT_NO_THROW(Frames(1)) << "a line of no length draws nothing";
}

TEST_F(DebugDrawing, ShapesDrawInDebugBuildsOnly)
{
    const Color green{0, 1, 0, 1};
    struct Case
    {
        const char* name;
        std::function<void()> draw;
        // The number expected in a debug build. An arrow is its shaft and four head strokes, so 5,
        // an arrow end only the 4 strokes, and a cross one line per axis; cubes and points have
        // the 12 edges of a box. In other builds the same calls must add nothing.
        std::size_t lines;
    };
    auto transform = SceneObject::Create("Hull");
    const Case cases[] = {
        {"arrow",
         [] {
             Marrowkit::GizmosDrawer::DrawArrow({0, 0, 0}, {0, 0, 2});
         },
         5},
        {"arrow end",
         [&] {
             Marrowkit::GizmosDrawer::DrawArrowEnd({0, 0, 0}, {1, 0, 0}, green);
         },
         4},
        {"cross",
         [&] {
             Marrowkit::GizmosDrawer::DrawCross({1, 1, 1}, 2, green);
         },
         3},
        {"point",
         [] {
             Marrowkit::GizmosDrawer::DrawPoint({0, 0, 0});
         },
         12},
        {"rectangle",
         [&] {
             Marrowkit::GizmosDrawer::DrawRectangle(Rect{0, 0, 4, 2}, green);
         },
         4},
        {"ray",
         [&] {
             Marrowkit::GizmosDrawer::DrawRay(Ray({0, 0, 0}, {0, 1, 0}), 3, green, 1);
         },
         1},
        {"cube",
         [&] {
             Marrowkit::GizmosDrawer::DrawCube({0, 0, 0}, green, {1, 2, 3});
         },
         12},
        {"gizmo cube",
         [&] {
             Marrowkit::GizmosDrawer::DrawGizmoCube(transform->transform, {0, 1, 0}, {1, 1, 1}, true);
         },
         12},
        {"handles", [&] { Marrowkit::GizmosDrawer::DrawHandlesBounds({}, green); }, 0},
    };
    for (const Case& c : cases)
    {
        // The count is taken as a difference, so a row depends only on its own call and not on an
        // empty list.
        auto before = DebugLines::Lines().size();
        c.draw();
        auto added = DebugLines::Lines().size() - before;
#ifdef IS_DEBUG
        EXPECT_EQ(added, c.lines) << c.name;
#else
        EXPECT_EQ(added, 0u) << c.name;
#endif
        // Outlasts the ray, which asks for a duration of 1, so that each shape's lines have run
        // out before the next row starts.
        Run(1.1f);
    }
#ifdef IS_DEBUG
    // The list is empty after the last Run, which is why lines[0] can be taken for the shaft and
    // the rest for the head. The direction has length 2 but a length of 1 is asked for, so the
    // shaft must follow the argument and not the vector.
    Marrowkit::GizmosDrawer::DrawArrow({0, 0, 0}, {0, 0, 2}, 1, 0.2f);
    auto lines = DebugLines::Lines();
    EXPECT_EQ(lines[0].color, Colors::White) << "no colour draws white";
    EXPECT_NEAR(glm::length(lines[0].end - lines[0].start), 1, 1e-5f) << "the shaft is the arrow's length";
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        EXPECT_NEAR(glm::length(lines[i].end - lines[i].start), 0.2f, 1e-5f) << "the head strokes";
        // The arrow points along +z and each stroke starts at the tip, so a stroke that leads back
        // ends at a smaller z.
        EXPECT_LT(lines[i].end.z, lines[i].start.z) << "they point back";
    }
#endif
}

TEST(RenderModes, EachModeWritesItsSettingsAndTheBlendTheRendererDraws)
{
    using Marrowkit::StandardShaderUtils::BlendMode;
    struct Case
    {
        BlendMode mode;
        int source, destination, zWrite;
        std::set<std::string> keywords;
        int queue;
        // Here the unqualified BlendMode is the shader utility's, brought in by the using
        // declaration above, so the renderer's own has to be written in full. Four modes map to
        // two ways of drawing: Cutout draws as opaque, Fade and Transparent as transparent.
        Engine::BlendMode drawn;
    };
    const Case cases[] = {
        {BlendMode::Opaque, 1, 0, 1, {}, -1, Engine::BlendMode::Opaque},
        {BlendMode::Cutout, 1, 0, 1, {"_ALPHATEST_ON"}, 2450, Engine::BlendMode::Opaque},
        {BlendMode::Fade, 5, 10, 0, {"_ALPHABLEND_ON"}, 3000, Engine::BlendMode::Transparent},
        {BlendMode::Transparent, 1, 10, 1, {"_ALPHAPREMULTIPLY_ON"}, 3000, Engine::BlendMode::Transparent},
    };
    // One material goes through all the rows in turn, so each mode must also undo the one before
    // it. Going from Cutout to Fade, for example, _ALPHATEST_ON has to be removed; the comparison
    // of the whole keyword set catches a leftover.
    Marrowkit::StandardShaderMaterial material;
    for (const Case& c : cases)
    {
        Marrowkit::StandardShaderUtils::ChangeRenderMode(material, c.mode);
        EXPECT_EQ(material.floats.at("_Mode"), static_cast<float>(static_cast<int>(c.mode)));
        EXPECT_EQ(material.ints.at("_SrcBlend"), c.source);
        EXPECT_EQ(material.ints.at("_DstBlend"), c.destination);
        EXPECT_EQ(material.ints.at("_ZWrite"), c.zWrite);
        EXPECT_EQ(material.keywords, c.keywords) << "the other keywords are off";
        EXPECT_EQ(material.renderQueue, c.queue);
        EXPECT_EQ(material.material.blend, c.drawn);
    }
    // The third argument overrides the mode's own depth-write setting: Fade gives 0 in the table
    // above and 1 here.
    Marrowkit::StandardShaderUtils::ChangeRenderMode(material, BlendMode::Fade, 1);
    EXPECT_EQ(material.ints.at("_ZWrite"), 1);
    auto before = material.ints;
    // The value 8 names none of the modes. The material keeps the integers that Fade left,
    // including the overridden _ZWrite of 1.
    Marrowkit::StandardShaderUtils::ChangeRenderMode(material, static_cast<BlendMode>(8));
    EXPECT_EQ(material.ints, before) << "an unknown mode changes nothing";
}
