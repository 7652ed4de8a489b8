// The submarine stage's rules: the water, the colour grade and the fog take the look of the level's
// group; the launcher is armed from the level and the countdown set and started; the player's boat
// sinks out of view while the camera dives. The stage is lost when time runs out or when every
// torpedo has been fired and has finished.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/ui/Color.h"
#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

#include <vector>

class TorpedoLauncher;

namespace Engine
{
class Camera;
class MeshRenderer;
}

namespace Korvane
{
class CameraController;
class LevelController;
class TimerCounter;

class PlayerControllerSubmarine : public Component, public IUpdatable
{
public:
    static constexpr int LookCount = 4;
    static constexpr float DiveSeconds = 3.5f;

    // Set by the scene. Each look array holds at least LookCount entries.
    Ref<Engine::MeshRenderer> Water;
    // The camera whose grade is the stage's post-processing.
    Ref<Engine::Camera> Post;
    std::vector<Engine::Material> WaterMat;
    std::vector<Engine::ColourGrade> Profile;
    std::vector<Engine::Color> Fog;
    Ref<Korvane::CameraController> _cameraController;
    Ref<::TorpedoLauncher> _torpedoLauncher;
    Ref<Korvane::TimerCounter> _timerCounter;
    Ref<SceneObject> _animSubmarineObject;
    float _animSubmaineDiveHeight = 30;

    // 10 to 12 → 0, 13 to 15 → 1, 16 and 17 → 2, any other → 3.
    static int LookOf(int levelIndex);

    Korvane::CameraController* CameraControllerInstance() const { return _cameraController.Get(); }
    ::TorpedoLauncher* TorpedoLauncher() const { return _torpedoLauncher.Get(); }
    Korvane::TimerCounter* TimerCounter() const { return _timerCounter.Get(); }
    int Look() const { return _look; }
    bool Started() const { return _started; }

    void ShootTorpedo();
    void OnRemainTimeChanged(float remainTime);

    void OnUpdate() override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnShootTorpedo();
    static Routine CRDive(PlayerControllerSubmarine* self);

    Ref<LevelController> _levelController;
    int _look = 3;
    bool _started = false;
};
}
