#include "engine/render/RenderSettings.h"

#include "engine/core/World.h"

namespace Engine::RenderSettings
{
namespace
{
struct Settings
{
    FogSettings fog;
    SkyParameters sky;
    AmbientLight ambient;
    SeaParameters sea;
};

// Kept by the run, so that a new run starts from the defaults without anyone resetting it.
class SettingsOfTheRun : public WorldSystem
{
public:
    Settings settings;
};

Settings& Current()
{
    if (World::Exists())
        return World::Current().System<SettingsOfTheRun>().settings;
    // Outside a run (tools, tests of the renderer alone) the settings live here.
    static Settings outside;
    return outside;
}
}

bool Fog()
{
    return Current().fog.enabled;
}

void SetFog(bool on)
{
    Current().fog.enabled = on;
}

glm::vec3 FogColour()
{
    return Current().fog.colour;
}

void SetFogColour(const glm::vec3& colour)
{
    Current().fog.colour = colour;
}

float FogStartDistance()
{
    return Current().fog.start;
}

void SetFogStartDistance(float distance)
{
    Current().fog.start = distance;
}

float FogEndDistance()
{
    return Current().fog.end;
}

void SetFogEndDistance(float distance)
{
    Current().fog.end = distance;
}

FogSettings FogAsDrawn()
{
    return Current().fog;
}

const SkyParameters& Skybox()
{
    return Current().sky;
}

void SetSkybox(const SkyParameters& sky)
{
    Current().sky = sky;
}

const AmbientLight& Ambient()
{
    return Current().ambient;
}

void SetAmbient(const AmbientLight& ambient)
{
    Current().ambient = ambient;
}

const SeaParameters& Sea()
{
    return Current().sea;
}

void SetSea(const SeaParameters& sea)
{
    Current().sea = sea;
}

void Reset()
{
    Current() = Settings{};
}
}
