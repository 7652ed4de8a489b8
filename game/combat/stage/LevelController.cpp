/*
 * Gathers the enemies under the level once at creation and from then on works from their events.
 * Each OnDead event passes through OnEnemyDead and SetEnemyRemainCount to the count's listeners,
 * and the win test follows. The list itself is not changed after creation, so TotalEnemyCount()
 * holds steady while the remaining count falls.
 */
#include "game/combat/stage/LevelController.h"

#include "game/combat/enemies/EnemyController.h"
#include "game/combat/stage/GameManager.h"

namespace Korvane
{
// Stores before raising the event, so a listener that reads EnemyRemainCount() gets the new value.
// The win test is left to OnEnemyDead.
void LevelController::SetEnemyRemainCount(int value)
{
    _enemyRemainCount = value;
    OnEnemyRemainCountChanged(value, false);
}

std::vector<EnemyController*> LevelController::GetAliveEnemies() const
{
    std::vector<EnemyController*> alive;
    for (auto& enemy : _enemies)
        if (enemy && !enemy->IsDead())
            alive.push_back(enemy.Get());
    return alive;
}

void LevelController::OnCreate()
{
    _enemies = Owner().GetComponentsInChildren<EnemyController>();
    for (auto& enemy : _enemies)
    {
        enemy->OnTookDamage.Subscribe(this, [this](EnemyController* hit, int lastHealth, bool critical) {
            OnEnemyTookDamage(hit, lastHealth, critical);
        });
        enemy->OnDead.Subscribe(this, [this](EnemyController* dead) { OnEnemyDead(dead); });
    }
    _enemyRemainCount = TotalEnemyCount();
    if (OnEnemyRemainCountChanged)
        OnEnemyRemainCountChanged(_enemyRemainCount, false);
}

void LevelController::OnDestroy()
{
    for (auto& enemy : _enemies)
        if (enemy)
        {
            enemy->OnTookDamage.Unsubscribe(this);
            enemy->OnDead.Unsubscribe(this);
        }
}

void LevelController::OnEnemyDead(EnemyController*)
{
    // With 3 enemies the deaths give 2, 1 and 0; only the last reaches Win(), after the listeners
    // have been told of the zero.
    SetEnemyRemainCount(_enemyRemainCount - 1);
    if (_enemyRemainCount == 0)
        if (auto manager = GameManager::I())
            manager->Win();
}

const char* ToString(LevelController::GamePlayType type)
{
    switch (type)
    {
    case LevelController::GamePlayType::Bonus:
        return "Bonus";
    case LevelController::GamePlayType::Torpedo:
        return "Torpedo";
    case LevelController::GamePlayType::AirDefense:
        return "AirDefense";
    case LevelController::GamePlayType::SubMarine:
        return "SubMarine";
    }
    return "Torpedo";
}
}
