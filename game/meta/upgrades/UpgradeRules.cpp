/*
 * Computes torpedo prices and damage as straight lines over the level and ties each kind to its
 * video counter, event name and missions. Levels count from 0, so level 0 gives the base values.
 */
#include "game/meta/upgrades/UpgradeRules.h"

#include "game/profile/GAController.h"
#include "game/profile/GameDataController.h"
#include "game/profile/MissionCounters.h"

namespace Korvane::Upgrades
{
namespace
{
// Null until both the controller and its data exist; the curves then use a default MasterData.
const MasterData* Balance()
{
    auto data = GameDataController::I();
    return data && data->Data2 ? data->Data2.get() : nullptr;
}
}

const Kind* KindOf(int type)
{
    // Static, so the pointers handed out stay valid; the order of the rows is the upgrade index.
    static const Kind kinds[] = {
        {&UserData::SaveData::GA_HOME_Normal, "Home_NormalTorpedoes", MissionCounters::NormalUpgraded},
        {&UserData::SaveData::GA_HOME_Triple, "Home_Triple torpedo", MissionCounters::TripleUpgraded},
        {&UserData::SaveData::GA_HOME_Homing, "Home_Homing torpedo", MissionCounters::HomingUpgraded},
        {&UserData::SaveData::GA_HOME_Guided, "Home_Guided torpedo", MissionCounters::GuidedUpgraded},
    };
    return type >= 0 && type < 4 ? &kinds[type] : nullptr;
}

int PriceAt(int level)
{
    const MasterData fallback;
    const MasterData& data = Balance() ? *Balance() : fallback;
    // With a base of 100 and 50 per level, level 3 costs 100 + 50 * 3 = 250.
    return data.BaseCost + data.CostPerLevel * level;
}

int DamageAt(int level)
{
    const MasterData fallback;
    const MasterData& data = Balance() ? *Balance() : fallback;
    return data.BaseDamage + data.DamagePerLevel * level;
}

void ReportVideo(const Kind& kind)
{
    auto user = UserData::I();
    if (!user)
        return;
    // Raised before the events are built, so a count of 2 is reported as Times_3, this video
    // included.
    user->SetCounter(kind.counter, user->Counter(kind.counter) + 1);
    auto ga = GAController::Instance();
    ga->Report(fmt::format("RewardButton:Clicked:{}:Times_{}", kind.name, user->Counter(kind.counter)));
    ga->Report(fmt::format("RewardButton:Clicked:{}:Stage_{}", kind.name, user->LevelIndex() + 1));
}
}
