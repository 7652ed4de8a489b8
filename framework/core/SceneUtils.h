// Routines that load or unload a scene and then run a completion callback. A caller starts one on
// a component of a scene that stays, or awaits it inside a routine of its own; a routine whose host
// is deactivated or destroyed while it waits ends without its callback.
//
// Scenes go by name or by their index in the build's scene list, which the content sets once. The
// by-index load makes the scene active when asked, one end of frame after it has loaded and
// before the callback. The by-name load never changes the active scene: its `setActive` has no
// effect, so the battle scene loads beside "Main" and "Main" keeps its render settings and the
// objects made at run time.
#pragma once

#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace Marrowkit::SceneUtils
{
// The build's scene list: the scene names in build-index order.
void SetBuildScenes(std::vector<std::string> sceneNames);
const std::vector<std::string>& BuildScenes();

// Single mode (isAdditive false) replaces every loaded scene except the kept objects.
Engine::Routine CRLoadSceneAsync(int sceneBuildIndex, bool isAdditive = false, bool setActive = false,
                                 std::function<void()> onLoadSceneCompleted = nullptr);
// An empty name logs "Invalid sceneName: " and loads nothing; the callback does not run.
Engine::Routine CRLoadSceneAsync(std::string sceneName, bool isAdditive = false, bool setActive = false,
                                 std::function<void()> onLoadSceneCompleted = nullptr);
// A scene that is not loaded gives the callback at once.
Engine::Routine CRUnloadSceneAsync(int sceneBuildIndex, std::function<void()> onUnloadSceneCompleted = nullptr);
Engine::Routine CRUnloadSceneAsync(std::string sceneName, std::function<void()> onUnloadSceneCompleted = nullptr);
}
