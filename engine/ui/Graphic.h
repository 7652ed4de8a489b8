// Something the interface draws: a rectangle of colour, a picture or text. Every graphic has a
// colour, can be a target of presses (raycastTarget), and says how it is blended. It belongs to the
// nearest canvas above it and draws in hierarchy order, children over their parents.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawData.h"

#include <cstdint>
#include <vector>

namespace Engine
{
enum class UiMaterial
{
    Default,
    Additive,
};

// The quads of one graphic in its own units, from one texture.
struct UiMesh
{
    std::uint64_t textureId = 0;
    UiQuadKind kind = UiQuadKind::Image;
    UiGlyphStyle glyphStyle;
    std::vector<UiQuad> quads;
    // Whether a picture may be drawn in pieces. Pieces meet exactly only along the screen's axes:
    // turned, or seen in perspective, the corner of one lying on the edge of another can leave a
    // pixel between them undrawn.
    bool mayCut = true;

    // A rectangle with texture coordinates spread linearly from uvMin to uvMax.
    void AddRect(const Rect& rect, Vector2 uvMin, Vector2 uvMax, Color color);
};

class Graphic : public Component
{
public:
    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    UiMaterial Material() const { return _material; }
    void SetMaterial(UiMaterial material) { _material = material; }
    // Whether the masks above it clip it (and its presses); a graphic that cuts its own shape out
    // of them turns it off.
    bool Maskable() const { return _maskable; }
    void SetMaskable(bool value) { _maskable = value; }

    Engine::RectTransform& RectTransform() const;
    Engine::Canvas* Canvas() const;

    // Fills `mesh` with the quads for the given rectangle (the graphic's own, in its units).
    virtual void Populate(UiMesh& mesh, const Rect& rect) const = 0;

protected:
    void OnCreate() override;

private:
    Engine::Color _color = Colors::White;
    bool _raycastTarget = true;
    UiMaterial _material = UiMaterial::Default;
    bool _maskable = true;
};
}
