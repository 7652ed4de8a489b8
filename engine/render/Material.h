// How a surface is drawn: which of the renderer's shaders it uses, its colour and glow, an optional
// texture and whether it blends with what is behind it. Materials are small values copied into each
// draw item, so changing one for one ship never touches another.
#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

namespace Engine
{
struct SeaParameters;
class Texture;

enum class MaterialKind
{
    Lit,         // sun, sky and ground light, fog
    Unlit,       // its colour as it is, still fogged
    Sea,         // the water shader on the mesh's own surface
    Sky,         // the sky's colour in the direction of each pixel, for domes and backdrops
    Particle,    // a soft round puff on a flat mesh
    WaterTinted, // lit, and sinking into the sea's colour below the waterline (hulls, wrecks)
};

enum class BlendMode
{
    Opaque,
    Transparent, // by the colour's alpha, drawn after the opaque world from far to near
    Additive,    // adds light: fire, flashes, tracers
};

struct Material
{
    MaterialKind kind = MaterialKind::Lit;
    glm::vec4 colour{1.0f};
    glm::vec3 emission{0.0f};
    std::uint64_t textureId = 0;            // 0 is none; the texture must be handed to the draw list as well
    std::shared_ptr<const Texture> texture; // or carried here, which hands it over by itself
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    bool flatShading = false; // faceted light from screen-space face normals, whatever the mesh's normals
    bool fog = true;
    // For the sea kind: a water look of its own (waves and colours) instead of the frame's.
    std::shared_ptr<const SeaParameters> water;
};
}
