// The workbench the world's models are made on: colours by hex, placements, a mesh assembled from
// faceted parts, the lines of a hull (deck height and half beam along it, so fittings sit on the deck and
// foam hugs the sides), and the small objects that carry a mesh or an effect. Meshes made here are plain
// shared data; the scene objects that show them are made afresh by every template call.
#pragma once

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"

namespace Korvane::Content::Kit
{
glm::vec4 Rgb(unsigned hex, float alpha = 1.0f);
glm::vec3 Rgb3(unsigned hex);

glm::mat4 At(float x, float y, float z);
glm::mat4 At(const glm::vec3& position);
// Turns about the vertical (yaw), the beam (pitch, positive tips the front down) and the length (roll).
glm::mat4 Yaw(float degrees);
glm::mat4 Pitch(float degrees);
glm::mat4 Roll(float degrees);
glm::mat4 Scale(float x, float y, float z);

// A model being put together. Each part is faceted as it is added, so the low-poly look holds, unless it
// is added smooth (a hull keeps its long soft strips).
class MeshParts
{
public:
    void Add(const Engine::Mesh& part, const glm::mat4& where, const glm::vec4& colour);
    void AddSmooth(const Engine::Mesh& part, const glm::mat4& where = glm::mat4(1.0f),
                   const glm::vec4& colour = glm::vec4(1.0f));
    std::shared_ptr<const Engine::Mesh> Finish();
    std::size_t TriangleCount() const { return _mesh.TriangleCount(); }

private:
    Engine::Mesh _mesh;
};

// The hull builder's lines, worked out at any point along the length (z from -length/2 at the stern to
// +length/2 at the bow): where the deck is and how wide the hull is at the waterline.
struct HullLines
{
    Engine::HullShape shape;

    float DeckAt(float z) const;
    float HalfBeamAt(float z) const;
    float Bow() const { return shape.length * 0.5f; }
    float Stern() const { return -shape.length * 0.5f; }
};

// A flat quad lying on the water (y up), corners in order round its edge, each with its own alpha, for
// wakes and foam.
void AddFoamQuad(Engine::Mesh& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                 float alphaA, float alphaB, float alphaC, float alphaD, const glm::vec3& colour);

// Two-digit hull numbers in a chunky stencil face, as flat quads in the xy plane facing -z, each digit
// `height` tall and starting at the origin going right (+x) from its bottom left.
Engine::Mesh HullNumber(const std::string& digits, float height, const glm::vec4& colour);

// Scene objects.
Engine::Ref<Engine::SceneObject> Child(Engine::SceneObject& parent, const std::string& name,
                                       const glm::vec3& position = glm::vec3(0.0f),
                                       const glm::vec3& euler = glm::vec3(0.0f));
Engine::Ref<Engine::SceneObject> Model(Engine::SceneObject& parent, const std::string& name,
                                       std::shared_ptr<const Engine::Mesh> mesh, const Engine::Material& material,
                                       const glm::vec3& position = glm::vec3(0.0f),
                                       const glm::vec3& euler = glm::vec3(0.0f));

// The materials the world uses again and again.
Engine::Material SteelMaterial();                       // lit, fading into the water below the waterline
Engine::Material PaintMaterial();                       // lit, for things that never go under
Engine::Material FoamMaterial();                        // lit white, blended by the mesh's alpha
Engine::Material GlowMaterial(const glm::vec3& colour); // unlit, adding light
}
