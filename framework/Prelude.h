// The framework speaks the engine's vocabulary without spelling out its namespace.
#pragma once

#include "engine/core/Component.h"

namespace Marrowkit
{
using namespace Engine;
}
