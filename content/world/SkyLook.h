// The three skies a battle is fought under, golden morning, red sunset and clear day, as data: the fog
// that the far sea melts into, the sky dome and its clouds, where the sun stands and how it lights the
// ships, the ambient fill, and the sea's colours and waves to match. A stage picks one by its level and
// applies it once when it is created.
#pragma once

#include <array>

#include "engine/render/DrawList.h"

namespace Korvane::Content
{
struct SkyLook
{
    const char* name = "";
    const char* fogHex = "#808080"; // the fog colour as an HTML hex text
    glm::vec3 fogColour{0.5f};      // the same colour, parsed
    float fogStart = 80.0f;
    float fogEnd = 1500.0f;
    Engine::SkyParameters sky;
    // Where the sun stands: its bearing (0 dead ahead along +z, 90 to +x) and height above the horizon.
    float sunYaw = 0.0f;
    float sunElevation = 30.0f;
    glm::vec3 sunColour{1.0f};
    float sunIntensity = 1.0f;
    Engine::AmbientLight ambient;
    Engine::SeaParameters sea;
};

const SkyLook& GoldenMorningSky();
const SkyLook& RedSunsetSky();
const SkyLook& ClearDaySky();
// The three in the order the stages number them: morning, sunset, day.
const std::array<const SkyLook*, 3>& SkyLooks();

// "#RRGGBB" (the hash may be left out) as a colour from 0 to 1; false, and black, for anything else.
bool ParseHexColour(const char* text, glm::vec3& colour);

// The world's light for this look: fog, sky, ambient light and sea go into the render settings; the sun is
// the first light in the loaded scenes, made as an object "Sun" in the active scene when there is none.
void ApplySky(const SkyLook& look);
}
