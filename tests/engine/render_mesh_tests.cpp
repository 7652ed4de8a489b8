// The mesh builders make closed shapes whose faces point outwards, hulls with a pointed bow and a dark
// waterline, and the UI atlas packs pictures without overlap or bleeding.
#include <cmath>
#include <numbers>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/UiAtlas.h"

namespace
{
using namespace Engine;

// With outward clockwise faces, this is the enclosed volume; inside-out faces make it negative, and a hole
// or a stray face makes it wrong.
float SignedVolume(const Mesh& mesh)
{
    double volume = 0.0;
    // The bound i + 2 keeps an empty list or an incomplete last triangle from being read past the
    // end.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    {
        glm::dvec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                   c = mesh.vertices[mesh.indices[i + 2]].position;
        // Each triangle forms a tetrahedron with the origin, whose signed volume is a . (b x c) /
        // 6. Over a closed surface the parts outside the shape cancel, so the sum does not depend
        // on where the origin lies. It is summed in double because large terms of opposite sign
        // may meet.
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(volume);
}

// Share of triangles whose corner normals lean the same way as the face.
float NormalsAgreeingWithFaces(const Mesh& mesh)
{
    int agreeing = 0, total = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    {
        const MeshVertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                         &c = mesh.vertices[mesh.indices[i + 2]];
        glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // A triangle without area has no direction to compare, so it counts neither for nor
        // against.
        if (glm::length(face) < 1e-9f)
            continue;
        ++total;
        if (glm::dot(face, a.normal + b.normal + c.normal) > 0.0f)
            ++agreeing;
    }
    // A mesh with no usable triangle gives 0, so it fails the checks below instead of passing as
    // perfect.
    return total ? static_cast<float>(agreeing) / total : 0.0f;
}

constexpr float Pi = std::numbers::pi_v<float>;

struct ShapeCase
{
    const char* name;
    Mesh shape;
    // The exact volume of the ideal shape, not of its polygon approximation.
    float Volume;
    float Tolerance; // relative; round shapes are polygons
};

TEST(RenderMesh, ShapesAreClosedAndFaceOutwards)
{
    // The expected values follow from the sizes: 2 * 3 * 4 = 24 for the box, 2 * 2 * 1 = 4 for the
    // tapered box with equal ends, and pi * 1 * 3 / 3 = pi for the cone. A cylinder of 64 sides
    // loses about 0.16 percent against a true circle, well within its 1 percent.
    const ShapeCase cases[] = {
        {"box", MeshBuilder::Box({2.0f, 3.0f, 4.0f}), 24.0f, 1e-4f},
        {"tapered box", MeshBuilder::TaperedBox({2.0f, 2.0f}, {2.0f, 2.0f}, 1.0f, 0.5f), 4.0f, 1e-4f},
        {"sphere", MeshBuilder::Sphere(1.0f, 48, 32), 4.0f / 3.0f * Pi, 0.02f},
        {"cylinder", MeshBuilder::Cylinder(1.0f, 1.0f, 2.0f, 64), 2.0f * Pi, 0.01f},
        {"cone", MeshBuilder::Cone(1.0f, 3.0f, 64), Pi, 0.01f},
    };
    for (const ShapeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(SignedVolume(c.shape), c.Volume, c.Volume * c.Tolerance);
        EXPECT_EQ(NormalsAgreeingWithFaces(c.shape), 1.0f);
        // MakeFlat changes the mesh in place, so it works on a copy.
        Mesh flat = c.shape;
        MeshBuilder::MakeFlat(flat);
        EXPECT_NEAR(SignedVolume(flat), c.Volume, c.Volume * c.Tolerance);
        // A flat mesh shares no corners, because a corner holds one normal and neighbouring faces
        // need different ones. Every index therefore has a vertex of its own.
        EXPECT_EQ(flat.vertices.size(), flat.indices.size());
        EXPECT_EQ(NormalsAgreeingWithFaces(flat), 1.0f);
    }
    // Shapes are centred on their origin.
    Mesh box = MeshBuilder::Box({2.0f, 3.0f, 4.0f});
    EXPECT_EQ(box.Bounds().min, glm::vec3(-1.0f, -1.5f, -2.0f));
    EXPECT_EQ(box.Bounds().max, glm::vec3(1.0f, 1.5f, 2.0f));
}

TEST(RenderMesh, HullHasAPointedBowAndADarkWaterline)
{
    HullShape shape;
    shape.length = 40.0f;
    shape.beam = 6.0f;
    // Without rake the mesh is expected to be exactly as long as the shape, and the bow is looked
    // for at that end.
    shape.bowRake = 0.0f;
    Mesh hull = MeshBuilder::Hull(shape);

    EXPECT_GT(SignedVolume(hull), 0.0f);
    // The block around the hull, up to the top of the raised bow, is the upper limit. A hull that
    // narrows must enclose less.
    EXPECT_LT(SignedVolume(hull), shape.length * shape.beam * (shape.draft + shape.freeboard + shape.bowSheer));
    // Less strict than for the simple shapes: up to 3 faces in 100 may have smoothed corner
    // normals that lean away from them.
    EXPECT_GT(NormalsAgreeingWithFaces(hull), 0.97f);
    EXPECT_NEAR(hull.Bounds().Size().z, shape.length, 1e-3f);
    // The mesh comes out a little wider than the nominal beam: 6 * 1.03 = 6.18, give or take 0.05.
    EXPECT_NEAR(hull.Bounds().Size().x, shape.beam * 1.03f, 0.05f);

    // Largest half width and height found in each region. They start at zero, so a region without
    // vertices would leave its value there.
    float widestNearBow = 0.0f, widestNearStern = 0.0f, deckAtBow = 0.0f, deckAmidships = 0.0f;
    for (const MeshVertex& v : hull.vertices)
    {
        // The bow is at the positive end of z. At a length of 40 this picks the vertices beyond
        // 19.99, and the stern test mirrors it at -19.99.
        if (v.position.z > shape.length * 0.5f - 0.01f)
            widestNearBow = std::max(widestNearBow, std::abs(v.position.x));
        if (v.position.z < -shape.length * 0.5f + 0.01f)
            widestNearStern = std::max(widestNearStern, std::abs(v.position.x));
        if (v.position.z > shape.length * 0.5f - 0.01f)
            deckAtBow = std::max(deckAtBow, v.position.y);
        // Takes in one station's spacing to either side of the middle, so it does not need a ring
        // of vertices at exactly z = 0.
        if (std::abs(v.position.z) < shape.length / shape.stations)
            deckAmidships = std::max(deckAmidships, v.position.y);
        // Whatever touches the waterline is the band's colour.
        if (std::abs(v.position.y) < 1e-4f)
            ADD_FAILURE() << "a corner sits on the waterline itself";
    }
    EXPECT_LT(widestNearBow, 1e-3f) << "the bow comes to a point";
    EXPECT_GT(widestNearStern, shape.beam * 0.5f * shape.sternWidth * 0.9f) << "the stern is a transom";
    EXPECT_GT(deckAtBow, deckAmidships + shape.bowSheer * 0.9f) << "the sheer rises to the bow";

    // Every face that straddles the waterline is in the band's colour.
    for (std::size_t i = 0; i + 2 < hull.indices.size(); i += 3)
    {
        // The limits start far outside any height in the hull, so the first corner replaces both.
        float low = 1e9f, high = -1e9f;
        for (int k = 0; k < 3; ++k)
        {
            float y = hull.vertices[hull.indices[i + k]].position.y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
        // Strict comparisons are enough, because the loop above has already failed the test for
        // any corner lying at y = 0.
        if (low < 0.0f && high > 0.0f)
        {
            // The first corner's colour stands for the face.
            EXPECT_EQ(hull.vertices[hull.indices[i]].colour, shape.waterlineColour);
        }
    }
}

TEST(RenderMesh, MergeMovesTintsAndKeepsMirroredPartsOutwardFacing)
{
    Mesh ship;
    Mesh part = MeshBuilder::Box({1.0f, 1.0f, 1.0f}, {1.0f, 0.5f, 1.0f, 1.0f});
    // Taken before the merges, so that the check below shows they raised it. Caches can then tell
    // that the mesh has changed.
    std::uint64_t version = ship.Version();
    // The tint multiplies the part's own colour: (1, 0.5, 1) by (0.5, 1, 1) gives (0.5, 0.5, 1).
    // The unit box ends up between x = 9.5 and 10.5.
    MeshBuilder::Merge(ship, part, glm::translate(glm::mat4(1.0f), {10.0f, 0.0f, 0.0f}), {0.5f, 1.0f, 1.0f, 1.0f});
    // A negative scale mirrors the part and turns its faces inside out unless the merge reverses
    // their winding. Unreversed, the volumes would sum to 1 - 2 = -1 instead of 3.
    MeshBuilder::Merge(ship, part, glm::scale(glm::mat4(1.0f), {-2.0f, 1.0f, 1.0f}));
    EXPECT_GT(ship.Version(), version);
    EXPECT_EQ(ship.vertices.size(), part.vertices.size() * 2);
    EXPECT_NEAR(SignedVolume(ship), 1.0f + 2.0f, 1e-4f);
    EXPECT_EQ(NormalsAgreeingWithFaces(ship), 1.0f);
    EXPECT_EQ(ship.vertices.front().colour, glm::vec4(0.5f, 0.5f, 1.0f, 1.0f));
    EXPECT_NEAR(ship.Bounds().max.x, 10.5f, 1e-5f);
    EXPECT_NEAR(ship.Bounds().min.x, -1.0f, 1e-5f);
    // A copy is a mesh of its own for the renderer's caches.
    Mesh copy = ship;
    EXPECT_NE(copy.Id(), ship.Id());
}

// A picture of one colour, four bytes to a pixel with straight alpha. A test can then tell from
// any pixel which picture it came from.
Image Solid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        image.pixels.insert(image.pixels.end(), {r, g, b, a});
    return image;
}

TEST(RenderAtlas, PacksWithoutOverlapAndRepeatsEdgesIntoTheMargin)
{
    UiAtlas atlas(256, 1024, 2);
    std::vector<std::pair<std::string, UiAtlasEntry>> placed;
    for (int i = 0; i < 40; ++i)
    {
        // The sizes look irregular but are the same on every run: widths from 10 to 69 and heights
        // from 8 to 57. For i = 1 the picture is 47 by 11, and for i = 2 it is 24 by 14.
        int w = 10 + (i * 37) % 60, h = 8 + (i * 53) % 50;
        std::string name = "icon" + std::to_string(i);
        // The red channel carries the picture's number. Full alpha keeps it unchanged when the
        // atlas multiplies colour by alpha.
        placed.push_back({name, atlas.Add(name, Solid(w, h, static_cast<std::uint8_t>(i), 200, 100, 255))});
    }
    const Texture& texture = *atlas.Texture();
    EXPECT_GT(texture.Height(), 256) << "the atlas grew to fit";
    for (std::size_t i = 0; i < placed.size(); ++i)
    {
        const UiAtlasEntry& a = placed[i].second;
        // An entry gives the picture alone, without its margin, so it must stay 2 pixels away from
        // every edge of the texture.
        EXPECT_GE(a.x, 2);
        EXPECT_GE(a.y, 2);
        EXPECT_LE(a.x + a.width + 2, texture.Width());
        EXPECT_LE(a.y + a.height + 2, texture.Height());
        for (std::size_t j = i + 1; j < placed.size(); ++j)
        {
            const UiAtlasEntry& b = placed[j].second;
            // Two margins of 2 lie between neighbours, so the pictures need a gap of 4 on at least
            // one axis. One such axis is enough for the rectangles to be apart.
            bool apart = a.x + a.width + 4 <= b.x || b.x + b.width + 4 <= a.x || a.y + a.height + 4 <= b.y ||
                         b.y + b.height + 4 <= a.y;
            EXPECT_TRUE(apart) << placed[i].first << " and " << placed[j].first << " overlap with their margins";
        }
        // The picture and its margin hold the picture's colour, so filtering never reaches a neighbour.
        auto red = [&](int x, int y) {
            // Rows follow one another from the top, four bytes to a pixel, and the first of them
            // is red.
            return texture.Pixels()[(static_cast<std::size_t>(y) * texture.Width() + x) * 4];
        };
        // These are the outermost corners of the margin. On the far side x + width is already the
        // first pixel of the margin, so one more reaches the second.
        EXPECT_EQ(red(a.x - 2, a.y - 2), static_cast<std::uint8_t>(i));
        EXPECT_EQ(red(a.x + a.width + 1, a.y + a.height + 1), static_cast<std::uint8_t>(i));
    }
    // Coordinates follow the atlas's current size, the top of the picture first.
    const UiAtlasEntry& first = *atlas.Find("icon0");
    glm::vec4 uv = atlas.Uv(first);
    EXPECT_FLOAT_EQ(uv.x, first.x / 256.0f);
    EXPECT_FLOAT_EQ(uv.w, float(first.y + first.height) / texture.Height());
    EXPECT_EQ(atlas.Find("missing"), nullptr);
}

// Packing a whole set at once grows the texture once, and gives the places and pixels that adding the
// pictures one by one gives.
TEST(RenderAtlas, ASetPackedAtOnceMatchesOneByOne)
{
    std::vector<std::pair<std::string, Image>> pictures;
    // The same sizes as in the test above, but an alpha of 200 makes both ways of adding multiply
    // the colours as well.
    for (int i = 0; i < 40; ++i)
        pictures.emplace_back("icon" + std::to_string(i),
                              Solid(10 + (i * 37) % 60, 8 + (i * 53) % 50, static_cast<std::uint8_t>(i), 90, 30, 200));
    UiAtlas single(256, 1024, 2), batch(256, 1024, 2);
    for (const auto& [name, image] : pictures)
        single.Add(name, image);
    // Read before the batch is added, so that the difference counts only its own changes.
    std::uint64_t version = batch.Texture()->Version();
    batch.Add(pictures);
    EXPECT_GT(batch.Texture()->Height(), 256);
    EXPECT_EQ(batch.Texture()->Height(), single.Texture()->Height());
    // With 40 pictures the version may rise by at most 41. Growing in several stages, or touching
    // the texture more than once for a picture, would exceed that.
    EXPECT_LE(batch.Texture()->Version(), version + 1 + pictures.size()) << "one growth, one edit per picture";
    for (const auto& [name, image] : pictures)
    {
        const UiAtlasEntry& a = *single.Find(name);
        const UiAtlasEntry& b = *batch.Find(name);
        EXPECT_EQ(std::tie(a.x, a.y, a.width, a.height), std::tie(b.x, b.y, b.width, b.height)) << name;
    }
    // Compares the whole texture, so the margins and the unused space must match as well as the
    // pictures.
    EXPECT_EQ(batch.Texture()->Pixels(), single.Texture()->Pixels());
}

TEST(RenderAtlas, StoresPremultipliedAlphaAndRefusesWhatCannotFit)
{
    UiAtlas atlas(64, 64, 1);
    const UiAtlasEntry& half = atlas.Add("glass", Solid(4, 4, 200, 100, 50, 128));
    // The start of the picture's first pixel: row times the atlas width of 64, plus the column,
    // times four bytes.
    const std::uint8_t* p = &atlas.Texture()->Pixels()[(static_cast<std::size_t>(half.y) * 64 + half.x) * 4];
    // Each colour is multiplied by 128 / 255: 200 becomes 100.4, stored as 100, 100 becomes 50 and
    // 50 becomes 25. The alpha itself is kept.
    EXPECT_EQ(p[0], 100);
    EXPECT_EQ(p[1], 50);
    EXPECT_EQ(p[2], 25);
    EXPECT_EQ(p[3], 128);

    // The same name and size is redrawn in place.
    std::uint64_t version = atlas.Texture()->Version();
    const UiAtlasEntry& again = atlas.Add("glass", Solid(4, 4, 255, 255, 255, 255));
    EXPECT_EQ(again.x, half.x);
    // The place is the same but the pixels are new, and the version is what tells a renderer to
    // upload them again.
    EXPECT_GT(atlas.Texture()->Version(), version);

    // Each refusal has its own cause: 80 is wider than the atlas, 70 is taller than the 64 it may
    // reach, and the last picture has no pixels at all. All are reported by an exception.
    EXPECT_THROW(atlas.Add("wide", Solid(80, 4, 0, 0, 0, 255)), std::runtime_error);
    EXPECT_THROW(atlas.Add("tall", Solid(8, 70, 0, 0, 0, 255)), std::runtime_error);
    EXPECT_THROW(atlas.Add("empty", Image{}), std::runtime_error);
}

TEST(RenderDrawList, TexturesAreHandedOverOnceAndFoundById)
{
    auto a = std::make_shared<Texture>(TextureFormat::R8, 8, 8);
    auto b = std::make_shared<Texture>(TextureFormat::Rgba8, 2, 2);
    DrawList list;
    // Use returns the texture's id and keeps the texture in the list the first time only. A null
    // texture gives 0 and is not kept, so the four calls leave two entries.
    EXPECT_EQ(list.Use(a), a->Id());
    EXPECT_EQ(list.Use(a), a->Id());
    EXPECT_EQ(list.Use(b), b->Id());
    EXPECT_EQ(list.Use(nullptr), 0u);
    EXPECT_EQ(list.textures.size(), 2u);
    EXPECT_EQ(list.FindTexture(b->Id()), b.get());
    // Id 0 stands for no texture and finds nothing, which matches what Use returns for null.
    EXPECT_EQ(list.FindTexture(0), nullptr);

    std::uint64_t version = b->Version();
    // Asking for writable pixels is what raises the version, so a caller need not report the
    // change separately.
    b->EditPixels()[0] = 255;
    EXPECT_GT(b->Version(), version);
    // From 2 by 2 to 4 by 1 the size stays at 16 bytes, but the rows are laid out differently; the
    // first pixel is the one that must keep its place.
    b->Resize(4, 1);
    EXPECT_EQ(b->Pixels().size(), 16u);
    EXPECT_EQ(b->Pixels()[0], 255) << "the top-left pixel stays where it was";

    // Clearing drops the list's hold on the textures. The test's own pointers still keep them
    // alive.
    list.ClearFrame();
    EXPECT_TRUE(list.textures.empty());
}
}
