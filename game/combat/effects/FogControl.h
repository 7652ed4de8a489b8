// Fog under the water. UnderWaterFog sits on a camera and, while enabled, thickens the scene's fog
// toward its own colour by that colour's alpha: a near, dense haze that hides the far sea bed.
// FogControl turns it on and up when the camera goes down to the fog's height and fades it out
// when the camera comes back up.
#pragma once

#include "game/Prelude.h"

#include <optional>

namespace Engine
{
class Camera;
}

class UnderWaterFog : public Engine::Component
{
public:
    // Set by the template. The alpha is the fog's strength.
    Engine::Vector4 fogColor{0.05f, 0.32f, 0.38f, 1};
    // The water level: below it the fog applies.
    float height = 0;
    float heightDensity = 1;
    // Distance at which the dense fog closes in fully.
    float startDistance = 60;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void AfterFrame() override;

private:
    struct Scene
    {
        Engine::Vector3 colour;
        float start, end;
    };
    std::optional<Scene> _scene;
};

class FogControl : public Engine::Component
{
public:
    float FadeSpeed = 10;
    float Rate = 1;
    Engine::Ref<UnderWaterFog> fog;
    Engine::Ref<Engine::Camera> cam;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Take();
};
