/*
 * Keeps one controller per World: the first to be created is stored in a world system, and a later
 * one destroys itself.
 */
#include "game/profile/GameDataController.h"

#include "engine/core/World.h"

namespace Korvane
{
namespace
{
struct Holder : WorldSystem
{
    Ref<GameDataController> instance;
};
}

GameDataController* GameDataController::I()
{
    // Callers get null before a World exists and while no controller is stored.
    return World::Exists() ? World::Current().System<Holder>().instance.Get() : nullptr;
}

void GameDataController::SetI(GameDataController* holder)
{
    World::Current().System<Holder>().instance = Ref<GameDataController>(holder);
}

void GameDataController::OnCreate()
{
    auto current = I();
    if (current && current != this)
        Destroy(*this);
    else
        SetI(this);
    SceneManager::DontDestroyOnLoad(Owner());
}
}
