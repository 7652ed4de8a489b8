// Builders for the low-poly shapes that the game's models are made of: boxes, spheres, cylinders, cones,
// flat grids and lofted ship hulls, plus Merge to put parts together into one mesh with a transform and a
// tint. Every shape is centred on its origin (a hull sits with its waterline at y = 0) and has outward
// normals and clockwise front faces, the winding of our left-handed space.
#pragma once

#include "engine/render/Mesh.h"

namespace Engine
{
// The lines of a ship's hull: it runs along +z, the bow forward, with its waterline at y = 0.
struct HullShape
{
    float length = 40.0f;
    float beam = 5.0f;
    float draft = 1.8f;     // keel below the waterline
    float freeboard = 2.2f; // deck edge above the waterline amidships
    float bowSheer = 1.4f;  // how much higher the deck rises at the bow
    float sternSheer = 0.3f;
    float bowRake = 2.0f;      // how far the stem leans forward at deck height
    float sternWidth = 0.7f;   // transom width against the beam
    float entryLength = 0.45f; // the share of the length over which the bow narrows to a point
    int stations = 18;
    float waterlineBand = 0.28f; // half height of the dark band around the waterline
    glm::vec4 topsideColour{0.55f, 0.58f, 0.62f, 1.0f};
    glm::vec4 waterlineColour{0.12f, 0.13f, 0.15f, 1.0f};
    glm::vec4 bottomColour{0.55f, 0.16f, 0.12f, 1.0f};
    glm::vec4 deckColour{0.42f, 0.44f, 0.47f, 1.0f};
};

namespace MeshBuilder
{
Mesh Box(const glm::vec3& size, const glm::vec4& colour = glm::vec4(1.0f));
// A box whose top face is smaller than its bottom, both centred; topShift moves the top along z.
Mesh TaperedBox(const glm::vec2& bottomSize, const glm::vec2& topSize, float height, float topShift = 0.0f,
                const glm::vec4& colour = glm::vec4(1.0f));
Mesh Sphere(float radius, int segments = 16, int rings = 10, const glm::vec4& colour = glm::vec4(1.0f));
// Along y, from -height/2 to +height/2.
Mesh Cylinder(float bottomRadius, float topRadius, float height, int segments = 16,
              const glm::vec4& colour = glm::vec4(1.0f), bool caps = true);
Mesh Cone(float radius, float height, int segments = 16, const glm::vec4& colour = glm::vec4(1.0f));
// A flat grid in the xz plane facing up, with texture coordinates 0 to 1 across it.
Mesh PlaneGrid(const glm::vec2& size, int cellsX, int cellsZ, const glm::vec4& colour = glm::vec4(1.0f));
Mesh Hull(const HullShape& shape);

// Appends part to into, moved by transform and with its colours multiplied by tint. A mirroring
// transform keeps the faces pointing outwards.
void Merge(Mesh& into, const Mesh& part, const glm::mat4& transform = glm::mat4(1.0f),
           const glm::vec4& tint = glm::vec4(1.0f));
// The faceted low-poly look: every triangle gets corners of its own with the face's normal.
void MakeFlat(Mesh& mesh);
}
}
