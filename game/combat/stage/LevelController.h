// The root of a level template: its stage type, timer and weapon capacities, and the enemies
// below it. It counts the enemies still afloat, relays their damage to the screens and asks for
// the win when the last one sinks.
#pragma once

#include "game/Prelude.h"

#include <vector>

namespace Korvane
{
class EnemyController;

class LevelController : public Component
{
public:
    enum class GamePlayType
    {
        Bonus = 0,
        Torpedo = 1,
        AirDefense = 2,
        SubMarine = 3,
    };

    Event<EnemyController*, int, bool> OnEnemyTookDamage;
    Event<int, bool> OnEnemyRemainCountChanged;

    // Set by the template.
    GamePlayType _gamePlayType = GamePlayType::Torpedo;
    float _timer = 0;
    int _torepdoCount = 1;
    int _machineGunCapacity = 1;
    int _missileCapacity = 1;
    int _HP = 1000;

    GamePlayType GameType() const { return _gamePlayType; }
    float Timer() const { return _timer; }
    int TorepdoCount() const { return _torepdoCount; }
    int MachineGunCapacity() const { return _machineGunCapacity; }
    int MissileCapacity() const { return _missileCapacity; }
    int HP() const { return _HP; }
    int TotalEnemyCount() const { return static_cast<int>(_enemies.size()); }
    const std::vector<Ref<EnemyController>>& EnemyList() const { return _enemies; }
    int EnemyRemainCount() const { return _enemyRemainCount; }
    void SetEnemyRemainCount(int value);
    // The enemies that are not dead, worked out each time.
    std::vector<EnemyController*> GetAliveEnemies() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnEnemyDead(EnemyController* enemy);

    std::vector<Ref<EnemyController>> _enemies;
    int _enemyRemainCount = 0;
};

const char* ToString(LevelController::GamePlayType type);
}
