/*
 * Builds the interface's quads and looks up a frame's textures and cameras by id. Whatever draws
 * with a texture passes it to Use, which keeps it in the list until ClearFrame and returns the id
 * that FindTexture resolves.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace Engine
{
UiDrawQuad UiDrawQuad::Rect(const glm::vec2& min, const glm::vec2& max, const glm::vec4& colour)
{
    UiDrawQuad quad;
    quad.corners = {min, glm::vec2(max.x, min.y), max, glm::vec2(min.x, max.y)};
    quad.colour = colour;
    return quad;
}

UiDrawQuad UiDrawQuad::Rect(const glm::vec2& min, const glm::vec2& max, const glm::vec4& uvRect,
                            const glm::vec4& colour)
{
    UiDrawQuad quad = Rect(min, max, colour);
    // V is crossed over: a uvRect of (0, 0, 1, 1) gives uvMin (0, 1) and uvMax (1, 0).
    quad.uvMin = {uvRect.x, uvRect.w};
    quad.uvMax = {uvRect.z, uvRect.y};
    return quad;
}

std::uint64_t DrawList::Use(const std::shared_ptr<const Texture>& texture)
{
    if (!texture)
        return 0;
    // Textures are matched by id, so repeated use adds one entry.
    bool known = std::any_of(textures.begin(), textures.end(),
                             [&](const std::shared_ptr<const Texture>& t) { return t->Id() == texture->Id(); });
    if (!known)
        textures.push_back(texture);
    return texture->Id();
}

const Texture* DrawList::FindTexture(std::uint64_t id) const
{
    for (const auto& texture : textures)
        if (texture->Id() == id)
            return texture.get();
    return nullptr;
}

int DrawList::FindCamera(std::uint64_t source) const
{
    for (std::size_t i = 0; i < cameras.size(); ++i)
        if (cameras[i].source == source)
            return static_cast<int>(i);
    return -1;
}

void DrawList::ClearFrame()
{
    cameras.clear();
    items.clear();
    particles.clear();
    ui.clear();
    // This lets go of the textures as well, so each must pass through Use again in the next frame.
    textures.clear();
    globalFloats.clear();
    globalTextures.clear();
}
}
