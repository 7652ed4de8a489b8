// A whole texture, or a window onto it, without the sprite registry: the compass strip scrolls by
// moving its uvRect, and render targets show through one.
#pragma once

#include "engine/ui/Graphic.h"

#include <cstdint>

namespace Engine
{
class RawImage : public Graphic
{
public:
    std::uint64_t Texture() const { return _texture; }
    void SetTexture(std::uint64_t textureId) { _texture = textureId; }
    // The part of the texture shown: x, y at the bottom-left corner, then the size.
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect rect) { _uvRect = rect; }

    void Populate(UiMesh& mesh, const Rect& rect) const override
    {
        mesh.textureId = _texture;
        mesh.AddRect(rect, _uvRect.Min(), _uvRect.Max(), Color());
    }

private:
    std::uint64_t _texture = 0;
    Rect _uvRect{0, 0, 1, 1};
};
}
