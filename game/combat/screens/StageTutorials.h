// The two teaching overlays of the battle screen. The first stage walks a new player through
// sinking a ship, turning the camera, zooming and firing; stage 5 leads a player who holds homing
// torpedoes through choosing one, firing it and going back to normal torpedoes. Both only show
// and hide hints made by the template; neither blocks input.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/SingletonComponent.h"
#include "game/Prelude.h"

#include <vector>

namespace Korvane
{
class CameraController;
class LevelController;
class PlayerController;

enum class ETutorialState
{
    DestroyAllBattleships = 0,
    Move = 1,
    Zoom = 2,
    Fire = 3,
    Complete = 1000,
};

class TutorialUi : public Component
{
public:
    // Set by the template: the hints of sinking, turning, zooming and firing, in that order.
    std::vector<Ref<SceneObject>> _tutorialGroup;

    static inline ETutorialState State = ETutorialState::Complete;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowHint(ETutorialState state, bool shown);
    void OnFirstShot();
    void OnFirstSinking();
    void StartZoom();
    void OnZoom(float ratio);
    void OnLastShot();
    static Routine CRWaitForTurn(TutorialUi* self);

    Ref<PlayerController> _playerController;
    Ref<LevelController> _levelController;
    Ref<CameraController> _cameraController;
    ListenerId _shotSub = 0, _remainSub = 0, _zoomSub = 0, _lastShotSub = 0;
};

class AmmoTutorial : public SingletonComponent<AmmoTutorial>
{
public:
    // Set by the template.
    Ref<SceneObject> Tut1, Tut2, Tut3, Tut11;

    void Step1();
    void Step2();
    void Step3();
    void Step4();

protected:
    void OnEnable() override;

private:
    Sequence _timer;
};
}
