// One stage in the battle scene: it dresses the sea and sky for the level index, hands out the
// one-time ammunition gift, picks and instantiates the level template, starts the stage type, and
// ends the stage with a win or a loss by opening the result screens. Its state gates everything:
// weapons, gestures and the win and loss calls act only while it is Playing.
#pragma once

#include "framework/core/ObservableValue.h"
#include "framework/core/SingletonMono.h"
#include "game/Prelude.h"
#include "game/combat/stage/LevelController.h"
#include "game/combat/stage/LevelRorationAsset.h"

#include <array>
#include <memory>
#include <vector>

namespace Korvane
{
enum class EGameState
{
    None = 0,
    Playing = 1,
    Win = 2,
    Lose = 3,
};
const char* ToString(EGameState state);

class CameraController;
class PlayerController;
class PlayerControllerAirDefense;
class PlayerControllerSubmarine;

// What a level group's sky is made of: the sky, its sun and the matching fog.
struct SkyLook;

class GameManager : public SingletonMono<GameManager>
{
public:
    // Set by the scene.
    std::array<std::shared_ptr<const SkyLook>, 3> SkyMats;
    std::vector<Ref<SceneObject>> HitTrigger;
    std::shared_ptr<const LevelRorationAsset> _levelRorationAsset;
    Ref<Korvane::PlayerController> _playerController;
    // Inactive until an air-defence stage starts it.
    Ref<Korvane::PlayerControllerAirDefense> _airDefenseController;
    // Inactive until a submarine stage starts it.
    Ref<Korvane::PlayerControllerSubmarine> _subMarineController;
    int _nextLevelType = 0;

    ObservableValue<EGameState> CurState{EGameState::None};

    Korvane::CameraController* CameraController() const { return _cameraController.Get(); }
    void SetActiveCameraController(Korvane::CameraController* controller);
    Korvane::PlayerController* PlayerController() const { return _playerController.Get(); }
    Korvane::PlayerControllerAirDefense* AirDefenseController() const { return _airDefenseController.Get(); }
    Korvane::PlayerControllerSubmarine* SubMarineController() const { return _subMarineController.Get(); }
    Korvane::LevelController* LevelController() const { return _levelController.Get(); }
    void SetLevelController(Korvane::LevelController* level)
    {
        _levelController = Ref<Korvane::LevelController>(level);
    }
    float HeatLevel() const { return _heatLevel; }
    void SetHeatLevel(float heat) { _heatLevel = heat; }

    void Win();
    void Lose();

    // Makes something of the stage (a torpedo, an effect) in the battle scene, so that it goes
    // with the stage although "Main" stays the active scene.
    static Ref<SceneObject> Spawn(const Template& build, const Vector3& position, const Quaternion& rotation);

    // The battle screen of each stage type.
    static const char* ScreenOf(LevelController::GamePlayType type);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void LoadLevel();
    static Routine CRWin(GameManager* self);
    static Routine CRStartAirDefense(GameManager* self);
    static Routine CRStartSubmarine(GameManager* self);

    Ref<Korvane::CameraController> _cameraController;
    Ref<Korvane::LevelController> _levelController;
    float _heatLevel = 0;
};
}
