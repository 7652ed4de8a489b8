// Masks of layers made from layer names or numbers. A name that no layer has adds nothing.
#pragma once

#include "engine/physics/LayerMask.h"

#include <string>
#include <vector>

namespace Marrowkit::LayerMaskHelper
{
Engine::LayerMask NamesToMask(const std::vector<std::string>& layerNames);
// Numbers are taken modulo 32, as a shift by them would be.
Engine::LayerMask LayerNumbersToMask(const std::vector<int>& layerNumbers);
Engine::LayerMask Create(const std::vector<std::string>& layerNames);
Engine::LayerMask Create(const std::vector<int>& layerNumbers);
}
