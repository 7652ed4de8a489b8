#include "content/scenes/IslandScene.h"

#include "content/scenes/Scenes.h"
#include "content/world/Scenery.h"
#include "content/world/SkyLook.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIManager.h"
#include "game/meta/island/IslandController.h"
#include "game/meta/island/IslandSceneController.h"

#include <cmath>

namespace Korvane::Content
{
namespace
{
// The camera looks down at this pitch without perspective, so that a place on the sea maps
// straight onto the canvas: this many canvas units to a world unit.
constexpr float Pitch = 52;
constexpr float UnitsPerMetre = 4;
constexpr float Distance = 400;
// Far from the home screen's sea, so that its camera never sees these islands.
const Vector3 Centre{6000, 0, 0};

// Keeps the view's height at the canvas's height, whatever the screen's shape. The view covers
// the whole screen, so the cameras drawn before it rest while it shows.
class IslandCameraFit : public Component
{
public:
    Ref<Engine::Camera> camera;

protected:
    void OnEnable() override
    {
        Fit();
        for (auto& other : FindObjectsOfType<Engine::Camera>())
            if (camera && other.Get() != camera.Get() && other->Enabled() && other->depth < camera->depth)
            {
                other->SetEnabled(false);
                _covered.push_back(other);
            }
    }
    void OnDisable() override
    {
        for (auto& other : _covered)
            if (other)
                other->SetEnabled(true);
        _covered.clear();
    }
    void OnFrame() override { Fit(); }

private:
    void Fit()
    {
        auto views = UIManager::I();
        if (camera && views)
            camera->orthographicSize = views->RootCanvas().CanvasSize().y / (2 * UnitsPerMetre);
    }

    std::vector<Ref<Engine::Camera>> _covered;
};

Vector3 WorldOf(Vector2 canvas)
{
    const float up = std::sin(glm::radians(Pitch));
    return Centre + Vector3(canvas.x / UnitsPerMetre, 0, canvas.y / (UnitsPerMetre * up));
}

}

const std::array<Vector2, IslandSceneIslands>& IslandLayout()
{
    static const std::array<Vector2, IslandSceneIslands> layout{
        {{0, -570}, {-250, -430}, {240, -290}, {-240, -150}, {250, -10}, {-230, 130}, {220, 270}, {0, 410}}};
    return layout;
}

void BuildIslandScene()
{
    // Shown only while the event screen is open.
    auto root = SceneObject::Create("IslandScene");
    root->SetActive(false);

    auto eye = SceneObject::Create("IslandCamera", root.Get());
    auto& camera = eye->AddComponent<Engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 1920 / (2 * UnitsPerMetre);
    camera.nearClipPlane = 1;
    camera.farClipPlane = 3000;
    // Drawn after the home screen's camera, over the whole screen.
    camera.depth = 5;
    const Vector3 forward = Space::Euler(Pitch, 0, 0) * Space::Forward;
    eye->transform.SetPosition(Centre - forward * Distance);
    eye->transform.SetEulerAngles({Pitch, 0, 0});
    eye->AddComponent<IslandCameraFit>().camera = Ref<Engine::Camera>(&camera);

    auto sun = SceneObject::Create("Sun", root.Get());
    sun->AddComponent<Engine::Light>();
    sun->transform.SetEulerAngles({45, 150, 0});

    // Variant, size and turn of each island; the seventh is the broad one the survivors reach.
    struct Shape
    {
        int variant;
        float scale;
        float turn;
    };
    static constexpr Shape shapes[IslandSceneIslands] = {{4, 0.24f, 20},  {0, 0.15f, 60}, {3, 0.40f, 0},
                                                         {1, 0.12f, 120}, {2, 0.15f, 80}, {0, 0.14f, 200},
                                                         {4, 0.21f, 150}, {1, 0.16f, 10}};
    auto& islands = root->AddComponent<IslandController>();
    for (int i = 0; i < IslandSceneIslands; ++i)
    {
        auto island = BuildIsland(shapes[i].variant);
        island->SetName("Island" + std::to_string(i));
        island->SetParent(root.Get(), false);
        island->transform.SetPosition(WorldOf(IslandLayout()[static_cast<std::size_t>(i)]));
        island->transform.SetEulerAngles({0, shapes[i].turn, 0});
        island->transform.SetLocalScale(Vector3(shapes[i].scale));
        islands.Islands.push_back(island);
    }
    islands.FetchData();

    auto& sky = root->AddComponent<IslandSceneController>();
    // The island is seen from high up: farther fog, and a sun never low enough to darken it.
    sky.SkyMats = ManagerSkies({300, 2500, 35});
}
}
