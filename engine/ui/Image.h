// A picture from the sprite registry, or a plain rectangle of colour without one. Simple stretches
// the sprite over the rectangle (or fits it, keeping its aspect); Sliced keeps the sprite's borders
// at their size and stretches the middle, for panels and buttons of any size; Filled shows a part
// of it, growing from one edge or sweeping round the centre, for bars, gauges and cooldowns.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/SpriteRegistry.h"

#include <string>

namespace Engine
{
enum class ImageType
{
    Simple,
    Sliced,
    Filled,
};

enum class FillMethod
{
    Horizontal,
    Vertical,
    Radial360,
};

// Where a fill starts, by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left.
namespace FillOrigin
{
inline constexpr int Left = 0, Right = 1;
inline constexpr int Bottom = 0, Top = 1;
inline constexpr int RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3;
}

class Image : public Graphic, public ILayoutElement
{
public:
    const std::string& Sprite() const { return _sprite; }
    // By name; an empty name draws plain colour.
    void SetSprite(std::string name) { _sprite = std::move(name); }
    // The registry's entry, or null without one (a missing name is reported once).
    const Engine::Sprite* FindSprite() const;

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    Engine::FillMethod FillMethod() const { return _fillMethod; }
    void SetFillMethod(Engine::FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value) { _fillCenter = value; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Populate(UiMesh& mesh, const Rect& rect) const override;

    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }
    float PreferredWidth() const override { return PreferredSize().x; }
    float PreferredHeight() const override { return PreferredSize().y; }

private:
    Vector2 PreferredSize() const;
    Rect DrawingRect(const Rect& rect, const Engine::Sprite* sprite) const;
    void AddSliced(UiMesh& mesh, const Rect& rect, const Engine::Sprite& sprite) const;
    void AddFilled(UiMesh& mesh, const Rect& rect, Vector2 uvMin, Vector2 uvMax) const;
    // The part of the sprite between uvMin and uvMax stretched over the rectangle, leaving out what
    // the sprite's coverage knows to be empty.
    void AddShown(UiMesh& mesh, const Rect& rect, Vector2 uvMin, Vector2 uvMax, const Engine::Sprite* sprite) const;

    std::string _sprite;
    ImageType _type = ImageType::Simple;
    Engine::FillMethod _fillMethod = Engine::FillMethod::Radial360;
    float _fillAmount = 1;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _fillCenter = true;
    bool _preserveAspect = false;
};
}
