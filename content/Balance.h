// Reads the balance table under assets/tables into the game's MasterData.
#pragma once

#include "game/profile/MasterData.h"

#include <memory>

namespace Korvane::Content
{
std::shared_ptr<const MasterData> LoadBalance();
}
