/*
 * Copies the state of the running stage into text labels by polling. Enabling writes the stage
 * name, refreshes once so that the labels are filled at once, and then joins the update
 * dispatcher, which repeats the refresh. Gun and clock come from the air-defence rig and the
 * counts from the level; whatever is absent leaves its label as it was.
 */
#include "game/combat/bonus/BonusStageReadout.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/combat/airdefense/PlayerControllerAirDefense.h"
#include "game/combat/airdefense/TimerCounter.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/weapons/MachineGun.h"
#include "game/profile/UserData.h"

#include <fmt/format.h>

#include <cmath>

namespace Korvane
{
namespace
{
const Color White{1, 1, 1, 1};
const Color Low{1, 0.35f, 0.3f, 1};

void Show(const Ref<Label>& label, const std::string& text)
{
    // Text is set only when it differs, so the polling does not rewrite an unchanged label.
    if (label && label->Text() != text)
        label->SetText(text);
}
}

void BonusStageReadout::OnEnable()
{
    // -1 means no count has been shown yet, so the first refresh writes the label without a kick.
    _taken = -1;
    if (auto user = UserData::I())
        Show(_stageTMP, fmt::format("STAGE-{}", user->LevelIndex() + 1));
    Refresh();
    if (auto updates = UpdateManager::Instance())
        updates->Register(this, UpdateType::Update);
}

void BonusStageReadout::OnDisable()
{
    if (auto updates = UpdateManager::Instance())
        updates->Unregister(this);
}

void BonusStageReadout::OnUpdate()
{
    Refresh();
}

void BonusStageReadout::Refresh()
{
    auto manager = GameManager::I();
    if (!manager)
        return;
    // The bonus stage borrows the air-defence rig: its gun and its clock.
    if (auto rig = manager->AirDefenseController())
    {
        // Rounding up keeps 1 on screen at 0.2 seconds left; 0 appears only when the time is
        // really up.
        if (auto timer = rig->TimerCounter())
            Show(_timerRemainTMP, std::to_string(static_cast<int>(std::ceil(std::max(timer->RemainTime(), 0.0f)))));
        if (auto gun = rig->MachineGun(); gun && _bulletRemainTMP)
        {
            int remain = gun->RemainBullet();
            Show(_bulletRemainTMP, remain >= MachineGun::Unlimited ? "\u221e" : std::to_string(std::max(remain, 0)));
            _bulletRemainTMP->SetColor(remain <= 20 ? Low : White);
        }
    }
    if (auto level = manager->LevelController())
    {
        int taken = level->TotalEnemyCount() - level->EnemyRemainCount();
        if (taken != _taken)
        {
            if (_taken >= 0 && taken > _taken && _coinIcon)
            {
                // The earlier kick is ended and the scale reset first, so quick hits do not build
                // on a half-scaled icon.
                Tweens::Kill(_coinIcon->transform, true);
                _coinIcon->transform.SetLocalScale(Vector3(1));
                Tweens::Punch(_coinIcon->transform, PunchOf::Scale, Vector3(0.35f), 0.3f, 6, 0.5f);
            }
            _taken = taken;
            Show(_coinTakenTMP, fmt::format("{}/{}", taken, level->TotalEnemyCount()));
        }
    }
}
}
