/*
 * Adds to a counter in the preferences and flushes before announcing it, so a listener that reads
 * the counter back finds the new total.
 */
#include "game/profile/MissionCounters.h"

#include "engine/storage/Preferences.h"
#include "game/profile/UserData.h"

namespace Korvane::MissionCounters
{
void Bump(std::string_view key, int amount)
{
    std::string name(key);
    Engine::Preferences::SetInt(name, Engine::Preferences::GetInt(name, 0) + amount);
    Engine::Preferences::Save();
    UserData::OnMissionDataChange(name);
}
}
