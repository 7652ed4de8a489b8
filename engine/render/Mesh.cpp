#include "engine/render/Mesh.h"

#include <atomic>

namespace Engine
{
namespace
{
std::uint64_t NextMeshId()
{
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}

void Aabb::Add(const glm::vec3& point)
{
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

Aabb Aabb::Transformed(const glm::mat4& transform) const
{
    Aabb result;
    if (Empty())
        return result;
    for (int corner = 0; corner < 8; ++corner)
    {
        glm::vec3 p{corner & 1 ? Max.x : Min.x, corner & 2 ? Max.y : Min.y, corner & 4 ? Max.z : Min.z};
        result.Add(glm::vec3(transform * glm::vec4(p, 1.0f)));
    }
    return result;
}

Mesh::Mesh() : _id(NextMeshId()) {}

Mesh::Mesh(const Mesh& other)
    : Vertices(other.Vertices), Indices(other.Indices), _id(NextMeshId()), _bounds(other._bounds)
{
}

Mesh& Mesh::operator=(const Mesh& other)
{
    if (this != &other)
    {
        Vertices = other.Vertices;
        Indices = other.Indices;
        MarkChanged();
    }
    return *this;
}

void Mesh::MarkChanged()
{
    _bounds = Aabb{};
    for (const MeshVertex& v : Vertices)
        _bounds.Add(v.Position);
    ++_version;
}

void Mesh::RecalculateNormals()
{
    for (MeshVertex& v : Vertices)
        v.Normal = glm::vec3(0.0f);
    for (std::size_t i = 0; i + 2 < Indices.size(); i += 3)
    {
        MeshVertex& a = Vertices[Indices[i]];
        MeshVertex& b = Vertices[Indices[i + 1]];
        MeshVertex& c = Vertices[Indices[i + 2]];
        // Left-handed and clockwise-front: this cross product points out of a front face.
        glm::vec3 n = glm::cross(b.Position - a.Position, c.Position - a.Position);
        a.Normal += n;
        b.Normal += n;
        c.Normal += n;
    }
    for (MeshVertex& v : Vertices)
    {
        float length = glm::length(v.Normal);
        v.Normal = length > 1e-12f ? v.Normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    MarkChanged();
}
}
