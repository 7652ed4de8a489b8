/*
 * Drives the quest popup on the home screen from the saved quest status and the end time of the
 * current window. Show picks the intro, won or failed panel, or goes straight on to the event
 * screen, and then lets OnUpdate count down. Joining runs Matching, which saves the run's status
 * and entrants before its animation starts. When the count reaches zero, OnCountdownFinished looks
 * at which panel is open to decide what to reset, so _endTime has to be loaded before _counting is
 * set.
 */
#include "game/meta/island/IslandQuestController.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIManager.h"
#include "game/Shown.h"
#include "game/meta/FeatureLock.h"
#include "game/meta/HomeMenu.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"

namespace Korvane
{
void IslandQuestController::OnEnable()
{
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Register(this, UpdateType::Update);
}

void IslandQuestController::OnDisable()
{
    _counting = false;
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Unregister(this);
}

void IslandQuestController::OnStart()
{
    auto user = UserData::I();
    const bool open = user && user->LevelIndex() >= UserData::ISLAND_QUEST_LEVEL;
    ShowLockLook(*this, BtnShow, open);
    // Below the required level the buttons get no handlers, and a pending ShowIsland request stays
    // set.
    if (!open)
        return;
    if (UserData::GetTutorialQuest() == 0)
    {
        if (auto home = GetComponentInParent<HomeMenu>())
            home->CloseAllTutorial();
        Korvane::Show(Tutorial, true);
        UserData::SetTutorialQuest(1);
    }
    if (BtnShow)
        BtnShow->onClick.Subscribe(this, [this] { Show(); });
    if (BtnStart)
        BtnStart->onClick.Subscribe(this, [this] {
            HideAll();
            Matching();
        });
    if (BtnContinue)
        BtnContinue->onClick.Subscribe(this, [this] { MoveToScene(); });
    for (auto& close : BtnClose)
        if (close)
            close->onClick.Subscribe(this, [this] {
                // Stops the count together with the popup; the next Show reloads the end time and
                // starts it again.
                _counting = false;
                HideAll();
            });
    if (UserData::ShowIsland)
    {
        // Cleared before Show, so that one request opens the popup once.
        UserData::ShowIsland = false;
        Show();
    }
}

void IslandQuestController::HideAll()
{
    for (int i = 0; i < Owner().ChildCount(); ++i)
        Owner().Child(i).SetActive(false);
}

bool IslandQuestController::Showing(int child) const
{
    return child < Owner().ChildCount() && Owner().Child(child).ActiveSelf();
}

bool IslandQuestController::Showing(const Ref<SceneObject>& object) const
{
    return object && object->ActiveSelf();
}

void IslandQuestController::LoadTimer()
{
    _endTime = UserData::LoadIslandQuestTime();
}

void IslandQuestController::Show()
{
    Korvane::Show(Tutorial, false);
    LoadTimer();
    const double remaining = (_endTime - Engine::DateTime::UtcNow()).TotalSeconds();
    const int status = UserData::GetIslandQuestStatus();
    // Status 0 is a quest not yet joined, 1 a run under way, 2 a won run and 3 a failed one. A run
    // still at 1 when its time is up is shown as failed; with 30 seconds left it goes on to the
    // event screen.
    if (status == 0 && Owner().ChildCount() > 0)
        Owner().Child(0).SetActive(true);
    else if ((status == 1 && remaining <= 0) || status == 3)
        Korvane::Show(FailUI, true);
    else if (status == 2)
        Korvane::Show(WinUI, true);
    else if (status == 1)
        MoveToScene();
    _counting = true;
}

void IslandQuestController::MoveToScene()
{
    if (auto views = UIManager::I())
    {
        views->Close("HomeMenu", true);
        views->Open("IslandQuestMenu");
    }
    if (auto flow = MainManager::I())
        flow->ShowIsland();
}

void IslandQuestController::Matching()
{
    UserData::SetIslandQuestStatus(1);
    UserData::SetIslandQuestIndex(0);
    if (Owner().ChildCount() > 1)
        Owner().Child(1).SetActive(true);
    // Hidden by zero scale until its turn in the sequence below, which comes after 0.5 + 1 + 0.15
    // + 0.15 = 1.8 seconds.
    if (BtnContinue)
        BtnContinue->Transform().SetLocalScale(Vector3(0));
    if (LblMatching)
        LblMatching->Transform().SetLocalScale(Vector3(1));

    std::vector<int> ids;
    ids.reserve(Entrants);
    // One avatar number per entrant, repeats allowed. The length of the saved list is also the
    // number of entrants still in the run.
    for (int i = 0; i < Entrants; ++i)
    {
        ids.push_back(Engine::Rng().Range(0, AvatarCount));
        Engine::Log::Info("{}", ids.back());
    }
    UserData::SetIslandQuestIDs(ids);

    if (!LblMatching)
        return;
    auto* label = LblMatching.Get();
    label->SetText(Engine::Format("{0}/{1}", 0, Entrants));
    // Shared by both lambdas, because the tween goes on after this method has returned. The cast
    // drops the fraction, so 57.9 is shown as 57/100.
    auto count = std::make_shared<float>(0.0f);
    auto sequence = Tweens::Sequence(*this);
    sequence.AppendInterval(0.5f);
    sequence.Append(Tweens::To<float>(
                        *this, [count] { return *count; },
                        [count, label](float value) {
                            *count = value;
                            label->SetText(Engine::Format("{0}/{1}", static_cast<int>(value), Entrants));
                        },
                        static_cast<float>(Entrants), 1.0f)
                        .SetEase(Engine::Ease::InOutSine));
    sequence.Append(Tweens::Scale(label->Transform(), 1.2f, 0.15f).SetEase(Engine::Ease::OutBack));
    sequence.Append(Tweens::Scale(label->Transform(), 1.0f, 0.15f).SetEase(Engine::Ease::InOutQuad));
    if (BtnContinue)
        sequence.Append(Tweens::Scale(BtnContinue->Transform(), 1.0f, 0.25f).SetDelay(0.25f));
}

void IslandQuestController::ResetData()
{
    UserData::SetIslandQuestStatus(0);
    Engine::Preferences::DeleteKey("EndTime");
    Engine::Preferences::Save();
}

void IslandQuestController::OnUpdate()
{
    if (!_counting)
        return;
    const auto remaining = _endTime - Engine::DateTime::UtcNow();
    if (remaining.TotalSeconds() > 0)
    {
        const auto text =
            Engine::Format("{0:D2}:{1:D2}:{2:D2}", remaining.Hours(), remaining.Minutes(), remaining.Seconds());
        for (auto& label : LblTimer)
            if (label)
                label->SetText(text);
        return;
    }
    for (auto& label : LblTimer)
        if (label)
            label->SetText("00:00:00");
    // Cleared before the call, because OnCountdownFinished may set it again for a new window.
    _counting = false;
    OnCountdownFinished();
}

void IslandQuestController::OnCountdownFinished()
{
    // With the intro open, only the window is renewed and the panel stays. A result panel is
    // closed first; Show then finds status 0 and opens the intro.
    if (Showing(0))
    {
        ResetData();
        LoadTimer();
        _counting = true;
    }
    else if (Showing(WinUI) || Showing(FailUI))
    {
        Korvane::Show(WinUI, false);
        Korvane::Show(FailUI, false);
        ResetData();
        Show();
    }
}
}
