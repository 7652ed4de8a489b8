// Switches a material of the engine's lit shader between four ways of showing: solid, cut out,
// fading and see-through. The material keeps the settings such a shader reads by name (the blend
// factors, depth writing, keywords and the queue it draws in); what the renderer here draws with
// is the material's blend mode, solid for the first two and blended by alpha for the last two.
#pragma once

#include "engine/render/Material.h"

#include <map>
#include <set>
#include <string>

namespace Marrowkit
{
// A lit material together with the named settings it carries.
struct StandardShaderMaterial
{
    Engine::Material material;
    std::map<std::string, float> floats;
    std::map<std::string, int> ints;
    std::set<std::string> keywords;
    // -1: the shader's own queue.
    int renderQueue = -1;
};

namespace StandardShaderUtils
{
enum class BlendMode
{
    Opaque = 0,
    Cutout = 1,
    Fade = 2,
    Transparent = 3,
};

// Sets "_Mode", "_SrcBlend", "_DstBlend", "_ZWrite", the keywords "_ALPHATEST_ON",
// "_ALPHABLEND_ON" and "_ALPHAPREMULTIPLY_ON" and the queue, in that order. An `overrideZWrite`
// other than -1 is written to "_ZWrite" as it is. A mode outside the four changes nothing.
void ChangeRenderMode(StandardShaderMaterial& standardShaderMaterial, BlendMode blendMode, int overrideZWrite = -1);
}
}
