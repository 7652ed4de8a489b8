/*
 * Makes colours, placement matrices, meshes and scene objects for the ship models. MeshParts
 * gathers parts into one mesh and hands it over as shared constant data, which Model then hangs on
 * a new child object with a material. HullLines recomputes deck height and half beam from the
 * hull's shape, while AddFoamQuad and HullNumber write vertices and indices directly. Code that
 * writes a mesh directly has to call MarkChanged when it is done.
 */
#include "content/world/ModelKit.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshRenderer.h"

namespace Korvane::Content::Kit
{
using namespace Engine;

glm::vec4 Rgb(unsigned hex, float alpha)
{
    return {Rgb3(hex), alpha};
}

// Takes red from the top byte of the low 24 bits and ignores anything above. 0xB3281E gives 179,
// 40, 30, or about 0.70, 0.16, 0.12. The vector holds floats before the division, so nothing is
// lost to integer rounding.
glm::vec3 Rgb3(unsigned hex)
{
    return glm::vec3((hex >> 16) & 255u, (hex >> 8) & 255u, hex & 255u) / 255.0f;
}

glm::mat4 At(float x, float y, float z)
{
    return glm::translate(glm::mat4(1.0f), {x, y, z});
}

glm::mat4 At(const glm::vec3& position)
{
    return glm::translate(glm::mat4(1.0f), position);
}

// A positive angle turns +z, the bow, towards +x.
glm::mat4 Yaw(float degrees)
{
    return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::vec3(0, 1, 0));
}

glm::mat4 Pitch(float degrees)
{
    return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::vec3(1, 0, 0));
}

// A positive angle lifts the +x side.
glm::mat4 Roll(float degrees)
{
    return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::vec3(0, 0, 1));
}

glm::mat4 Scale(float x, float y, float z)
{
    return glm::scale(glm::mat4(1.0f), {x, y, z});
}

void MeshParts::Add(const Mesh& part, const glm::mat4& where, const glm::vec4& colour)
{
    // MakeFlat changes the mesh it is given, so it works on a copy and the caller's part keeps its
    // smooth normals.
    Mesh faceted = part;
    MeshBuilder::MakeFlat(faceted);
    MeshBuilder::Merge(_mesh, faceted, where, colour);
}

void MeshParts::AddSmooth(const Mesh& part, const glm::mat4& where, const glm::vec4& colour)
{
    MeshBuilder::Merge(_mesh, part, where, colour);
}

// Moves the mesh out of the builder, so call it once, last, and read TriangleCount before it.
std::shared_ptr<const Mesh> MeshParts::Finish()
{
    _mesh.MarkChanged();
    return std::make_shared<const Mesh>(std::move(_mesh));
}

float HullLines::DeckAt(float z) const
{
    // s runs from 0 at the stern to 1 at the bow; points beyond either end get the height at that
    // end. The length must not be zero.
    float s = std::clamp(z / shape.length + 0.5f, 0.0f, 1.0f);
    float forward = std::max(0.0f, (s - 0.45f) / 0.55f);
    float aft = std::max(0.0f, (0.3f - s) / 0.3f);
    // The deck is level for s from 0.3 to 0.45 and curves up towards both ends. For the freighter
    // (length 46, freeboard 3, bow sheer 2), z 9 gives s 0.70, forward 0.45 and a deck at about
    // 3.4; the bow itself is at 5.
    return shape.freeboard + shape.bowSheer * forward * forward + shape.sternSheer * aft * aft;
}

float HullLines::HalfBeamAt(float z) const
{
    float s = std::clamp(z / shape.length + 0.5f, 0.0f, 1.0f);
    float width = 1.0f;
    float entryStart = 1.0f - shape.entryLength;
    // Full width up to the entry, then narrowing to nothing at the bow. With an entry of 0.5, s
    // 0.75 gives 1 - 0.5^1.8, about 0.71 of the beam. An entry of 0 never gets here, as s cannot
    // exceed 1, so there is no division by zero.
    if (s > entryStart)
        width = 1.0f - std::pow((s - entryStart) / shape.entryLength, 1.8f);
    else if (s < 0.25f)
    {
        float u = s / 0.25f;
        // A quarter-round curve from sternWidth at the stern to full width at s 0.25, where it
        // levels out and meets the straight side without a corner. A stern of 0.8 gives about 0.97
        // halfway.
        width = shape.sternWidth + (1.0f - shape.sternWidth) * std::sqrt(u * (2.0f - u));
    }
    return width * shape.beam * 0.5f;
}

// Appends to whatever the mesh holds and leaves MarkChanged to the caller, so many quads can be
// added before one call.
void AddFoamQuad(Mesh& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                 float alphaA, float alphaB, float alphaC, float alphaD, const glm::vec3& colour)
{
    auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const glm::vec3 corners[4] = {a, b, c, d};
    const float alphas[4] = {alphaA, alphaB, alphaC, alphaD};
    for (int i = 0; i < 4; ++i)
        mesh.vertices.push_back({corners[i], {0, 1, 0}, glm::vec4(colour, alphas[i]), {0, 0}});
    // A front face's corners turn so that (b - a) x (c - a) points out of it, up here; the corners may
    // come round either way.
    glm::vec3 n = glm::cross(b - a, c - a);
    // A quad standing upright has n.y of 0 and takes the second winding.
    if (n.y > 0.0f)
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    else
        mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
}

Mesh HullNumber(const std::string& digits, float height, const glm::vec4& colour)
{
    // Three by five cells a digit, top row first.
    static const char* const Glyphs[10][5] = {
        {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"}, {"###", "..#", "###", "#..", "###"},
        {"###", "..#", ".##", "..#", "###"}, {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
        {"###", "#..", "###", "#.#", "###"}, {"###", "..#", "..#", ".#.", ".#."}, {"###", "#.#", "###", "#.#", "###"},
        {"###", "#.#", "###", "..#", "###"},
    };
    Mesh mesh;
    float cell = height / 5.0f;
    float x0 = 0.0f;
    for (char ch : digits)
    {
        if (ch < '0' || ch > '9')
        {
            // Other characters draw nothing and leave a space two cells wide.
            x0 += cell * 2.0f;
            continue;
        }
        const auto& glyph = Glyphs[ch - '0'];
        for (int row = 0; row < 5; ++row)
        {
            float y1 = height - row * cell, y0 = y1 - cell;
            // Runs of cells in a row become one quad, so a stroke has no seams.
            for (int col = 0; col < 3;)
            {
                if (glyph[row][col] != '#')
                {
                    ++col;
                    continue;
                }
                int end = col;
                // "###" becomes one quad and "#.#" two.
                while (end < 3 && glyph[row][end] == '#')
                    ++end;
                float xa = x0 + col * cell, xb = x0 + end * cell;
                auto first = static_cast<std::uint32_t>(mesh.vertices.size());
                for (glm::vec2 p : {glm::vec2(xa, y0), glm::vec2(xb, y0), glm::vec2(xb, y1), glm::vec2(xa, y1)})
                    mesh.vertices.push_back({{p.x, p.y, 0.0f}, {0, 0, -1}, colour, {0, 0}});
                // Seen from -z with x to the right and y up, clockwise is bottom-left, top-left, top-right.
                mesh.indices.insert(mesh.indices.end(), {first, first + 3, first + 2, first, first + 2, first + 1});
                // Carries on after the run; without this step the loop would never end.
                col = end;
            }
        }
        // Three cells of digit and one of gap: at height 1.1 a cell is 0.22, so the second digit
        // starts at 0.88.
        x0 += cell * 4.0f;
    }
    mesh.MarkChanged();
    return mesh;
}

Ref<SceneObject> Child(SceneObject& parent, const std::string& name, const glm::vec3& position, const glm::vec3& euler)
{
    Ref<SceneObject> object = SceneObject::Create(name, &parent);
    object->transform.SetLocalPosition(position);
    object->transform.SetLocalEulerAngles(euler);
    return object;
}

// The geometry is shared through the pointer, while the material is copied, so one object's
// material can change without touching the others.
Ref<SceneObject> Model(SceneObject& parent, const std::string& name, std::shared_ptr<const Mesh> mesh,
                       const Material& material, const glm::vec3& position, const glm::vec3& euler)
{
    Ref<SceneObject> object = Child(parent, name, position, euler);
    auto& renderer = object->AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = material;
    return object;
}

Material SteelMaterial()
{
    Material material;
    material.kind = MaterialKind::WaterTinted;
    return material;
}

Material PaintMaterial()
{
    return Material{};
}

Material FoamMaterial()
{
    Material material;
    material.blend = BlendMode::Transparent;
    return material;
}

Material GlowMaterial(const glm::vec3& colour)
{
    Material material;
    material.kind = MaterialKind::Unlit;
    material.blend = BlendMode::Additive;
    material.colour = glm::vec4(colour, 1.0f);
    // Flat beams are seen from either side, and AddFoamQuad cannot pick a front for an upright
    // one.
    material.doubleSided = true;
    return material;
}
}
