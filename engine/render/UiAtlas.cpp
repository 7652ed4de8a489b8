/*
 * Packs pictures into one texture in three stages: Reserve finds a rectangle, Grow makes the
 * texture tall enough and Blit writes the pixels. The order matters, because Place checks against
 * the largest height, so a new rectangle may lie below the texture's current bottom until Grow has
 * run. The width is fixed at construction, so growth leaves pixel positions as they are.
 */
#include "engine/render/UiAtlas.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine
{
UiAtlas::UiAtlas(int width, int maxHeight, int margin)
    : _maxHeight(maxHeight), _margin(margin),
      _texture(std::make_shared<Engine::Texture>(TextureFormat::Rgba8, width, std::min(256, maxHeight)))
{
}

const UiAtlasEntry& UiAtlas::Add(const std::string& name, const Image& image)
{
    UiAtlasEntry entry = Reserve(name, image);
    Grow();
    Blit(entry, image);
    // The reference survives later additions, since an unordered_map does not move its elements,
    // but adding the same name again changes what it shows.
    return _entries[name] = entry;
}

void UiAtlas::Add(const std::vector<std::pair<std::string, Image>>& pictures)
{
    // Every place is found first, so the texture grows once rather than at every new shelf.
    std::vector<UiAtlasEntry> entries;
    entries.reserve(pictures.size());
    for (const auto& [name, image] : pictures)
        entries.push_back(Reserve(name, image));
    Grow();
    for (std::size_t i = 0; i < pictures.size(); ++i)
    {
        Blit(entries[i], pictures[i].second);
        _entries[pictures[i].first] = entries[i];
    }
}

UiAtlasEntry UiAtlas::Reserve(const std::string& name, const Image& image)
{
    // Blit reads four bytes a pixel without further checks, so a short buffer is refused here.
    if (image.Empty() || image.pixels.size() < static_cast<std::size_t>(image.width) * image.height * 4)
        throw std::runtime_error(fmt::format("UI picture '{}' has no pixels", name));
    auto found = _entries.find(name);
    if (found != _entries.end() && found->second.width == image.width && found->second.height == image.height)
        return found->second;
    return Place(image.width, image.height);
}

void UiAtlas::Grow()
{
    // Doubling keeps resizes rare: with 600 rows used, 256 goes to 512 and then 1024. Place never
    // lets the used height pass the maximum, so the cap below still leaves room.
    int atlasH = _texture->Height();
    while (atlasH < _usedHeight)
        atlasH *= 2;
    if (atlasH != _texture->Height())
        _texture->Resize(_texture->Width(), std::min(atlasH, _maxHeight));
}

const UiAtlasEntry* UiAtlas::Find(const std::string& name) const
{
    auto found = _entries.find(name);
    return found == _entries.end() ? nullptr : &found->second;
}

glm::vec4 UiAtlas::Uv(const UiAtlasEntry& entry) const
{
    // An entry at y = 128 has v0 = 0.5 in an atlas 256 high, but 0.25 once it is 512 high.
    float w = static_cast<float>(_texture->Width()), h = static_cast<float>(_texture->Height());
    return {entry.x / w, entry.y / h, (entry.x + entry.width) / w, (entry.y + entry.height) / h};
}

UiAtlasEntry UiAtlas::Place(int width, int height)
{
    int outerW = width + 2 * _margin, outerH = height + 2 * _margin;
    int atlasW = _texture->Width();
    if (outerW > atlasW)
        throw std::runtime_error(
            fmt::format("A {}x{} picture is wider than the {} wide UI atlas", width, height, atlasW));

    // The lowest shelf that is tall enough without wasting more than a third of itself.
    Shelf* best = nullptr;
    // A shelf 30 high takes outer heights from 20 to 30; one of 19 fails the test (57 < 60) and
    // goes elsewhere.
    for (Shelf& shelf : _shelves)
        if (shelf.nextX + outerW <= atlasW && shelf.height >= outerH && outerH * 3 >= shelf.height * 2 &&
            (!best || shelf.height < best->height))
            best = &shelf;
    if (!best)
    {
        if (_usedHeight + outerH > _maxHeight)
            throw std::runtime_error(fmt::format("The UI atlas is full: no room for a {}x{} picture", width, height));
        // The new shelf is exactly as high as its first picture with margins, and that height
        // never changes.
        _shelves.push_back({_usedHeight, outerH, 0});
        _usedHeight += outerH;
        best = &_shelves.back();
    }
    UiAtlasEntry entry{best->nextX + _margin, best->y + _margin, width, height};
    best->nextX += outerW;
    return entry;
}

void UiAtlas::Blit(const UiAtlasEntry& entry, const Image& image)
{
    std::vector<std::uint8_t>& pixels = _texture->EditPixels();
    const std::size_t atlasW = static_cast<std::size_t>(_texture->Width());
    const std::size_t width = static_cast<std::size_t>(entry.width);
    // Adding 127 rounds to the nearest value: 200 at alpha 127 gives 25527 / 255 = 100, where
    // plain truncation would give 99.
    auto premultiply = [](const std::uint8_t* src, std::uint8_t* dst, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i, src += 4, dst += 4)
        {
            const unsigned a = src[3];
            dst[0] = static_cast<std::uint8_t>((src[0] * a + 127) / 255);
            dst[1] = static_cast<std::uint8_t>((src[1] * a + 127) / 255);
            dst[2] = static_cast<std::uint8_t>((src[2] * a + 127) / 255);
            dst[3] = static_cast<std::uint8_t>(a);
        }
    };
    // The margin repeats the picture's edge so bilinear samples at the border see the picture only.
    for (int y = -_margin; y < entry.height + _margin; ++y)
    {
        // Rows in the margin above and below reuse the picture's first and last row.
        const std::size_t sy = static_cast<std::size_t>(std::clamp(y, 0, entry.height - 1));
        const std::uint8_t* src = &image.pixels[sy * static_cast<std::size_t>(image.width) * 4];
        std::uint8_t* row = &pixels[(static_cast<std::size_t>(entry.y + y) * atlasW + entry.x) * 4];
        premultiply(src, row, width);
        for (int m = 1; m <= _margin; ++m)
        {
            // Copies pixels already premultiplied in this row. Margin rows pass through here too,
            // which fills the corners.
            std::copy_n(row, 4, row - m * 4);
            std::copy_n(row + (width - 1) * 4, 4, row + (width - 1 + m) * 4);
        }
    }
}
}
