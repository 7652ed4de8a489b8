/*
 * Numbers meshes and keeps their cached bounds and version in step with the vertex array.
 * Assignment and normal recalculation both finish in MarkChanged, which rebuilds the box and
 * raises the version. Edits made straight to the arrays stay unseen by Bounds() until it runs.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace Engine
{
namespace
{
std::uint64_t NextMeshId()
{
    // Atomic, so meshes made on different threads get different ids.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}

void Aabb::Add(const glm::vec3& point)
{
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Aabb Aabb::Transformed(const glm::mat4& transform) const
{
    Aabb result;
    // The corners of an empty box would come out as a huge real one.
    if (Empty())
        return result;
    for (int corner = 0; corner < 8; ++corner)
    {
        glm::vec3 p{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
        result.Add(glm::vec3(transform * glm::vec4(p, 1.0f)));
    }
    return result;
}

Mesh::Mesh() : _id(NextMeshId()) {}

Mesh::Mesh(const Mesh& other)
    : vertices(other.vertices), indices(other.indices), _id(NextMeshId()), _bounds(other._bounds)
{
}

Mesh& Mesh::operator=(const Mesh& other)
{
    if (this != &other)
    {
        // The id stays; only the version tells that the content is new.
        vertices = other.vertices;
        indices = other.indices;
        MarkChanged();
    }
    return *this;
}

void Mesh::MarkChanged()
{
    _bounds = Aabb{};
    for (const MeshVertex& v : vertices)
        _bounds.Add(v.position);
    ++_version;
}

void Mesh::RecalculateNormals()
{
    for (MeshVertex& v : vertices)
        v.normal = glm::vec3(0.0f);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        MeshVertex& a = vertices[indices[i]];
        MeshVertex& b = vertices[indices[i + 1]];
        MeshVertex& c = vertices[indices[i + 2]];
        // Left-handed and clockwise-front: this cross product points out of a front face.
        glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        // The cross product's length is twice the face's area, which gives the weighting.
        a.normal += n;
        b.normal += n;
        c.normal += n;
    }
    for (MeshVertex& v : vertices)
    {
        float length = glm::length(v.normal);
        // Corners that no face uses point up.
        v.normal = length > 1e-12f ? v.normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    MarkChanged();
}
}
