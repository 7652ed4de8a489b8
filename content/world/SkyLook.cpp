/*
 * Holds the battle skies as constant data and pushes a chosen one into the renderer. Each getter
 * writes its values out once and passes them through Finish, which works out the fields that
 * depend on others, so a look is complete before a caller sees it. ApplySky then copies the
 * finished fields and derives nothing but the light's heading. A look put together without Finish
 * would reach it with the default fog colour, whatever its hex text says.
 */
#include "content/world/SkyLook.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace Korvane::Content
{
namespace
{
// The far sea has melted into the fog by this distance: the sea plane fades out over its outer part and
// the fog is complete at its edge, so neither a seam nor a shimmer shows where the water ends.
constexpr float HorizonDistance = 1500.0f;

// Gives a unit vector that points at the sun. Bearing 130 with elevation 16 comes out at about
// (0.74, 0.28, -0.62).
glm::vec3 SunDirection(float yawDegrees, float elevationDegrees)
{
    float yaw = glm::radians(yawDegrees), up = glm::radians(elevationDegrees);
    return {std::sin(yaw) * std::cos(up), std::sin(up), std::cos(yaw) * std::cos(up)};
}

// Works on its own copy and overwrites the derived fields, so a sun direction, sea level or sea
// extent written in one of the initialisers below has no effect.
SkyLook Finish(SkyLook look)
{
    // The result is not checked, so fogHex has to be well formed: a text that fails to parse
    // leaves the fog black.
    ParseHexColour(look.fogHex, look.fogColour);
    look.sky.sunDirection = SunDirection(look.sunYaw, look.sunElevation);
    look.sky.sunColour = look.sunColour;
    look.sea.enabled = true;
    look.sea.level = 0.0f;
    // 1500 * 1.12 is 1680, so the water reaches 180 past the distance at which the fog of these
    // looks is complete.
    look.sea.extent = HorizonDistance * 1.12f;
    return look;
}

// The swell comes from the same quarter in every look; only its height changes with the weather.
std::array<Engine::SeaWave, 6> Swell(float height)
{
    // Only the third value scales with height: the first wave has 0.40 at a height of 1.0, 0.34 at
    // 0.85 and 0.44 at 1.1.
    return {{
        {20.0f, 31.0f, 0.40f * height, 0.0f},
        {-35.0f, 17.3f, 0.22f * height, 0.0f},
        {75.0f, 9.7f, 0.11f * height, 0.0f},
        {-80.0f, 5.3f, 0.055f * height, 0.0f},
        {140.0f, 3.1f, 0.03f * height, 0.0f},
        {-150.0f, 1.9f, 0.018f * height, 0.0f},
    }};
}
}

const SkyLook& GoldenMorningSky()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The designated initialisers must follow the order in which SkyLook declares its
    // members; fogColour is left out because Finish fills it.
    static const SkyLook look = Finish({
        .name = "GoldenMorning",
        .fogHex = "#E9C185",
        .fogStart = 90.0f,
        .fogEnd = HorizonDistance,
        .sky = {.zenithColour = {0.36f, 0.58f, 0.90f},
                .horizonColour = {0.98f, 0.84f, 0.60f},
                .sunSize = 1.4f,
                .sunGlow = 0.7f,
                .cloudCover = 0.45f,
                .cloudColour = {1.0f, 0.93f, 0.82f},
                .cloudShadeColour = {0.72f, 0.64f, 0.66f},
                .cloudSpeed = 1.5f,
                .haze = 0.5f},
        .sunYaw = 130.0f,
        .sunElevation = 16.0f,
        .sunColour = {1.0f, 0.84f, 0.60f},
        .sunIntensity = 1.1f,
        .ambient = {.skyColour = {0.56f, 0.62f, 0.74f}, .groundColour = {0.36f, 0.31f, 0.25f}, .intensity = 1.0f},
        .sea = {.waves = Swell(1.0f),
                .deepColour = {0.05f, 0.18f, 0.26f},
                .scatterColour = {0.14f, 0.44f, 0.40f},
                .glitter = 1.0f,
                .reflection = 1.0f},
    });
    return look;
}

const SkyLook& RedSunsetSky()
{
    // Bearing -12 lies a little to the -x side of straight ahead, and at 5 degrees the sun
    // direction rises by only about 0.09.
    static const SkyLook look = Finish({
        .name = "RedSunset",
        .fogHex = "#D66D34",
        .fogStart = 70.0f,
        .fogEnd = HorizonDistance,
        .sky = {.zenithColour = {0.24f, 0.20f, 0.40f},
                .horizonColour = {0.92f, 0.50f, 0.26f},
                .sunSize = 1.8f,
                .sunGlow = 0.9f,
                .cloudCover = 0.5f,
                .cloudColour = {1.0f, 0.64f, 0.46f},
                .cloudShadeColour = {0.44f, 0.28f, 0.38f},
                .cloudSpeed = 1.2f,
                .haze = 0.55f},
        .sunYaw = -12.0f,
        .sunElevation = 5.0f,
        .sunColour = {1.0f, 0.56f, 0.26f},
        .sunIntensity = 1.15f,
        .ambient = {.skyColour = {0.52f, 0.42f, 0.54f}, .groundColour = {0.34f, 0.22f, 0.18f}, .intensity = 1.0f},
        .sea = {.waves = Swell(0.85f),
                .deepColour = {0.11f, 0.11f, 0.21f},
                .scatterColour = {0.38f, 0.24f, 0.20f},
                .glitter = 1.1f,
                .reflection = 1.0f},
    });
    return look;
}

const SkyLook& ClearDaySky()
{
    // At bearing 215 the sun stands behind a viewer who faces +z: its direction is about (-0.43,
    // 0.67, -0.61).
    static const SkyLook look = Finish({
        .name = "ClearDay",
        .fogHex = "#6ABBCF",
        .fogStart = 110.0f,
        .fogEnd = HorizonDistance,
        .sky = {.zenithColour = {0.10f, 0.40f, 0.82f},
                .horizonColour = {0.52f, 0.79f, 0.90f},
                .sunSize = 1.2f,
                .sunGlow = 0.45f,
                .cloudCover = 0.42f,
                .cloudColour = {1.0f, 1.0f, 1.0f},
                .cloudShadeColour = {0.70f, 0.78f, 0.88f},
                .cloudSpeed = 2.0f,
                .haze = 0.45f},
        .sunYaw = 215.0f,
        .sunElevation = 42.0f,
        .sunColour = {1.0f, 0.97f, 0.90f},
        .sunIntensity = 1.05f,
        .ambient = {.skyColour = {0.56f, 0.70f, 0.86f}, .groundColour = {0.30f, 0.34f, 0.36f}, .intensity = 1.0f},
        .sea = {.waves = Swell(1.1f),
                .deepColour = {0.01f, 0.19f, 0.32f},
                .scatterColour = {0.04f, 0.50f, 0.55f},
                .glitter = 1.0f,
                .reflection = 1.0f},
    });
    return look;
}

const std::array<const SkyLook*, 3>& SkyLooks()
{
    // The first call builds all three looks. The pointers are never null and stay valid, as they
    // refer to the getters' own statics.
    static const std::array<const SkyLook*, 3> looks{&GoldenMorningSky(), &RedSunsetSky(), &ClearDaySky()};
    return looks;
}

bool ParseHexColour(const char* text, glm::vec3& colour)
{
    // Set first, so that each early return below leaves black behind.
    colour = glm::vec3(0.0f);
    if (!text)
        return false;
    if (*text == '#')
        ++text;
    if (std::strlen(text) != 6)
        return false;
    unsigned value = 0;
    for (int i = 0; i < 6; ++i)
    {
        // tolower is undefined for negative values, which a plain char can hold, hence the cast to
        // unsigned char.
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        if (c >= '0' && c <= '9')
            value = value * 16 + static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value = value * 16 + static_cast<unsigned>(c - 'a' + 10);
        else
            return false;
    }
    // Six digits fill 24 bits with red on top: "#E9C185" splits into 233, 193 and 133, which gives
    // about (0.91, 0.76, 0.52).
    colour = glm::vec3((value >> 16) & 255u, (value >> 8) & 255u, value & 255u) / 255.0f;
    return true;
}

void ApplySky(const SkyLook& look)
{
    using namespace Engine;
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColour(look.fogColour);
    RenderSettings::SetFogStartDistance(look.fogStart);
    RenderSettings::SetFogEndDistance(look.fogEnd);
    RenderSettings::SetSkybox(look.sky);
    RenderSettings::SetAmbient(look.ambient);
    RenderSettings::SetSea(look.sea);
    // The render settings need no world and are already in place here; only the light does.
    if (!World::Exists())
        return;

    // A light that is found is reused, so applying another look turns and recolours the same sun
    // instead of adding a second one.
    Ref<Light> sun = FindObjectOfType<Light>();
    if (!sun)
        sun = Ref<Light>(&SceneObject::Create("Sun")->AddComponent<Light>());
    // The light travels away from where the sun stands: down by its height, and from its bearing.
    sun->Transform().SetEulerAngles({look.sunElevation, look.sunYaw + 180.0f, 0.0f});
    sun->colour = look.sunColour;
    sun->intensity = look.sunIntensity;
}
}
