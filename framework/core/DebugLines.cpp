/*
 * Collects lines in a list held by a system of the current world and draws them all as one mesh.
 * DrawLine only appends to the list; OnLate then rebuilds the mesh from it, and OnEndOfFrame drops
 * the lines whose time is up. The drop has to follow the drawing, or a line of duration 0 would be
 * gone before it reached the mesh.
 */
#include "framework/core/DebugLines.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <cmath>

namespace Marrowkit::DebugLines
{
namespace
{
// A box along the line: two squares, one at each end, joined.
void AddBar(Engine::Mesh& mesh, const Line& line)
{
    auto along = line.end - line.start;
    float length = glm::length(along);
    // A line without length has no direction, and the division below would give NaN corners.
    if (length <= 0)
        return;
    auto direction = along / length;
    // The helper must not be parallel to the line, or the cross product would be zero and could
    // not be normalised. A vertical line (0, 1, 0) therefore takes the x axis.
    auto helper = std::fabs(direction.y) < 0.9f ? Engine::Vector3(0, 1, 0) : Engine::Vector3(1, 0, 0);
    auto side = glm::normalize(glm::cross(direction, helper)) * (Width * 0.5f);
    auto up = glm::normalize(glm::cross(side, direction)) * (Width * 0.5f);
    // Face indices count from the bar's own first vertex: the second bar in a mesh starts at 8, so
    // its corner 3 is index 11.
    auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (auto end : {line.start, line.end})
        for (auto corner : {-side - up, side - up, side + up, -side + up})
        {
            Engine::MeshVertex vertex;
            vertex.position = end + corner;
            vertex.normal = glm::normalize(corner);
            vertex.colour = line.color;
            mesh.vertices.push_back(vertex);
        }
    constexpr std::array<std::array<std::uint32_t, 4>, 6> faces{
        {{0, 1, 2, 3}, {4, 7, 6, 5}, {0, 4, 5, 1}, {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 4, 0}}};
    for (auto& face : faces)
        for (auto index : {face[0], face[1], face[2], face[0], face[2], face[3]})
            mesh.indices.push_back(first + index);
}

// The lines of a run, drawn through one mesh on an object of their own that scene loads keep.
class LineSystem : public Engine::WorldSystem
{
public:
    std::vector<Line> lines;

    void OnLate() override
    {
        // Once the renderer exists an empty list still goes on, so that the last mesh is taken
        // off.
        if (lines.empty() && !_renderer)
            return;
        if (!_renderer)
        {
            auto object = Engine::SceneObject::Create("[DebugLines]");
            Engine::SceneManager::DontDestroyOnLoad(*object);
            auto& renderer = object->AddComponent<Engine::MeshRenderer>();
            renderer.material.kind = Engine::MaterialKind::Unlit;
            renderer.material.fog = false;
            renderer.material.doubleSided = true;
            _renderer = Engine::Ref<Engine::MeshRenderer>(&renderer);
        }
        auto mesh = std::make_shared<Engine::Mesh>();
        for (auto& line : lines)
            AddBar(*mesh, line);
        mesh->MarkChanged();
        _renderer->mesh = mesh->vertices.empty() ? nullptr : mesh;
    }

    void OnEndOfFrame() override
    {
        double now = Engine::Time::TimeSinceStart();
        // A line drawn at 10 for 0.5 seconds goes at the first end of frame at 10.5 or later.
        std::erase_if(lines, [&](const Line& line) { return line.until <= now; });
    }

private:
    Engine::Ref<Engine::MeshRenderer> _renderer;
};

LineSystem& System()
{
    return Engine::World::Current().System<LineSystem>();
}
}

void DrawLine(Engine::Vector3 start, Engine::Vector3 end, Engine::Color color, float duration)
{
    // A negative duration counts as 0.
    System().lines.push_back({start, end, color, Engine::Time::TimeSinceStart() + std::max(duration, 0.0f)});
}

std::vector<Line> Lines()
{
    return System().lines;
}
}
