#include "engine/ui/SpriteRegistry.h"

#include <algorithm>

namespace Engine
{
SpriteCoverage SpriteCoverage::FromRgba(const std::uint8_t* rgba, int width, int height, int cell)
{
    SpriteCoverage coverage;
    if (!rgba || width <= 0 || height <= 0 || cell <= 0)
        return coverage;
    // A bilinear sample reads the texels within one of its point; one more guards against the
    // rounding of coordinates interpolated across a quad. Past the picture's edge the atlas repeats
    // the edge texels, which the clamping reads.
    constexpr int Reach = 2;
    coverage.cell = cell;
    coverage.columns = (width + cell - 1) / cell;
    coverage.rows = (height + cell - 1) / cell;
    coverage.shown.assign(static_cast<std::size_t>(coverage.columns * coverage.rows), 0);
    for (int row = 0; row < coverage.rows; ++row)
    {
        // Rows counted from the bottom, texels from the top.
        int bottom = height - row * cell;
        int y0 = std::max(0, bottom - cell - Reach), y1 = std::min(height, bottom + Reach);
        for (int column = 0; column < coverage.columns; ++column)
        {
            int x0 = std::max(0, column * cell - Reach), x1 = std::min(width, (column + 1) * cell + Reach);
            bool any = false, all = true;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                {
                    std::uint8_t alpha = rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
                    any = any || alpha != 0;
                    all = all && alpha == 255;
                }
            coverage.shown[static_cast<std::size_t>(row * coverage.columns + column)] = all ? 2 : any ? 1 : 0;
        }
    }
    return coverage;
}

SpriteRegistry& SpriteRegistry::Current()
{
    return World::Current().System<SpriteRegistry>();
}

void SpriteRegistry::Add(Sprite sprite)
{
    auto name = sprite.name;
    _sprites.insert_or_assign(std::move(name), std::move(sprite));
}

const Sprite* SpriteRegistry::Find(std::string_view name) const
{
    auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

bool SpriteRegistry::FirstMiss(std::string_view name) const
{
    return _missing.emplace(name).second;
}
}
