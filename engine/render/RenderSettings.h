// The look of the world that is not any one object's: fog, the sky, the ambient light and the open
// sea. A stage sets them for its level (sky and fog by level index, the submarine's long fog), and a
// new run starts from the defaults again. Everything here is for the main thread.
#pragma once

#include "engine/render/DrawList.h"

namespace Engine::RenderSettings
{
bool Fog();
void SetFog(bool on);
glm::vec3 FogColour();
void SetFogColour(const glm::vec3& colour);
float FogStartDistance();
void SetFogStartDistance(float distance);
float FogEndDistance();
void SetFogEndDistance(float distance);
// Fog as the draw list takes it.
FogSettings FogAsDrawn();

const SkyParameters& Skybox();
void SetSkybox(const SkyParameters& sky);
const AmbientLight& Ambient();
void SetAmbient(const AmbientLight& ambient);
const SeaParameters& Sea();
void SetSea(const SeaParameters& sea);

// Back to the defaults; a new run does this by itself.
void Reset();
}
