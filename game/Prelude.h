// The game speaks the vocabulary of the engine and the framework without spelling out their namespaces.
#pragma once

#include "framework/Prelude.h"

namespace Korvane
{
using namespace Engine;
using namespace Marrowkit;
}
