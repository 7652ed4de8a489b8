#include "content/world/Scenery.h"

#include <cmath>
#include <numbers>

#include "content/world/ModelKit.h"
#include "engine/base/Random.h"

namespace Korvane::Content
{
using namespace Engine;
using Kit::Rgb;

namespace
{
struct Summit
{
    glm::vec2 at;  // in fractions of the radius
    float height;  // in fractions of the island's height
    float breadth; // in fractions of the radius
};

struct IslandShape
{
    float radius;
    float height;
    float stretch; // along x
    float plateau; // heights above this share of the top are cut flat, 1 for none
    std::vector<Summit> summits;
    std::uint64_t seed;
};

const IslandShape Shapes[IslandVariantCount] = {
    {200.0f, 88.0f, 1.0f, 1.0f, {{{0.05f, 0.1f}, 1.0f, 0.42f}, {{-0.35f, -0.2f}, 0.45f, 0.35f}}, 11},
    {250.0f, 64.0f, 1.3f, 1.0f, {{{-0.35f, 0.05f}, 1.0f, 0.34f}, {{0.35f, -0.1f}, 0.8f, 0.36f}}, 23},
    {190.0f, 36.0f, 2.2f, 1.0f, {{{0.2f, 0.0f}, 1.0f, 0.4f}, {{-0.4f, 0.1f}, 0.6f, 0.45f}}, 37},
    {70.0f, 48.0f, 1.0f, 1.0f, {{{0.0f, 0.0f}, 1.0f, 0.5f}}, 41},
    {150.0f, 38.0f, 1.2f, 0.7f, {{{0.0f, 0.0f}, 1.0f, 0.62f}}, 53},
};

glm::vec4 Ground(float height, float top, float steepness)
{
    // Sand at the waterline, grass on the lower slopes, dark woods above, bare rock on steep ground.
    if (height < top * 0.06f + 1.5f)
        return Rgb(0xE2CE98);
    if (steepness > 0.72f)
        return Rgb(0x8C877C);
    if (height > top * 0.62f)
        return Rgb(0x3F7136);
    return Rgb(0x5E9B47);
}

std::shared_ptr<const Mesh> IslandMesh(const IslandShape& shape)
{
    Random random(shape.seed);
    const int rings = 7, around = 20;
    // A polar grid: the outer ring lies below the water so the shore is where the slope crosses it.
    std::vector<glm::vec3> points;
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s < around; ++s)
        {
            float fraction = static_cast<float>(r) / rings;
            float angle = (s + (r % 2) * 0.5f) * 2.0f * std::numbers::pi_v<float> / around;
            float wobble = r == 0 ? 0.0f : random.Range(0.82f, 1.12f);
            glm::vec2 p = glm::vec2(std::cos(angle), std::sin(angle)) * (fraction * wobble);
            float h = 0.0f;
            for (const Summit& summit : shape.summits)
            {
                float d = glm::length(p - summit.at) / summit.breadth;
                h = std::max(h, summit.height * std::exp(-d * d * 1.4f));
            }
            h = std::min(h, shape.plateau);
            h *= shape.height * random.Range(0.9f, 1.08f);
            // The shore slopes gently into the water, then drops off below it.
            h -= fraction * fraction * shape.height * 0.12f + (r == rings ? shape.height * 0.1f + 4.0f : 0.0f);
            points.push_back({p.x * shape.radius * shape.stretch, h, p.y * shape.radius});
        }
    Mesh mesh;
    auto triangle = [&](int a, int b, int c) {
        glm::vec3 pa = points[a], pb = points[b], pc = points[c];
        glm::vec3 n = glm::cross(pb - pa, pc - pa);
        if (n.y < 0.0f)
        {
            std::swap(pb, pc);
            n = -n;
        }
        float length = glm::length(n);
        if (length < 1e-6f)
            return;
        n /= length;
        float mid = (pa.y + pb.y + pc.y) / 3.0f;
        glm::vec4 colour = Ground(mid, shape.height, 1.0f - n.y);
        auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const glm::vec3& p : {pa, pb, pc})
            mesh.vertices.push_back({p, n, colour, {0, 0}});
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
    };
    // The centre fan, then the rings, each quad split into two faces.
    for (int s = 0; s < around; ++s)
        triangle(0, around + s, around + (s + 1) % around);
    for (int r = 1; r < rings; ++r)
        for (int s = 0; s < around; ++s)
        {
            int a = r * around + s, b = r * around + (s + 1) % around;
            int c = (r + 1) * around + s, d = (r + 1) * around + (s + 1) % around;
            triangle(a, c, d);
            triangle(a, d, b);
        }
    mesh.MarkChanged();
    return std::make_shared<const Mesh>(std::move(mesh));
}

const std::shared_ptr<const Mesh>& IslandMeshOf(int variant)
{
    static const std::shared_ptr<const Mesh> meshes[IslandVariantCount] = {IslandMesh(Shapes[0]), IslandMesh(Shapes[1]),
                                                                           IslandMesh(Shapes[2]), IslandMesh(Shapes[3]),
                                                                           IslandMesh(Shapes[4])};
    return meshes[((variant % IslandVariantCount) + IslandVariantCount) % IslandVariantCount];
}
}

Ref<SceneObject> BuildIsland(int variant)
{
    Ref<SceneObject> root = SceneObject::Create("Island");
    Kit::Model(*root, "Land", IslandMeshOf(variant), Kit::PaintMaterial());
    return root;
}

Ref<SceneObject> BuildHorizonIslands()
{
    struct Place
    {
        float bearing, distance, turn;
        int variant;
    };
    // Spaced round the compass so that every heading has land somewhere in view; the two ahead stand
    // off the bow on either side, behind where the enemy sails.
    static const Place places[] = {{-10.0f, 1200.0f, 80.0f, 1}, {12.0f, 1050.0f, 20.0f, 0},
                                   {-48.0f, 980.0f, 130.0f, 2}, {40.0f, 1350.0f, 0.0f, 3},
                                   {95.0f, 1250.0f, 40.0f, 4},  {150.0f, 1100.0f, 200.0f, 1},
                                   {215.0f, 1400.0f, 10.0f, 0}, {275.0f, 1000.0f, 300.0f, 2}};
    Ref<SceneObject> root = SceneObject::Create("Islands");
    int number = 1;
    for (const Place& place : places)
    {
        Ref<SceneObject> island = BuildIsland(place.variant);
        island->SetName(fmt::format("Island{}", number++));
        island->SetParent(root.Get(), false);
        float bearing = glm::radians(place.bearing);
        island->transform.SetLocalPosition(
            {std::sin(bearing) * place.distance, 0.0f, std::cos(bearing) * place.distance});
        island->transform.SetLocalEulerAngles({0.0f, place.turn, 0.0f});
    }
    return root;
}
}
