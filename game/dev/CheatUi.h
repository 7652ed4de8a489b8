// The test panel of the development build (view "CheatUi"), opened at start-up and kept for the
// whole run above every screen. A corner button shows and hides its body: the level index up and
// down (restarting a stage that is being played), currency top-ups, the stage chooser (on the
// home screen), and the switch of the in-game console.
#pragma once

#include "framework/ui/BaseUIView.h"
#include "game/Prelude.h"

namespace Engine
{
class Button;
class CanvasGroup;
class Label;
}

namespace Korvane
{
class DebugConsole;

class CheatUi : public BaseUIView
{
public:
    // Set by the template.
    Ref<Engine::Button> _toggleButton;
    Ref<Engine::Button> _increaseLevelButton;
    Ref<Engine::Button> _decreaseLevelButton;
    Ref<Engine::Button> _toggleConsoleButton;
    Ref<Engine::CanvasGroup> _cheatGroup;
    Ref<DebugConsole> _console;
    // The stage that the level buttons have set.
    Ref<Engine::Label> _levelTMP;

    // The panel's controls, as its buttons press them.
    void ToggleCheatGroup();
    void IncreaseLevel();
    void DecreaseLevel();
    void ToggleConsole();

    // The panel is always on top, so the back key goes on to the screen beneath it.
    void HandleOnKeyBack() override;

protected:
    void OnCreate() override;

private:
    void ChangeLevel(int step);
    void ShowLevel();
};
}
