// One frame's picture: the scene's cameras, meshes, sky, sea and particles, then every canvas of
// the interface in draw order, with the textures they use (the interface art atlas and the glyph
// atlas). Both hosts draw what this builds.
#pragma once

#include "engine/render/DrawList.h"

#include <memory>

namespace Engine
{
class Texture;

namespace Frame
{
// The interface art atlas that sprites point into; the content sets it once its art is packed.
void SetUiArt(std::shared_ptr<const Texture> atlas);
void Build(DrawList& list);
}
}
