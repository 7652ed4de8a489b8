/*
 * Writes the look for the player's level into the shared render settings and onto this scene's
 * lights. The level picks both the sky set and the fog colour, and without a user it counts as 0.
 */
#include "game/meta/island/IslandSceneController.h"

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/profile/UserData.h"

#include <charconv>
#include <string_view>

namespace Korvane
{
namespace
{
// "#RRGGBB" as a colour; white for anything else.
Vector3 ParseHtmlColour(std::string_view text)
{
    unsigned value = 0;
    if (text.size() == 7 && text[0] == '#')
    {
        auto [rest, error] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
        // The whole text must be read, so "#12G456" falls through to white; "#FF8000" gives 255,
        // 128, 0, scaled to about 1, 0.5, 0.
        if (error == std::errc() && rest == text.data() + 7)
            return Vector3((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff) / 255.0f;
    }
    return Vector3(1);
}
}

void IslandSceneController::Apply()
{
    auto user = UserData::I();
    const int level = user ? user->LevelIndex() : 0;
    // An empty slot leaves sky, sea and sun as they were, while the fog below is still set.
    if (auto& look = SkyMats[static_cast<std::size_t>(StageLook::SkyIndex(level))])
    {
        Engine::RenderSettings::SetSkybox(look->sky);
        Engine::RenderSettings::SetAmbient(look->ambient);
        Engine::RenderSettings::SetSea(look->sea);
        Engine::RenderSettings::SetFogStartDistance(look->fogStart);
        Engine::RenderSettings::SetFogEndDistance(look->fogEnd);
        for (auto& light : FindObjectsOfType<Engine::Light>())
            if (&light->Owner().GetScene() == &Owner().GetScene())
            {
                light->colour = look->sun.colour;
                light->intensity = look->sun.intensity;
                light->Transform().SetForward(look->sun.direction);
            }
    }
    Engine::RenderSettings::SetFog(true);
    Engine::RenderSettings::SetFogColour(ParseHtmlColour(StageLook::FogColourText(level)));
}
}
