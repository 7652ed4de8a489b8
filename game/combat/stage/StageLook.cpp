/*
 * Maps a level index to one of three groups and writes that group's look into the global render
 * settings. SetFogRange and RestoreFogRange form a pair around a temporary range and share a Saved
 * record held by the current world. Apply writes the fog distances without touching that record,
 * so a range saved before it would bring back the older distances.
 */
#include "game/combat/stage/StageLook.h"

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/combat/stage/GameManager.h"

#include <optional>

namespace Korvane::StageLook
{
namespace
{
struct Saved : WorldSystem
{
    std::optional<std::pair<float, float>> fogRange;
};

// Skips the leading '#', reads six hex digits and scales each byte to 0..1: "#E9C185" gives 233,
// 193, 133 and so about 0.91, 0.76, 0.52.
Vector3 ParseHtmlColour(const char* text)
{
    unsigned value = 0;
    std::sscanf(text + 1, "%06x", &value);
    return Vector3((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff) / 255.0f;
}
}

int SkyIndex(int i)
{
    switch (i)
    {
    case 5:
    case 6:
    case 10:
    case 11:
    case 12:
    case 13:
        return 0;
    case 7:
    case 8:
    case 9:
    case 14:
    case 15:
    case 16:
        return 1;
    default:
        return 2;
    }
}

const char* FogColourText(int levelIndex)
{
    static constexpr const char* colours[] = {"#E9C185", "#D66D34", "#6ABBCF"};
    return colours[SkyIndex(levelIndex)];
}

void Apply(const GameManager& manager, int levelIndex)
{
    auto& look = manager.SkyMats[SkyIndex(levelIndex)];
    if (look)
    {
        Engine::RenderSettings::SetSkybox(look->sky);
        Engine::RenderSettings::SetAmbient(look->ambient);
        Engine::RenderSettings::SetSea(look->sea);
        Engine::RenderSettings::SetFogStartDistance(look->fogStart);
        Engine::RenderSettings::SetFogEndDistance(look->fogEnd);
        for (auto& light : FindObjectsOfType<Engine::Light>())
            if (&light->Owner().GetScene() == &manager.Owner().GetScene())
            {
                light->colour = look->sun.colour;
                light->intensity = look->sun.intensity;
                light->Transform().SetForward(look->sun.direction);
            }
    }
    // Fog and its colour are set even where the group has no look.
    Engine::RenderSettings::SetFog(true);
    Engine::RenderSettings::SetFogColour(ParseHtmlColour(FogColourText(levelIndex)));
}

void SetFogRange(float start, float end)
{
    auto& saved = World::Current().System<Saved>();
    // Only the first call saves, so after a change to 10..50 and another to 20..80 the scene's own
    // range is still the one restored.
    if (!saved.fogRange)
        saved.fogRange =
            std::make_pair(Engine::RenderSettings::FogStartDistance(), Engine::RenderSettings::FogEndDistance());
    Engine::RenderSettings::SetFogStartDistance(start);
    Engine::RenderSettings::SetFogEndDistance(end);
}

void RestoreFogRange()
{
    auto& saved = World::Current().System<Saved>();
    if (!saved.fogRange)
        return;
    Engine::RenderSettings::SetFogStartDistance(saved.fogRange->first);
    Engine::RenderSettings::SetFogEndDistance(saved.fogRange->second);
    // Emptied so that the next SetFogRange saves afresh and a second restore does nothing.
    saved.fogRange.reset();
}
}
