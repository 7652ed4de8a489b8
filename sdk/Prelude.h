// The outside services speak the engine's vocabulary without spelling out its namespace.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace Sdk
{
using namespace Engine;
}
