/*
 * Sets a material's alpha, and scales a mesh to the height and width a camera sees.
 */
#include "framework/core/SpriteRendererExtension.h"

#include "engine/input/Input.h"

#include <cmath>

namespace Marrowkit::SpriteRendererExtension
{
void SetAlpha(Engine::MeshRenderer& sr, float alpha)
{
    sr.material.colour.a = alpha;
}

void FitCamera(Engine::MeshRenderer& sr, const Engine::Camera& camera)
{
    // An empty mesh has no size to divide by, so the scale stays as it was.
    if (!sr.mesh || sr.mesh->Bounds().Empty())
        return;
    auto sprite = sr.mesh->Bounds().Size();
    float height = 0;
    float width = 0;
    if (camera.orthographic)
    {
        // orthographicSize is half the view's height: 5 on a 1920 by 1080 screen gives 10 by about
        // 17.8.
        height = 2 * camera.orthographicSize;
        width = height / static_cast<float>(Engine::Input::ScreenHeight()) *
                static_cast<float>(Engine::Input::ScreenWidth());
    }
    else
    {
        float distance = sr.Transform().Position().z - camera.Transform().Position().z;
        height = 2 * distance * std::tan(camera.fieldOfView * 0.5f * 0.017453292f);
        width = height * camera.Aspect();
    }
    sr.Transform().SetLocalScale({width / sprite.x, height / sprite.y, 1});
}
}
