/*
 * Resets the time scale before looking for a manager, then closes the screen of the level's type,
 * taking Torpedo when the manager has no level controller.
 */
#include "game/dev/StageJump.h"

#include "engine/core/Time.h"
#include "framework/ui/UIManager.h"
#include "game/combat/stage/GameManager.h"

namespace Korvane::StageJump
{
void LeaveRunningStage()
{
    Engine::Time::SetTimeScale(1);
    auto manager = GameManager::I();
    if (!manager)
        return;
    auto type = LevelController::GamePlayType::Torpedo;
    if (auto level = manager->LevelController())
        type = level->GameType();
    if (auto views = UIManager::I())
        views->Close(GameManager::ScreenOf(type), true);
}
}
