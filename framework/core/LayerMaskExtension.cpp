/*
 * Treats a mask as 32 bits, one per layer, and returns each changed mask as a new value. Changes
 * by name first turn the names into bits through LayerMaskHelper. The text form is built in steps:
 * Contains picks the numbers, MaskToNames looks up their names and MaskToString joins them.
 */
#include "framework/core/LayerMaskExtension.h"

#include "framework/core/LayerMaskHelper.h"

#include <cstdint>

namespace Marrowkit::LayerMaskExtension
{
namespace
{
std::uint32_t Bits(Engine::LayerMask mask)
{
    return static_cast<std::uint32_t>(mask.value);
}
}

Engine::LayerMask GetRaycastValue(Engine::LayerMask mask)
{
    // A value of 8 gives 1 << 8 = 256, the mask holding layer 8 alone.
    return static_cast<int>(1u << (mask.value & 31));
}

bool Contains(Engine::LayerMask mask, int layer)
{
    return (Bits(mask) & (1u << (layer & 31))) != 0;
}

Engine::LayerMask Inverse(Engine::LayerMask mask)
{
    // Flips all 32 bits, so layers without a name become set too.
    return ~mask.value;
}

Engine::LayerMask AddToMask(Engine::LayerMask mask, const std::vector<std::string>& layerNames)
{
    return mask.value | LayerMaskHelper::NamesToMask(layerNames).value;
}

Engine::LayerMask RemoveFromMask(Engine::LayerMask mask, const std::vector<std::string>& layerNames)
{
    return mask.value & ~LayerMaskHelper::NamesToMask(layerNames).value;
}

std::vector<std::string> MaskToNames(Engine::LayerMask mask)
{
    std::vector<std::string> names;
    for (int layer : MaskToNumbers(mask))
        if (auto name = Engine::LayerMask::LayerToName(layer); !name.empty())
            names.push_back(std::move(name));
    return names;
}

std::vector<int> MaskToNumbers(Engine::LayerMask mask)
{
    std::vector<int> numbers;
    for (int layer = 0; layer < 32; ++layer)
        if (Contains(mask, layer))
            numbers.push_back(layer);
    return numbers;
}

std::string MaskToString(Engine::LayerMask mask)
{
    return MaskToString(mask, ", ");
}

std::string MaskToString(Engine::LayerMask mask, std::string_view delimiter)
{
    std::string text;
    for (auto& name : MaskToNames(mask))
    {
        // MaskToNames yields no empty names, so the text is empty only before the first one.
        if (!text.empty())
            text += delimiter;
        text += name;
    }
    return text;
}
}
