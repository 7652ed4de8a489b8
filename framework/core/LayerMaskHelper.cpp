/*
 * Gathers one bit per layer in an unsigned number, so that layer 31 can be set by a plain shift,
 * and converts to the signed mask value at the end.
 */
#include "framework/core/LayerMaskHelper.h"

#include <cstdint>

namespace Marrowkit::LayerMaskHelper
{
Engine::LayerMask NamesToMask(const std::vector<std::string>& layerNames)
{
    std::uint32_t mask = 0;
    for (auto& name : layerNames)
        if (int layer = Engine::LayerMask::NameToLayer(name); layer >= 0)
            mask |= 1u << layer;
    return static_cast<int>(mask);
}

Engine::LayerMask LayerNumbersToMask(const std::vector<int>& layerNumbers)
{
    // Layers 0 and 3 give 1 | 8 = 9; adding 35 changes nothing, since 35 & 31 is 3.
    std::uint32_t mask = 0;
    for (int layer : layerNumbers)
        mask |= 1u << (layer & 31);
    return static_cast<int>(mask);
}

Engine::LayerMask Create(const std::vector<std::string>& layerNames)
{
    return NamesToMask(layerNames);
}

Engine::LayerMask Create(const std::vector<int>& layerNumbers)
{
    return LayerNumbersToMask(layerNumbers);
}
}
