/*
 * Closes the books on a lost stage when the screen opens, then routes the player onward when retry
 * is pressed. Opening settles the win streak, starts unloading the battle scene, fills the labels
 * and reports the failure. Retry takes one of two ways, chosen by the island quest status: back to
 * the island event, or home through a MainManager routine.
 */
#include "game/meta/LoseMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/SceneUtils.h"
#include "framework/ui/UIManager.h"
#include "game/combat/stage/GameManager.h"
#include "game/meta/WinMenu.h"
#include "game/profile/GAController.h"
#include "game/profile/GameDataController.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"

namespace Korvane
{
void LoseMenu::OnCreate()
{
    if (_retryButton)
        _retryButton->onClick.Subscribe(this, [this] { OnRetry(); });
}

void LoseMenu::OnOpen()
{
    BaseUIView::OnOpen();
    // The streak must be read before it is cleared below: losing a streak of 10 sets the flag,
    // losing one of 9 does not.
    if (UserData::GetWinStreak() > 9)
        UserData::ShowTornadoFail = true;
    UserData::SetWinStreak(0);
    if (auto flow = MainManager::I())
        flow->StartRoutine(SceneUtils::CRUnloadSceneAsync(std::string(MainManager::BattleScene)));
    auto user = UserData::I();
    const int level = user ? user->LevelIndex() : 0;
    for (auto& label : _stageLevelTMP)
        if (label)
            label->SetText(fmt::format("STAGE {}", level + 1));
    int remaining = 0;
    if (auto manager = GameManager::I())
        if (auto* stage = manager->LevelController())
            remaining = stage->EnemyRemainCount();
    for (auto& label : _enemyRemainingCountTMP)
        if (label)
            label->SetText(fmt::format("{}", remaining));
    // Reset first, so a missing balance row shows 0 and not the reward of an earlier loss. The
    // amount is only displayed here; nothing is credited.
    _reward = 0;
    if (auto* data = GameDataController::I(); data && data->Data2)
    {
        const auto& levels = data->Data2->Level;
        if (UserData::RealIndex >= 0 && UserData::RealIndex < static_cast<int>(levels.size()))
            _reward = static_cast<int>(levels[UserData::RealIndex].Reward);
    }
    if (_rewardTMP)
        _rewardTMP->SetText(fmt::format("{}", _reward));
    GAController::Instance()->Report(fmt::format("Stage{}:WholeProgress:Level:FAIL", level + 1));
}

void LoseMenu::OnRetry()
{
    UserData::_continue = false;
    auto views = UIManager::I();
    if (UserData::GetIslandQuestStatus() == 1)
    {
        UserData::ShowIsland = true;
        // Status and time are written before the island menu opens, so it finds the event already
        // changed from status 1 to 3.
        UserData::SetIslandQuestStatus(3);
        UserData::SetIslandQuestTime();
        if (views)
        {
            views->Close(this, true);
            views->Open("IslandQuestMenu");
        }
        if (auto flow = MainManager::I())
            flow->ShowIsland();
        // Leaves before the trip home and the interstitial rule, which apply only outside the
        // island event.
        return;
    }
    if (auto flow = MainManager::I())
    {
        // The routine belongs to the flow object, so this screen may be gone when it finishes; the
        // callback checks the reference before closing.
        Ref<LoseMenu> self(this);
        flow->StartRoutine(MainManager::CRBackToHome([self] {
            if (self)
                if (auto views = UIManager::I())
                    views->Close(self.Get(), true);
        }));
    }
    WinMenu::ApplyInterstitialRule();
}
}
