/*
 * Marks the owning object once, when the component is created.
 */
#include "framework/core/KeepAcrossSceneLoads.h"

#include "engine/core/Scene.h"

namespace Marrowkit
{
void KeepAcrossSceneLoads::OnCreate()
{
    Engine::SceneManager::DontDestroyOnLoad(Owner());
}
}
