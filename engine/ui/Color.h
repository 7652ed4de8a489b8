// Colours of the interface: red, green, blue and alpha from 0 to 1, as the text layout and the
// renderer take them.
#pragma once

#include "engine/core/Space.h"

namespace Engine
{
using Color = Vector4;

namespace Colors
{
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}
}
