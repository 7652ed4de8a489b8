#include "engine/ui/Image.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
// Turns a quarter turn: clockwise on a screen whose y points up, or the other way.
Vector2 Turn(Vector2 direction, bool clockwise)
{
    return clockwise ? Vector2(direction.y, -direction.x) : Vector2(-direction.y, direction.x);
}

Vector2 RadialStart(int origin)
{
    switch (origin)
    {
    case FillOrigin::RadialRight:
        return {1, 0};
    case FillOrigin::RadialTop:
        return {0, 1};
    case FillOrigin::RadialLeft:
        return {-1, 0};
    default:
        return {0, -1};
    }
}
}

const Sprite* Image::FindSprite() const
{
    if (_sprite.empty())
        return nullptr;
    auto& registry = SpriteRegistry::Current();
    auto found = registry.Find(_sprite);
    if (!found && registry.FirstMiss(_sprite))
        Log::Warning("no sprite is named '{}' (image '{}')", _sprite, Name());
    return found;
}

void Image::SetFillAmount(float amount)
{
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize()
{
    if (auto sprite = FindSprite())
        RectTransform().SetSizeDelta(sprite->pixelSize);
}

Vector2 Image::PreferredSize() const
{
    auto sprite = FindSprite();
    if (!sprite)
        return Vector2(0);
    if (_type == ImageType::Sliced)
        return Vector2(sprite->border.x + sprite->border.z, sprite->border.y + sprite->border.w);
    return sprite->pixelSize;
}

Rect Image::DrawingRect(const Rect& rect, const Engine::Sprite* sprite) const
{
    if (!_preserveAspect || !sprite || sprite->pixelSize.x <= 0 || sprite->pixelSize.y <= 0 || rect.height <= 0)
        return rect;
    float spriteRatio = sprite->pixelSize.x / sprite->pixelSize.y;
    Vector2 pivot = RectTransform().Pivot();
    Rect fitted = rect;
    if (spriteRatio > rect.width / rect.height)
    {
        fitted.height = rect.width / spriteRatio;
        fitted.y += (rect.height - fitted.height) * pivot.y;
    }
    else
    {
        fitted.width = rect.height * spriteRatio;
        fitted.x += (rect.width - fitted.width) * pivot.x;
    }
    return fitted;
}

void Image::Populate(UiMesh& mesh, const Rect& rect) const
{
    auto sprite = FindSprite();
    mesh.textureId = sprite ? sprite->textureId : 0;
    Vector2 uvMin = sprite ? sprite->uvMin : Vector2(0);
    Vector2 uvMax = sprite ? sprite->uvMax : Vector2(1);
    switch (_type)
    {
    case ImageType::Sliced:
        if (sprite && sprite->border != Vector4(0))
            AddSliced(mesh, rect, *sprite);
        else
            mesh.AddRect(rect, uvMin, uvMax, Color());
        break;
    case ImageType::Filled:
        AddFilled(mesh, DrawingRect(rect, sprite), uvMin, uvMax);
        break;
    case ImageType::Simple:
        mesh.AddRect(DrawingRect(rect, sprite), uvMin, uvMax, Color());
        break;
    }
}

void Image::AddSliced(UiMesh& mesh, const Rect& rect, const Engine::Sprite& sprite) const
{
    Vector4 border = sprite.border;
    // Borders wider than the rectangle shrink together rather than overlap.
    Vector4 placed = border;
    for (int axis = 0; axis < 2; ++axis)
    {
        float total = border[axis] + border[axis + 2];
        float room = axis == 0 ? rect.width : rect.height;
        if (total > room && total > 0)
        {
            placed[axis] *= room / total;
            placed[axis + 2] *= room / total;
        }
    }
    Vector2 size = glm::max(sprite.pixelSize, Vector2(1));
    Vector2 span = sprite.uvMax - sprite.uvMin;
    float xs[4] = {rect.x, rect.x + placed.x, rect.x + rect.width - placed.z, rect.x + rect.width};
    float ys[4] = {rect.y, rect.y + placed.y, rect.y + rect.height - placed.w, rect.y + rect.height};
    float us[4] = {sprite.uvMin.x, sprite.uvMin.x + span.x * border.x / size.x,
                   sprite.uvMax.x - span.x * border.z / size.x, sprite.uvMax.x};
    float vs[4] = {sprite.uvMin.y, sprite.uvMin.y + span.y * border.y / size.y,
                   sprite.uvMax.y - span.y * border.w / size.y, sprite.uvMax.y};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
        {
            if (row == 1 && column == 1 && !_fillCenter)
                continue;
            if (xs[column + 1] - xs[column] <= 0 || ys[row + 1] - ys[row] <= 0)
                continue;
            mesh.AddRect(Rect::MinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}), {us[column], vs[row]},
                         {us[column + 1], vs[row + 1]}, Color());
        }
}

void Image::AddFilled(UiMesh& mesh, const Rect& rect, Vector2 uvMin, Vector2 uvMax) const
{
    if (_fillAmount <= 0)
        return;
    // Work in the unit square, then map positions onto the rectangle and texture coordinates onto
    // the sprite, so that every cut keeps its picture in place.
    auto place = [&](Vector2 unit) { return rect.Min() + unit * rect.Size(); };
    auto sample = [&](Vector2 unit) { return uvMin + unit * (uvMax - uvMin); };
    auto addUnit = [&](Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
        mesh.quads.push_back(
            {{place(a), place(b), place(c), place(d)}, {sample(a), sample(b), sample(c), sample(d)}, Color()});
    };

    if (_fillMethod != Engine::FillMethod::Radial360)
    {
        int axis = _fillMethod == Engine::FillMethod::Horizontal ? 0 : 1;
        Vector2 low{0}, high{1};
        if (_fillOrigin == 1)
            low[axis] = 1 - _fillAmount;
        else
            high[axis] = _fillAmount;
        addUnit(low, {high.x, low.y}, high, {low.x, high.y});
        return;
    }

    // Four quarters round the centre, each filled from one axis towards the next. A quarter's
    // filled part is the centre, the start of its edge, perhaps its corner, and the cut.
    const Vector2 centre{0.5f};
    float total = _fillAmount * 360.0f;
    Vector2 axis = RadialStart(_fillOrigin);
    for (int quarter = 0; quarter < 4; ++quarter, axis = Turn(axis, _fillClockwise))
    {
        float angle = std::clamp(total - 90.0f * quarter, 0.0f, 90.0f);
        if (angle <= 0)
            break;
        Vector2 towards = Turn(axis, _fillClockwise);
        Vector2 start = centre + 0.5f * axis;
        if (angle <= 45)
        {
            Vector2 cut = centre + 0.5f * (axis + std::tan(glm::radians(angle)) * towards);
            addUnit(centre, start, cut, cut);
        }
        else
        {
            Vector2 corner = centre + 0.5f * (axis + towards);
            Vector2 cut = centre + 0.5f * (towards + std::tan(glm::radians(90.0f - angle)) * axis);
            addUnit(centre, start, corner, cut);
        }
    }
}
}
