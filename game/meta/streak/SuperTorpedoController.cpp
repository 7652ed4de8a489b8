/*
 * Decides once, at creation, what the home screen's win-streak meter shows. Below the required
 * level it switches itself off before subscribing to a button. Otherwise it shows the messages
 * that are due, wires the buttons and draws the count and fill from the stored streak.
 */
#include "game/meta/streak/SuperTorpedoController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Shown.h"
#include "game/profile/UserData.h"

#include <fmt/format.h>

#include <algorithm>

namespace Korvane
{
namespace
{
void OnClick(const Ref<Engine::Button>& button, const Object* owner, std::function<void()> action)
{
    if (button)
        button->onClick.Subscribe(owner, std::move(action));
}
}

void SuperTorpedoController::OnCreate()
{
    _button = GetComponent<Engine::Button>();
    auto user = UserData::I();
    if (!user || user->LevelIndex() < UserData::SUPER_TORPEDO_LEVEL)
    {
        Owner().SetActive(false);
        return;
    }
    if (UserData::GetTutorialSuper() == 0)
    {
        UserData::SetTutorialSuper(1);
        Show(Tutorial, true);
    }
    if (UserData::ShowTornadoFail)
    {
        UserData::ShowTornadoFail = false;
        Show(FailUI, true);
    }
    OnClick(_button, this, [this] {
        Show(HelpUI, true);
        Show(Tutorial, false);
    });
    OnClick(TutorialClose, this, [this] { Show(HelpUI, false); });
    OnClick(ReadyClose, this, [this] { Show(ReadyUI, false); });
    OnClick(FailClose, this, [this] { Show(FailUI, false); });

    int streak = UserData::GetWinStreak();
    if (streak == Goal)
    {
        // The stored streak goes from 10 to 11 so the next visit does not announce it again; the
        // local copy stays 10 for the meter below.
        UserData::SetWinStreak(Goal + 1);
        Show(ReadyUI, true);
    }
    // A streak past the goal still reads as full: 7 gives 7/10 and a fill of 0.7, 12 gives 10/10
    // and 1.
    int shown = std::min(streak, Goal);
    if (CountLbl)
        CountLbl->SetText(fmt::format("{0}/10", shown));
    float fill = static_cast<float>(shown) / static_cast<float>(Goal);
    if (Frame)
        Frame->SetFillAmount(fill);
    if (Fx)
        Fx->SetEnabled(fill >= 1);
}
}
