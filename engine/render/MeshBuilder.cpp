/*
 * Builds each shape by appending vertices and index triples to a local mesh, then calls
 * MarkChanged so the bounds match. The shapes leave the winding to AddTriangle, which turns a
 * triangle towards an outward hint, except for the hull's sides, which write their indices
 * directly. Vertices are duplicated where a normal, colour or texture coordinate has to break, as
 * at box edges, cap rims and the sphere's seam. Merge and MakeFlat work on finished meshes and
 * rely on the winding they find.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <numbers>

namespace Engine::MeshBuilder
{
namespace
{
constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

std::uint32_t AddVertex(Mesh& mesh, const glm::vec3& position, const glm::vec3& normal, const glm::vec4& colour,
                        const glm::vec2& uv)
{
    mesh.vertices.push_back({position, normal, colour, uv});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// Adds a triangle facing the side that outward points to, whatever order the corners came in.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, const glm::vec3& outward)
{
    const glm::vec3& pa = mesh.vertices[a].position;
    glm::vec3 n = glm::cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa);
    // Swapping two corners reverses the normal. A triangle without area gives a dot product of 0
    // and goes in as it came.
    if (glm::dot(n, outward) < 0.0f)
        std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A flat four-cornered face, corners in order round its edge, facing the side that outward points to.
void AddFlatQuad(Mesh& mesh, const std::array<glm::vec3, 4>& corners, const glm::vec4& colour, const glm::vec3& outward)
{
    // Two corners may coincide, which leaves the first triangle without area; the second then
    // gives the normal. The hull's transom does this at the keel, where corners 1 and 2 are one
    // point. With both empty, nothing is added.
    glm::vec3 n = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    if (glm::length(n) < 1e-12f)
        n = glm::cross(corners[2] - corners[0], corners[3] - corners[0]);
    if (glm::length(n) < 1e-12f)
        return;
    n = glm::normalize(n);
    if (glm::dot(n, outward) < 0.0f)
        n = -n;
    const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int i = 0; i < 4; ++i)
        AddVertex(mesh, corners[i], n, colour, uvs[i]);
    AddTriangle(mesh, first, first + 1, first + 2, n);
    AddTriangle(mesh, first, first + 2, first + 3, n);
}

// Eight corners of a convex box-like solid, bottom four then top four, each in order round its face.
void AddHexahedron(Mesh& mesh, const std::array<glm::vec3, 8>& p, const glm::vec4& colour)
{
    // The mean point of a convex solid lies inside it, so the way from there to the middle of a
    // face points outwards.
    glm::vec3 centre{0.0f};
    for (const glm::vec3& corner : p)
        centre += corner / 8.0f;
    auto face = [&](int a, int b, int c, int d) {
        glm::vec3 middle = (p[a] + p[b] + p[c] + p[d]) * 0.25f;
        AddFlatQuad(mesh, {p[a], p[b], p[c], p[d]}, colour, middle - centre);
    };
    face(4, 5, 6, 7);
    face(0, 1, 2, 3);
    // Joins each bottom edge to the top edge above it: for i = 3, j wraps to 0 and the face is 3,
    // 0, 4, 7. Both rings must start at the same corner and run the same way round.
    for (int i = 0; i < 4; ++i)
    {
        int j = (i + 1) % 4;
        face(i, j, j + 4, i + 4);
    }
}
}

Mesh Box(const glm::vec3& size, const glm::vec4& colour)
{
    return TaperedBox({size.x, size.z}, {size.x, size.z}, size.y, 0.0f, colour);
}

Mesh TaperedBox(const glm::vec2& bottomSize, const glm::vec2& topSize, float height, float topShift,
                const glm::vec4& colour)
{
    Mesh mesh;
    glm::vec2 b = bottomSize * 0.5f, t = topSize * 0.5f;
    float y0 = -height * 0.5f, y1 = height * 0.5f;
    AddHexahedron(mesh,
                  {glm::vec3(-b.x, y0, -b.y), glm::vec3(-b.x, y0, b.y), glm::vec3(b.x, y0, b.y),
                   glm::vec3(b.x, y0, -b.y), glm::vec3(-t.x, y1, -t.y + topShift), glm::vec3(-t.x, y1, t.y + topShift),
                   glm::vec3(t.x, y1, t.y + topShift), glm::vec3(t.x, y1, -t.y + topShift)},
                  colour);
    mesh.MarkChanged();
    return mesh;
}

Mesh Sphere(float radius, int segments, int rings, const glm::vec4& colour)
{
    Mesh mesh;
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    for (int r = 0; r <= rings; ++r)
    {
        float v = static_cast<float>(r) / rings;
        float polar = v * std::numbers::pi_v<float>;
        // The last column repeats the first in place but has u = 1 instead of 0, so the texture
        // doesn't run backwards across the seam.
        for (int s = 0; s <= segments; ++s)
        {
            float u = static_cast<float>(s) / segments;
            glm::vec3 n{std::sin(polar) * std::cos(u * Tau), std::cos(polar), std::sin(polar) * std::sin(u * Tau)};
            AddVertex(mesh, n * radius, n, colour, {u, v});
        }
    }
    auto at = [&](int r, int s) { return static_cast<std::uint32_t>(r * (segments + 1) + s); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s)
        {
            glm::vec3 out = mesh.vertices[at(r, s)].normal + mesh.vertices[at(r + 1, s + 1)].normal;
            // In the first row the two upper corners sit on the pole, in the last row the two
            // lower ones, so one triangle of each cell there has no area. The defaults give 2 * 16
            // * 9 = 288 triangles.
            if (r != 0)
                AddTriangle(mesh, at(r, s), at(r, s + 1), at(r + 1, s + 1), out);
            if (r != rings - 1)
                AddTriangle(mesh, at(r, s), at(r + 1, s + 1), at(r + 1, s), out);
        }
    mesh.MarkChanged();
    return mesh;
}

Mesh Cylinder(float bottomRadius, float topRadius, float height, int segments, const glm::vec4& colour, bool caps)
{
    Mesh mesh;
    segments = std::max(segments, 3);
    float y0 = -height * 0.5f, y1 = height * 0.5f;
    // The side's normal leans with the taper so cones shade as cones.
    float slope = (bottomRadius - topRadius) / std::max(height, 1e-6f);
    for (int s = 0; s <= segments; ++s)
    {
        float u = static_cast<float>(s) / segments;
        glm::vec3 around{std::cos(u * Tau), 0.0f, std::sin(u * Tau)};
        // For a cone of radius 1 and height 1 the slope is 1, so the normal leans 45 degrees
        // upwards; equal radii give a level normal.
        glm::vec3 n = glm::normalize(around + glm::vec3(0.0f, slope, 0.0f));
        AddVertex(mesh, around * bottomRadius + glm::vec3(0, y0, 0), n, colour, {u, 1.0f});
        AddVertex(mesh, around * topRadius + glm::vec3(0, y1, 0), n, colour, {u, 0.0f});
    }
    for (int s = 0; s < segments; ++s)
    {
        std::uint32_t b0 = 2 * s, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        glm::vec3 out = mesh.vertices[b0].normal + mesh.vertices[b1].normal;
        // A radius of 0 pulls that ring into one point, and the triangle with an edge on it has no
        // area.
        if (bottomRadius > 0.0f)
            AddTriangle(mesh, b0, t0, b1, out);
        if (topRadius > 0.0f)
            AddTriangle(mesh, t0, t1, b1, out);
    }
    auto cap = [&](float y, float radius, float facing) {
        if (!caps || radius <= 0.0f)
            return;
        glm::vec3 n{0.0f, facing, 0.0f};
        std::uint32_t centre = AddVertex(mesh, {0, y, 0}, n, colour, {0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s)
        {
            float a = static_cast<float>(s) / segments * Tau;
            AddVertex(mesh, {std::cos(a) * radius, y, std::sin(a) * radius}, n, colour,
                      {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        // The rim has segments + 1 vertices after the centre, so centre + 2 + s needs no wrap at
        // the last segment.
        for (int s = 0; s < segments; ++s)
            AddTriangle(mesh, centre, centre + 1 + s, centre + 2 + s, n);
    };
    cap(y0, bottomRadius, -1.0f);
    cap(y1, topRadius, 1.0f);
    mesh.MarkChanged();
    return mesh;
}

Mesh Cone(float radius, float height, int segments, const glm::vec4& colour)
{
    return Cylinder(radius, 0.0f, height, segments, colour, true);
}

Mesh PlaneGrid(const glm::vec2& size, int cellsX, int cellsZ, const glm::vec4& colour)
{
    Mesh mesh;
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    for (int z = 0; z <= cellsZ; ++z)
        for (int x = 0; x <= cellsX; ++x)
        {
            // uv.y runs along z; taking 0.5 off centres the grid, so a size of 10 spans -5 to 5.
            glm::vec2 uv{static_cast<float>(x) / cellsX, static_cast<float>(z) / cellsZ};
            AddVertex(mesh, {(uv.x - 0.5f) * size.x, 0.0f, (uv.y - 0.5f) * size.y}, {0, 1, 0}, colour, uv);
        }
    auto at = [&](int x, int z) { return static_cast<std::uint32_t>(z * (cellsX + 1) + x); };
    for (int z = 0; z < cellsZ; ++z)
        for (int x = 0; x < cellsX; ++x)
        {
            AddTriangle(mesh, at(x, z), at(x + 1, z), at(x + 1, z + 1), {0, 1, 0});
            AddTriangle(mesh, at(x, z), at(x + 1, z + 1), at(x, z + 1), {0, 1, 0});
        }
    mesh.MarkChanged();
    return mesh;
}

// Works out the lines at each station, then a half cross-section for each. Sides, deck and transom
// all read those same points from grid, so their edges meet and a change to section moves them
// together.
Mesh Hull(const HullShape& shape)
{
    Mesh mesh;
    const int stations = std::max(shape.stations, 4);
    // Keeps the top of the band below the deck edge: a freeboard of 0.4 limits the default 0.28 to
    // 0.2.
    const float band = std::min(shape.waterlineBand, shape.freeboard * 0.5f);

    struct Station
    {
        float Z, HalfWidth, Deck, Keel;
    };
    std::vector<Station> lines;
    for (int i = 0; i <= stations; ++i)
    {
        float s = static_cast<float>(i) / stations; // 0 at the stern, 1 at the bow
        float width = 1.0f;
        float entryStart = 1.0f - shape.entryLength;
        // An entryLength of 0 puts entryStart at 1, which s never passes, so the division by it is
        // not reached.
        if (s > entryStart)
        {
            // Narrowing with a power above one keeps the forward lines hollow and the stem sharp.
            float u = (s - entryStart) / shape.entryLength;
            // Halfway along the entry, 0.5 to the power 1.8 is about 0.29, so the hull still has
            // 71% of its beam.
            width = 1.0f - std::pow(u, 1.8f);
        }
        else if (s < 0.25f)
        {
            float u = s / 0.25f;
            // A quarter of an ellipse, which meets the full beam without a kink at s = 0.25. With
            // a sternWidth of 0.7, halfway there gives 0.7 + 0.3 * 0.866, about 0.96.
            width = shape.sternWidth + (1.0f - shape.sternWidth) * std::sqrt(u * (2.0f - u));
        }
        // Both sheers are squared below so that they start level. Between s = 0.3 and 0.45 the
        // deck stays at freeboard; at the bow the defaults give 2.2 + 1.4 = 3.6.
        float forward = std::max(0.0f, (s - 0.45f) / 0.55f);
        float aft = std::max(0.0f, (0.3f - s) / 0.3f);
        float deck = shape.freeboard + shape.bowSheer * forward * forward + shape.sternSheer * aft * aft;
        // The forefoot rises towards the stem, and the run lifts a little under the stern.
        float keelFactor = 1.0f - 0.75f * glm::smoothstep(0.8f, 1.0f, s) - 0.35f * glm::smoothstep(0.2f, 0.0f, s);
        // Z runs from -length / 2 at the stern to length / 2 at the bow. At the stem a quarter of
        // the draft is left, 0.45 with the default 1.8.
        lines.push_back({(s - 0.5f) * shape.length, width * shape.beam * 0.5f, deck, shape.draft * keelFactor});
    }

    // One half cross-section from the deck edge down to the keel, as (width factor, height) pairs; the
    // duplicated heights at the band edges give the dark waterline a crisp border.
    auto section = [&](const Station& st) {
        std::array<glm::vec2, 7> p{glm::vec2(1.03f, st.Deck), glm::vec2(1.0f, band),
                                   glm::vec2(1.0f, band),     glm::vec2(0.99f, -band),
                                   glm::vec2(0.99f, -band),   glm::vec2(0.62f, -st.Keel * 0.6f),
                                   glm::vec2(0.0f, -st.Keel)};
        std::array<glm::vec3, 7> out;
        for (int k = 0; k < 7; ++k)
        {
            // The rake is 0 from the stern to amidships and then grows with the sixth power:
            // halfway from there to the bow it is 1/64 of the full amount. Its last factor runs
            // from 0 at the keel to 1 at the deck edge, so the foot of the stem stays put. With
            // the defaults the deck's tip lands at z = 20 + 2 = 22.
            float x = p[k].x * st.HalfWidth;
            float rake = shape.bowRake * std::pow(std::max(0.0f, (st.Z / shape.length) * 2.0f), 6.0f) *
                         (p[k].y + st.Keel) / std::max(st.Deck + st.Keel, 1e-3f);
            out[k] = {x, p[k].y, st.Z + rake};
        }
        return out;
    };
    std::vector<std::array<glm::vec3, 7>> grid;
    for (const Station& st : lines)
        grid.push_back(section(st));

    // Strips between consecutive section points: 0-1 topside, 2-3 the band, 4-5 and 5-6 the bottom.
    struct Strip
    {
        int From, To;
        glm::vec4 colour;
    };
    const Strip strips[] = {{0, 1, shape.topsideColour},
                            {2, 3, shape.waterlineColour},
                            {4, 5, shape.bottomColour},
                            {5, 6, shape.bottomColour}};
    // Each strip is flat across the ship and smooth along it: the facets of a low-poly hull without
    // a stair of lengthwise steps.
    auto stripNormal = [&](int i, const Strip& strip) {
        // Takes the direction from the neighbours on both sides, or from one at the ends.
        // Adjoining segments get the same normal for the station they share.
        int i0 = std::max(i - 1, 0), i1 = std::min(i + 1, stations);
        glm::vec3 lengthwise =
            (grid[i1][strip.From] + grid[i1][strip.To]) - (grid[i0][strip.From] + grid[i0][strip.To]);
        glm::vec3 across = grid[i][strip.To] - grid[i][strip.From];
        glm::vec3 n = glm::cross(lengthwise, across);
        glm::vec3 middle = (grid[i][strip.From] + grid[i][strip.To]) * 0.5f;
        // Settles the normal's sign by pointing away from the middle of the section's height,
        // towards +x. The 1e-3 keeps it from being zero where the half-width is 0, so it can be
        // normalised.
        glm::vec3 hint{middle.x + 1e-3f, middle.y - (grid[i][0].y + grid[i][6].y) * 0.5f, 0.0f};
        if (glm::length(n) < 1e-9f)
            return glm::normalize(hint);
        n = glm::normalize(n);
        return glm::dot(n, hint) < 0.0f ? -n : n;
    };
    // grid holds the +x half only. The other side mirrors x in position and normal, which reverses
    // the winding, hence the two index orders.
    for (float side : {1.0f, -1.0f})
    {
        for (const Strip& strip : strips)
            for (int i = 0; i < stations; ++i)
            {
                // Strips share no vertices, so colours break sharply at their borders. The four go
                // in as From and To at station i, then From and To at station i + 1.
                std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices.size());
                for (int di = 0; di < 2; ++di)
                {
                    glm::vec3 n = stripNormal(i + di, strip);
                    n.x *= side;
                    for (int k : {strip.From, strip.To})
                    {
                        glm::vec3 p = grid[i + di][k];
                        p.x *= side;
                        AddVertex(mesh, p, n, strip.colour, {p.z / shape.length + 0.5f, p.y});
                    }
                }
                // The winding is fixed by construction: near the stem the strips twist too much for a
                // guess from the normals.
                if (side > 0.0f)
                    mesh.indices.insert(mesh.indices.end(), {first, first + 3, first + 1, first, first + 2, first + 3});
                else
                    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
            }
    }

    // The deck: strips across the ship between the two deck edges, with a slight camber.
    for (int i = 0; i < stations; ++i)
    {
        // At the stem the two deck edges meet, so the second triangle of the last segment has no
        // area.
        std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int di = 0; di < 2; ++di)
        {
            glm::vec3 edge = grid[i + di][0];
            AddVertex(mesh, {edge.x, edge.y, edge.z}, {0, 1, 0}, shape.deckColour, {1, 0});
            AddVertex(mesh, {-edge.x, edge.y, edge.z}, {0, 1, 0}, shape.deckColour, {0, 0});
        }
        AddTriangle(mesh, first, first + 1, first + 3, {0, 1, 0});
        AddTriangle(mesh, first, first + 3, first + 2, {0, 1, 0});
    }

    // The transom closes the stern in level bands, so the waterline stays crisp across it too.
    const auto& ring = grid[0];
    // Station 0 has no rake, so its points share one z and the quads are flat, as AddFlatQuad
    // needs. A sternWidth of 0 leaves them without area and they are dropped.
    for (const Strip& strip : strips)
        for (float side : {1.0f, -1.0f})
        {
            glm::vec3 a = ring[strip.From], b = ring[strip.To];
            a.x *= side;
            b.x *= side;
            AddFlatQuad(mesh, {a, b, glm::vec3(0, b.y, b.z), glm::vec3(0, a.y, a.z)}, strip.colour, {0, 0, -1});
        }

    mesh.MarkChanged();
    return mesh;
}

void Merge(Mesh& into, const Mesh& part, const glm::mat4& transform, const glm::vec4& tint)
{
    // The inverse transpose keeps normals at right angles to the surface under uneven scale:
    // stretching x by 2 turns (1, 1, 0) into (0.5, 1, 0) before normalising.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    // Taken before anything is appended, as it shifts part's indices past the vertices already
    // there: with 24 of them, index 5 becomes 29.
    std::uint32_t base = static_cast<std::uint32_t>(into.vertices.size());
    into.vertices.reserve(into.vertices.size() + part.vertices.size());
    for (MeshVertex v : part.vertices)
    {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        glm::vec3 n = normalMatrix * v.normal;
        float length = glm::length(n);
        v.normal = length > 1e-12f ? n / length : glm::vec3(0, 1, 0);
        v.colour *= tint;
        into.vertices.push_back(v);
    }
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3)
    {
        std::uint32_t a = part.indices[i] + base, b = part.indices[i + 1] + base, c = part.indices[i + 2] + base;
        // A mirror turns the triangles inside out, and swapping two corners turns them back.
        if (mirrored)
            std::swap(b, c);
        into.indices.insert(into.indices.end(), {a, b, c});
    }
    into.MarkChanged();
}

// Builds new arrays beside the old ones, which are read until the loop ends. A box goes from 24
// vertices to 12 * 3 = 36, and vertices that no triangle uses are dropped.
void MakeFlat(Mesh& mesh)
{
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(mesh.indices.size());
    indices.reserve(mesh.indices.size());
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    {
        MeshVertex a = mesh.vertices[mesh.indices[i]], b = mesh.vertices[mesh.indices[i + 1]],
                   c = mesh.vertices[mesh.indices[i + 2]];
        // The winding alone decides which way the face looks.
        glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        float length = glm::length(n);
        if (length < 1e-12f)
            continue; // a sliver with no face adds nothing but a bad normal
        n /= length;
        for (MeshVertex* v : {&a, &b, &c})
        {
            v->normal = n;
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(*v);
        }
    }
    mesh.vertices = std::move(vertices);
    mesh.indices = std::move(indices);
    mesh.MarkChanged();
}
}
