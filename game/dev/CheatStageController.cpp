/*
 * Marks the tutorials as done on creation, then turns each child that has a button into a stage
 * starter. The object's name is the only link between OnStart, which writes the index, and
 * PlayStage, which parses it, so a child renamed in between starts another stage or none.
 */
#include "game/dev/CheatStageController.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIManager.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"

#include <charconv>

namespace Korvane
{
void CheatStageController::OnCreate()
{
    UserData::SetTutorialAmmo(TutorialDone);
    UserData::SetTutorialDaily(TutorialDone);
    UserData::SetTutorialGacha(TutorialDone);
    UserData::SetTutorialIM(TutorialDone);
    UserData::SetTutorialMission(TutorialDone);
    UserData::SetTutorialQuest(TutorialDone);
    UserData::SetTutorialSuper(TutorialDone);
    UserData::SetTutorialRoulette(TutorialDone);
}

void CheatStageController::OnStart()
{
    // A child without a button still takes up an index: if child 1 is plain decoration, the button
    // at child 2 starts index 2 and is labelled 3.
    for (int i = 0; i < Owner().ChildCount(); ++i)
    {
        auto button = Owner().Child(i).GetComponent<Engine::Button>();
        if (!button)
            continue;
        // The name carries the level index, as the press reads it back.
        button->Owner().SetName(std::to_string(i));
        if (auto label = button->GetComponentInChildren<Engine::Label>(true))
            label->SetText(std::to_string(i + 1));
        SceneObject* object = &button->Owner();
        button->onClick.Subscribe(this, [object] { PlayStage(*object); });
    }
}

void CheatStageController::PlayStage(const SceneObject& button)
{
    const auto& name = button.Name();
    int index = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name has to be a number: "12" gives 12, while "12a" stops early and is refused, as
    // is an empty name.
    if (error != std::errc() || end != name.data() + name.size())
    {
        Engine::Log::Error("The stage button \"{}\" names no level index", name);
        return;
    }
    UserData::I()->SetLevelIndex(index);
    UserData::_continue = false;
    MainManager::I()->ReloadGameScene([] { UIManager::I()->Close("HomeMenu", true); });
}
}
