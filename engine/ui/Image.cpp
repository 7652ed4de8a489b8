/*
 * Turns a picture into quads. Populate looks the sprite up by name, takes its texture coordinates
 * (or the whole 0 to 1 range without one) and hands over to a builder chosen by type. Sliced
 * splits the rectangle into up to nine patches and passes each through AddShown, which the simple
 * type uses directly; AddShown drops the cells that the sprite's coverage does not mark as shown.
 * Filled builds its own quads and does not consult the coverage.
 */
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
    // With clockwise set, up (0, 1) turns to right (1, 0); without it, to left (-1, 0).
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

// Looks the name up afresh on each call. FirstMiss gates the warning, since measuring and drawing
// both come through here and would otherwise repeat it.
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
    // A sliced picture asks for just its borders, the least size at which they are not squeezed:
    // 12 on the left and 12 on the right give a width of 24.
    if (_type == ImageType::Sliced)
        return Vector2(sprite->border.x + sprite->border.z, sprite->border.y + sprite->border.w);
    return sprite->pixelSize;
}

// Fits the largest rectangle of the sprite's shape into the given one and shares out the spare
// room by the pivot. A 200 by 100 sprite in a 100 by 100 rectangle has ratio 2 > 1, so its height
// becomes 50 and, with a pivot of 0.5, it moves up by 25. Sizes that would divide by zero leave
// the rectangle as it is.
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
        // Without borders there is nothing to keep at its size, so the picture is stretched whole;
        // the aspect setting has no effect on this type.
        if (sprite && sprite->border != Vector4(0))
            AddSliced(mesh, rect, *sprite);
        else
            AddShown(mesh, rect, uvMin, uvMax, sprite);
        break;
    case ImageType::Filled:
        AddFilled(mesh, DrawingRect(rect, sprite), uvMin, uvMax);
        break;
    case ImageType::Simple:
        AddShown(mesh, DrawingRect(rect, sprite), uvMin, uvMax, sprite);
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
        // Borders of 30 and 30 in a width of 40 are both scaled by 40 / 60 and meet at 20. The
        // texture coordinates below still use the full border, so the edge picture is squeezed
        // rather than cropped.
        if (total > room && total > 0)
        {
            placed[axis] *= room / total;
            placed[axis + 2] *= room / total;
        }
    }
    // Kept at 1 or more because the texture coordinates are divided by it.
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
            // A side without a border, or a middle squeezed to nothing, leaves an empty strip.
            if (xs[column + 1] - xs[column] <= 0 || ys[row + 1] - ys[row] <= 0)
                continue;
            AddShown(mesh, Rect::MinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}), {us[column], vs[row]},
                     {us[column + 1], vs[row + 1]}, &sprite);
        }
}

void Image::AddShown(UiMesh& mesh, const Rect& rect, Vector2 uvMin, Vector2 uvMax, const Engine::Sprite* sprite) const
{
    if (!sprite || !sprite->coverage.Known() || !mesh.mayCut || rect.width <= 0 || rect.height <= 0)
    {
        mesh.AddRect(rect, uvMin, uvMax, Color());
        mesh.quads.back().solid = !sprite;
        return;
    }
    const SpriteCoverage& coverage = sprite->coverage;
    const Vector2 span = sprite->uvMax - sprite->uvMin;
    const Vector2 size = sprite->pixelSize;
    if (span.x == 0 || span.y == 0 || size.x <= 0 || size.y <= 0)
    {
        mesh.AddRect(rect, uvMin, uvMax, Color());
        return;
    }
    // In texels of the sprite from its bottom left; the rectangle runs from low to high.
    const Vector2 low = (uvMin - sprite->uvMin) / span * size;
    const Vector2 high = (uvMax - sprite->uvMin) / span * size;
    // Written as negated comparisons so that NaN also takes the uncut path.
    if (!(high.x > low.x) || !(high.y > low.y))
    {
        mesh.AddRect(rect, uvMin, uvMax, Color());
        return;
    }
    const float cell = static_cast<float>(coverage.cell);
    // The cells touched by the range, at least one along each axis. With cells of 8 texels, 12 to
    // 30 gives floor(1.5) = 1 and ceil(3.75) = 4, so columns 1 to 3; the end index is exclusive.
    const int c0 = std::clamp(static_cast<int>(std::floor(low.x / cell)), 0, coverage.columns - 1);
    const int c1 = std::clamp(static_cast<int>(std::ceil(high.x / cell)), c0 + 1, coverage.columns);
    const int r0 = std::clamp(static_cast<int>(std::floor(low.y / cell)), 0, coverage.rows - 1);
    const int r1 = std::clamp(static_cast<int>(std::ceil(high.y / cell)), r0 + 1, coverage.rows);

    // Where cell edge `index` along `axis` (0 across, 1 up) falls on the rectangle and in the texture;
    // the outer edges keep the rectangle's own values, so what is drawn keeps its outline exactly.
    const Vector2 origin(rect.x, rect.y), extent(rect.width, rect.height);
    const int firstEdge[2] = {c0, r0}, lastEdge[2] = {c1, r1};
    auto edge = [&](int axis, int index, float& position, float& texture) {
        if (index <= firstEdge[axis] || index >= lastEdge[axis])
        {
            const bool first = index <= firstEdge[axis];
            position = first ? origin[axis] : origin[axis] + extent[axis];
            texture = first ? uvMin[axis] : uvMax[axis];
            return;
        }
        float texel = static_cast<float>(index) * cell;
        // Continuing that range over a width of 90, edge 2 is texel 16 and falls (16 - 12) / 18 *
        // 90 = 20 units in.
        position = origin[axis] + (texel - low[axis]) / (high[axis] - low[axis]) * extent[axis];
        texture = sprite->uvMin[axis] + texel / size[axis] * span[axis];
    };
    auto solid = [&](int columnFrom, int columnTo, int rowFrom, int rowTo) {
        for (int row = rowFrom; row < rowTo; ++row)
            for (int column = columnFrom; column < columnTo; ++column)
                if (!coverage.Solid(column, row))
                    return false;
        return true;
    };
    auto emit = [&](int columnFrom, int columnTo, int rowFrom, int rowTo) {
        float xa, ua, xb, ub, ya, va, yb, vb;
        edge(0, columnFrom, xa, ua);
        edge(0, columnTo, xb, ub);
        edge(1, rowFrom, ya, va);
        edge(1, rowTo, yb, vb);
        // Corners as they are rather than through a rectangle's width, which could move a shared
        // edge by a rounding and leave a pixel between two pieces undrawn.
        mesh.quads.push_back({{Vector2(xa, ya), Vector2(xb, ya), Vector2(xb, yb), Vector2(xa, yb)},
                              {Vector2(ua, va), Vector2(ub, va), Vector2(ub, vb), Vector2(ua, vb)},
                              Color(),
                              solid(columnFrom, columnTo, rowFrom, rowTo)});
    };

    // When every cell in range is shown, a single quad does and the merging below is skipped.
    bool all = true;
    for (int row = r0; row < r1 && all; ++row)
        for (int column = c0; column < c1 && all; ++column)
            all = coverage.Shown(column, row);
    if (all)
    {
        mesh.AddRect(rect, uvMin, uvMax, Color());
        mesh.quads.back().solid = solid(c0, c1, r0, r1);
        return;
    }
    // Runs of shown cells along each row; a run that the next row repeats grows upwards instead
    // of starting a new rectangle.
    struct Open
    {
        int from, to, rowFrom;
        bool continued;
    };
    std::vector<Open> open;
    // Goes one row past the last: that extra row has no runs, so each rectangle still open is
    // emitted there. If no cell is shown at all, nothing is added.
    for (int row = r0; row <= r1; ++row)
    {
        for (Open& run : open)
            run.continued = false;
        std::vector<Open> started;
        for (int column = c0; row < r1 && column < c1;)
        {
            if (!coverage.Shown(column, row))
            {
                ++column;
                continue;
            }
            int end = column;
            while (end < c1 && coverage.Shown(end, row))
                ++end;
            // Both ends must match. If cells 1 to 3 repeat in rows 0 and 1 and row 2 shows 1 to 4,
            // the first rectangle closes with two rows and a wider one starts.
            auto same = std::find_if(open.begin(), open.end(),
                                     [&](const Open& run) { return run.from == column && run.to == end; });
            if (same != open.end())
                same->continued = true;
            else
                started.push_back({column, end, row, true});
            column = end;
        }
        for (const Open& run : open)
            if (!run.continued)
                emit(run.from, run.to, run.rowFrom, row);
        std::erase_if(open, [](const Open& run) { return !run.continued; });
        open.insert(open.end(), started.begin(), started.end());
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
        // An origin of 1 moves the low edge, so an amount of 0.3 covers 0.7 to 1; other values
        // move the high edge, covering 0 to 0.3.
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
        // An amount of 0.4 is 144 degrees: the first quarter takes 90, the second 54, and the
        // third clamps to 0 and ends the loop.
        float angle = std::clamp(total - 90.0f * quarter, 0.0f, 90.0f);
        if (angle <= 0)
            break;
        Vector2 towards = Turn(axis, _fillClockwise);
        Vector2 start = centre + 0.5f * axis;
        if (angle <= 45)
        {
            // The cut lies tan(angle) of the way from the side's middle to the corner. It is given
            // twice, making the quad a triangle. Angles are measured in the unit square, so they
            // stretch with a rectangle that is not square.
            Vector2 cut = centre + 0.5f * (axis + std::tan(glm::radians(angle)) * towards);
            addUnit(centre, start, cut, cut);
        }
        else
        {
            Vector2 corner = centre + 0.5f * (axis + towards);
            // Past the corner the cut moves along the next side: at 54 degrees it is tan(36) =
            // 0.73 of the way from that side's middle to the corner, and at 90 it reaches the
            // middle and the quarter is full.
            Vector2 cut = centre + 0.5f * (towards + std::tan(glm::radians(90.0f - angle)) * axis);
            addUnit(centre, start, corner, cut);
        }
    }
}
}
