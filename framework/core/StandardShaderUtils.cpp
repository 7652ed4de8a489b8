/*
 * Picks one complete row of settings for the requested mode, then copies it into the material's
 * named settings and its drawn blend mode. Each row fills every field, so a switch leaves nothing
 * behind from the mode before.
 */
#include "framework/core/StandardShaderUtils.h"

namespace Marrowkit::StandardShaderUtils
{
namespace
{
// Blend factors by their usual numbers.
constexpr int Zero = 0;
constexpr int One = 1;
constexpr int SourceAlpha = 5;
constexpr int OneMinusSourceAlpha = 10;

// The rows in ChangeRenderMode fill this by position, so the order of the fields must match them.
struct ModeSettings
{
    int source;
    int destination;
    int zWrite;
    bool alphaTest;
    bool alphaBlend;
    bool premultiply;
    int queue;
    Engine::BlendMode drawn;
};

// Turning a keyword off matters as much as turning it on: the one set by the previous mode has to
// go.
void Keyword(StandardShaderMaterial& material, const char* name, bool on)
{
    if (on)
        material.keywords.insert(name);
    else
        material.keywords.erase(name);
}
}

void ChangeRenderMode(StandardShaderMaterial& standardShaderMaterial, BlendMode blendMode, int overrideZWrite)
{
    ModeSettings settings{};
    switch (blendMode)
    {
    case BlendMode::Opaque:
        settings = {One, Zero, 1, false, false, false, -1, Engine::BlendMode::Opaque};
        break;
    case BlendMode::Cutout:
        settings = {One, Zero, 1, true, false, false, 2450, Engine::BlendMode::Opaque};
        break;
    case BlendMode::Fade:
        settings = {SourceAlpha, OneMinusSourceAlpha, 0, false, true, false, 3000, Engine::BlendMode::Transparent};
        break;
    case BlendMode::Transparent:
        // The source factor is One because premultiplied colour already contains its alpha;
        // SourceAlpha would apply it twice.
        settings = {One, OneMinusSourceAlpha, 1, false, false, true, 3000, Engine::BlendMode::Transparent};
        break;
    default:
        return;
    }
    auto& material = standardShaderMaterial;
    material.floats["_Mode"] = static_cast<float>(static_cast<int>(blendMode));
    material.ints["_SrcBlend"] = settings.source;
    material.ints["_DstBlend"] = settings.destination;
    // Only -1 selects the row's value; Fade with an override of 1 writes 1 instead of 0.
    material.ints["_ZWrite"] = overrideZWrite == -1 ? settings.zWrite : overrideZWrite;
    Keyword(material, "_ALPHATEST_ON", settings.alphaTest);
    Keyword(material, "_ALPHABLEND_ON", settings.alphaBlend);
    Keyword(material, "_ALPHAPREMULTIPLY_ON", settings.premultiply);
    material.renderQueue = settings.queue;
    material.material.blend = settings.drawn;
}
}
