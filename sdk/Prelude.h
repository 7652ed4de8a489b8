// The outside services speak the engine's vocabulary without spelling out its namespace.
#pragma once

#include "engine/core/Component.h"

namespace Sdk
{
using namespace Engine;
}
