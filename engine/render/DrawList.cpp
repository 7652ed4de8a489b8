#include "engine/render/DrawList.h"

#include <algorithm>

namespace Engine
{
UiQuad UiQuad::Rect(const glm::vec2& min, const glm::vec2& max, const glm::vec4& colour)
{
    UiQuad quad;
    quad.Corners = {min, glm::vec2(max.x, min.y), max, glm::vec2(min.x, max.y)};
    quad.Colour = colour;
    return quad;
}

UiQuad UiQuad::Rect(const glm::vec2& min, const glm::vec2& max, const glm::vec4& uvRect, const glm::vec4& colour)
{
    UiQuad quad = Rect(min, max, colour);
    quad.UvMin = {uvRect.x, uvRect.w};
    quad.UvMax = {uvRect.z, uvRect.y};
    return quad;
}

std::uint64_t DrawList::Use(const std::shared_ptr<const Texture>& texture)
{
    if (!texture)
        return 0;
    bool known = std::any_of(Textures.begin(), Textures.end(),
                             [&](const std::shared_ptr<const Texture>& t) { return t->Id() == texture->Id(); });
    if (!known)
        Textures.push_back(texture);
    return texture->Id();
}

const Texture* DrawList::FindTexture(std::uint64_t id) const
{
    for (const auto& texture : Textures)
        if (texture->Id() == id)
            return texture.get();
    return nullptr;
}

void DrawList::ClearFrame()
{
    Cameras.clear();
    Items.clear();
    Particles.clear();
    Ui.clear();
    Textures.clear();
}
}
