// A mesh is the shape of a thing in the world as the CPU keeps it: corners with a position, a normal, a
// colour and a texture coordinate, and triangles as triples of corner indices. The renderer uploads it
// once and again whenever its version moves on, so whoever edits the arrays calls MarkChanged() after.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Engine
{
struct MeshVertex
{
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 colour{1.0f};
    glm::vec2 uv{0.0f};
};

// An axis-aligned box. An empty box (no point added yet) has min above max.
struct Aabb
{
    glm::vec3 min{1e30f};
    glm::vec3 max{-1e30f};

    bool Empty() const { return min.x > max.x; }
    glm::vec3 Centre() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return Empty() ? glm::vec3(0.0f) : max - min; }
    void Add(const glm::vec3& point);
    // The box around this one after a transform: all eight corners go through it.
    Aabb Transformed(const glm::mat4& transform) const;
};

class Mesh
{
public:
    Mesh();
    // A copy is a new mesh with its own identity, so the renderer never mixes up their buffers.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&& other) noexcept = default;
    Mesh& operator=(Mesh&& other) noexcept = default;

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    // Recomputes the bounds and moves the version on; call it after editing the arrays.
    void MarkChanged();
    // Smooth normals: each corner gets the area-weighted average of the faces that use it.
    void RecalculateNormals();

    std::uint64_t Id() const { return _id; }
    std::uint64_t Version() const { return _version; }
    const Aabb& Bounds() const { return _bounds; }
    std::size_t TriangleCount() const { return indices.size() / 3; }

private:
    std::uint64_t _id;
    std::uint64_t _version = 1;
    Aabb _bounds;
};
}
