// Reading and changing masks of the engine's 32 layers: membership, the inverse, adding and
// removing layers by name, and the names or numbers of the layers a mask holds.
#pragma once

#include "engine/physics/LayerMask.h"

#include <string>
#include <string_view>
#include <vector>

namespace Marrowkit::LayerMaskExtension
{
// The mask of the single layer whose number this mask's value holds (modulo 32).
Engine::LayerMask GetRaycastValue(Engine::LayerMask mask);
// Layer 31 counts like any other. The number is taken modulo 32.
bool Contains(Engine::LayerMask mask, int layer);
Engine::LayerMask Inverse(Engine::LayerMask mask);
Engine::LayerMask AddToMask(Engine::LayerMask mask, const std::vector<std::string>& layerNames);
Engine::LayerMask RemoveFromMask(Engine::LayerMask mask, const std::vector<std::string>& layerNames);
// From layer 0 up; layers without a name are left out of the names but not of the numbers.
std::vector<std::string> MaskToNames(Engine::LayerMask mask);
std::vector<int> MaskToNumbers(Engine::LayerMask mask);
std::string MaskToString(Engine::LayerMask mask);
std::string MaskToString(Engine::LayerMask mask, std::string_view delimiter);
}
