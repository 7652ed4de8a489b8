/*
 * Rebuilds an image's quads so that the rectangle shared by the masks above it stays empty.
 * Populate lets the base image build its mesh, asks Hole for that rectangle in local units, then
 * passes the quads through Subtract, whose leftovers replace the mesh's own. Hole gathers the
 * masks' bounds in world space and converts the result once, at the end.
 */
#include "framework/ui/widgets/CutOutMaskUI.h"

#include "engine/ui/Mask.h"

#include <algorithm>

namespace Marrowkit
{
namespace
{
// A mask that is disabled, or whose object is inactive, does not count, so the hole closes when
// its mask is switched off.
bool Clips(const Engine::SceneObject& object)
{
    for (auto& component : object.Components())
        if ((dynamic_cast<const Engine::Mask*>(component.get()) ||
             dynamic_cast<const Engine::RectMask2D*>(component.get())) &&
            component->IsActiveAndEnabled())
            return true;
    return false;
}

// The upright box around four corners. For a turned shape it is larger than the shape: (0,1),
// (1,0), (2,1), (1,2) give the box from (0,0) to (2,2).
Engine::Rect BoundsOf(const std::array<Engine::Vector3, 4>& corners)
{
    Engine::Vector2 low(corners[0]);
    Engine::Vector2 high(corners[0]);
    for (auto& corner : corners)
    {
        low = glm::min(low, Engine::Vector2(corner));
        high = glm::max(high, Engine::Vector2(corner));
    }
    return Engine::Rect::MinMax(low, high);
}

// Corners run lower left, lower right, upper right, upper left. The strict comparisons also turn
// away mirrored and zero-sized quads, so Piece never divides by zero.
bool IsRectangle(const Engine::UiQuad& quad)
{
    auto& c = quad.corners;
    return c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x && c[0].x < c[1].x &&
           c[0].y < c[3].y;
}

// The part of a rectangular quad between two corners, its texture coordinates read off the quad's.
Engine::UiQuad Piece(const Engine::UiQuad& quad, Engine::Vector2 low, Engine::Vector2 high)
{
    auto origin = quad.corners[0];
    auto size = quad.corners[2] - origin;
    auto uvAt = [&](Engine::Vector2 point) {
        // The point's share of the way across the quad: x = 25 in a quad from 0 to 100 gives 0.25,
        // and the texture coordinates are blended by that share.
        auto t = (point - origin) / size;
        auto bottom = glm::mix(quad.uv[0], quad.uv[1], t.x);
        auto top = glm::mix(quad.uv[3], quad.uv[2], t.x);
        return glm::mix(bottom, top, t.y);
    };
    Engine::UiQuad piece = quad;
    piece.corners = {low, {high.x, low.y}, high, {low.x, high.y}};
    for (int i = 0; i < 4; ++i)
        piece.uv[i] = uvAt(piece.corners[i]);
    return piece;
}

// What is left of a quad around the hole: up to four pieces, below, above, left and right of it.
void Subtract(const Engine::UiQuad& quad, const Engine::Rect& hole, std::vector<Engine::UiQuad>& kept)
{
    if (!IsRectangle(quad))
    {
        // A wedge of a radial fill goes only when the hole covers it whole.
        bool inside = std::all_of(quad.corners.begin(), quad.corners.end(),
                                  [&](Engine::Vector2 corner) { return hole.Contains(corner); });
        if (!inside)
            kept.push_back(quad);
        return;
    }
    auto low = quad.corners[0];
    auto high = quad.corners[2];
    // The hole is clamped to the quad. If nothing is left on either axis, the two miss each other
    // or only touch, and the quad stays whole.
    auto cutLow = glm::max(low, hole.Min());
    auto cutHigh = glm::min(high, hole.Max());
    if (cutLow.x >= cutHigh.x || cutLow.y >= cutHigh.y)
    {
        kept.push_back(quad);
        return;
    }
    // The pieces below and above take the full width, the side pieces only the height of the cut,
    // so none overlap and a translucent picture is not blended twice. A 100 by 100 quad with a
    // hole from (40,40) to (60,60) leaves two pieces of 100 by 40 and two of 40 by 20.
    if (cutLow.y > low.y)
        kept.push_back(Piece(quad, low, {high.x, cutLow.y}));
    if (cutHigh.y < high.y)
        kept.push_back(Piece(quad, {low.x, cutHigh.y}, high));
    if (cutLow.x > low.x)
        kept.push_back(Piece(quad, {low.x, cutLow.y}, {cutLow.x, cutHigh.y}));
    if (cutHigh.x < high.x)
        kept.push_back(Piece(quad, {cutHigh.x, cutLow.y}, {high.x, cutHigh.y}));
}
}

std::optional<Engine::Rect> CutOutMaskUI::Hole() const
{
    std::optional<Engine::Rect> shared;
    // The walk starts at the parent, so a mask on the picture's own object is ignored.
    for (auto object = Owner().Parent(); object; object = object->Parent())
    {
        auto rect = object->GetComponent<Engine::RectTransform>();
        if (!rect || !Clips(*object))
            continue;
        auto bounds = BoundsOf(rect->WorldCorners());
        shared = shared ? shared->Intersect(bounds) : bounds;
    }
    if (!shared)
        return std::nullopt;
    // From the screen back into this picture's units.
    auto& transform = Transform();
    auto toLocal = [&](float x, float y) { return transform.InverseTransformPoint({x, y, 0}); };
    // All four corners are converted, because a picture that is turned needs a new upright box
    // around them.
    return BoundsOf({toLocal(shared->x, shared->y), toLocal(shared->x, shared->y + shared->height),
                     toLocal(shared->x + shared->width, shared->y + shared->height),
                     toLocal(shared->x + shared->width, shared->y)});
}

void CutOutMaskUI::Populate(Engine::UiMesh& mesh, const Engine::Rect& rect) const
{
    Image::Populate(mesh, rect);
    auto hole = Hole();
    if (!hole)
        return;
    // One quad can become several, so the pieces go to a list of their own; adding to the mesh's
    // list while looping over it would break the loop.
    std::vector<Engine::UiQuad> kept;
    for (auto& quad : mesh.quads)
        Subtract(quad, *hole, kept);
    mesh.quads = std::move(kept);
}
}
