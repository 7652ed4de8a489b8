// Marks the root of a prefab-like group, so that an editor picking any part of it selects the whole.
// It does nothing while the game runs.
#pragma once

#include "engine/core/Component.h"

namespace Marrowkit
{
class SelectionBase : public Engine::Component
{
};
}
