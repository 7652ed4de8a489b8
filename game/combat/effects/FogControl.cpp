/*
 * Thickens the scene's fog while the camera is under water and puts it back afterwards. FogControl
 * moves only the alpha of the fog colour and switches UnderWaterFog on and off; UnderWaterFog
 * turns that alpha into render settings after each frame. Enabling it stores the scene's fog and
 * disabling it restores that, so the blend starts from the stored values and doesn't build up from
 * frame to frame.
 */
#include "game/combat/effects/FogControl.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

void UnderWaterFog::OnEnable()
{
    _scene = Scene{Engine::RenderSettings::FogColour(), Engine::RenderSettings::FogStartDistance(),
                   Engine::RenderSettings::FogEndDistance()};
}

void UnderWaterFog::OnDisable()
{
    // The scene's own fog comes back as it was.
    if (!_scene)
        return;
    Engine::RenderSettings::SetFogColour(_scene->colour);
    Engine::RenderSettings::SetFogStartDistance(_scene->start);
    Engine::RenderSettings::SetFogEndDistance(_scene->end);
    _scene.reset();
}

void UnderWaterFog::AfterFrame()
{
    if (!_scene)
        return;
    // The alpha and heightDensity multiply into one strength: 0 leaves the scene's fog as stored,
    // 1 replaces it.
    float strength = std::clamp(fogColor.a * heightDensity, 0.0f, 1.0f);
    Engine::RenderSettings::SetFogColour(glm::mix(_scene->colour, Engine::Vector3(fogColor), strength));
    Engine::RenderSettings::SetFogStartDistance(glm::mix(_scene->start, 0.0f, strength));
    // With a stored end of 300, startDistance 60 and strength 0.5, the end lies halfway between
    // 300 and 240, at 270.
    Engine::RenderSettings::SetFogEndDistance(glm::mix(_scene->end, startDistance * 4, strength));
}

void FogControl::Take()
{
    if (!cam)
        cam = GetComponent<Engine::Camera>();
    if (!fog)
        fog = GetComponent<UnderWaterFog>();
    // A camera that starts at or above the water begins with no haze, whatever alpha the template
    // set.
    if (cam && fog && cam->Transform().Position().y >= fog->height)
        fog->fogColor.a = 0;
}

void FogControl::OnEnable()
{
    Take();
}

void FogControl::OnStart()
{
    Take();
}

void FogControl::OnFrame()
{
    if (!cam || !fog)
        return;
    Rate = std::clamp(Rate + Engine::Time::DeltaTime() / FadeSpeed, 0.0f, FadeSpeed);
    auto& alpha = fog->fogColor.a;
    if (cam->Transform().Position().y <= fog->height)
    {
        if (!fog->Enabled())
            fog->SetEnabled(true);
        alpha += (1 - alpha) * std::clamp(Rate, 0.0f, 1.0f);
    }
    else
    {
        alpha += (0 - alpha) * std::clamp(2 * Rate, 0.0f, 1.0f);
        // The fade only nears zero, so below 0.01 the fog is switched off, which also restores the
        // scene's settings through OnDisable.
        if (alpha <= 0.01f)
            fog->SetEnabled(false);
    }
}
