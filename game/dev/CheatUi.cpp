/*
 * Ties the test panel's buttons to its actions and keeps the stage label in step with the user's
 * level index. The level buttons store a new index through ChangeLevel, and the label follows from
 * the index event, so it also shows changes made elsewhere. Whether the body or the console is
 * shown is read back from the widgets themselves, with no flag kept here.
 */
#include "game/dev/CheatUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIManager.h"
#include "game/combat/stage/GameManager.h"
#include "game/dev/DebugConsole.h"
#include "game/dev/StageJump.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"

namespace Korvane
{
void CheatUi::OnCreate()
{
    // A button that the template leaves out is skipped, so the rest of the panel still works.
    auto wire = [this](const Ref<Engine::Button>& button, void (CheatUi::*action)()) {
        if (button)
            button->onClick.Subscribe(this, [this, action] { (this->*action)(); });
    };
    wire(_toggleButton, &CheatUi::ToggleCheatGroup);
    wire(_increaseLevelButton, &CheatUi::IncreaseLevel);
    wire(_decreaseLevelButton, &CheatUi::DecreaseLevel);
    wire(_toggleConsoleButton, &CheatUi::ToggleConsole);
    UserData::OnLevelIndexChanged.Subscribe(this, [this](int) { ShowLevel(); });
    ShowLevel();
    // The console's popup switches once as the panel opens.
    if (_toggleConsoleButton)
        _toggleConsoleButton->onClick();
}

void CheatUi::ToggleCheatGroup()
{
    if (!_cheatGroup)
        return;
    // Raycast blocking doubles as the shown state. It must change together with the alpha, or an
    // invisible body would go on catching presses.
    bool shown = !_cheatGroup->BlocksRaycasts();
    _cheatGroup->SetBlocksRaycasts(shown);
    _cheatGroup->SetAlpha(shown ? 1.0f : 0.0f);
}

void CheatUi::IncreaseLevel()
{
    ChangeLevel(1);
}

void CheatUi::DecreaseLevel()
{
    ChangeLevel(-1);
}

// At index 0 a step of -1 gives max(0, -1) = 0, so the index stays, yet a stage being played is
// still restarted. Outside the Playing state nothing is reloaded.
void CheatUi::ChangeLevel(int step)
{
    auto user = UserData::I();
    // There is no stage before the tutorial.
    user->SetLevelIndex(std::max(0, user->LevelIndex() + step));
    auto manager = GameManager::I();
    if (!manager || manager->CurState.Value() != EGameState::Playing)
        return;
    StageJump::LeaveRunningStage();
    MainManager::I()->ReloadGameScene(nullptr);
}

void CheatUi::ToggleConsole()
{
    if (!_console)
        return;
    bool shown = !_console->IsPopupShown();
    _console->SetPopupShown(shown);
    if (!_toggleConsoleButton)
        return;
    if (auto label = _toggleConsoleButton->GetComponentInChildren<Engine::Label>(true))
        label->SetText(fmt::format("Console: {0}", shown ? "True" : "False"));
}

void CheatUi::ShowLevel()
{
    if (_levelTMP)
        _levelTMP->SetText(fmt::format("STAGE {}", UserData::I()->LevelIndex() + 1));
}

void CheatUi::HandleOnKeyBack()
{
    auto views = UIManager::I();
    if (!views)
        return;
    // Goes from the top layer down and from the end of each layer's list. The first view other
    // than this panel takes the key and the search ends, so one press reaches one screen.
    for (int layer = static_cast<int>(EUILayer::AlwaysOnTop); layer >= 0; --layer)
    {
        auto opened = views->GetOpenedViewsInLayer(static_cast<EUILayer>(layer));
        for (auto view = opened.rbegin(); view != opened.rend(); ++view)
            if (*view && *view != this)
            {
                (*view)->HandleOnKeyBack();
                return;
            }
    }
}
}
