// A picture that draws outside the masks above it instead of inside them: a dark overlay under a
// mask shows everywhere but where the mask is, punching the mask's shape out of it, as a
// tutorial's spotlight does. Masks here are rectangles on the screen, so the hole is the
// rectangle that the masks above share. Without a mask above, the picture draws whole.
#pragma once

#include "engine/ui/Image.h"

#include <optional>

namespace Marrowkit
{
class CutOutMaskUI : public Engine::Image
{
public:
    CutOutMaskUI() { SetMaskable(false); }

    void Populate(Engine::UiMesh& mesh, const Engine::Rect& rect) const override;

private:
    // Where the masks above would let a picture show, in this picture's own units.
    std::optional<Engine::Rect> Hole() const;
};
}
