// Keeps its object, and the tree under it, alive across scene loads.
#pragma once

#include "engine/core/Component.h"

namespace Marrowkit
{
class KeepAcrossSceneLoads : public Engine::Component
{
protected:
    void OnCreate() override;
};
}
