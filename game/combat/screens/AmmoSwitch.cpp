/*
 * Drives the torpedo slot buttons, the unlock text and the bonus screen. A slot listens for shots
 * and ammunition changes and redraws itself from the PlayerController's count, which also decides
 * whether a video refill is offered. Choosing a slot only raises UserData::OnAmmoChange, and every
 * listening button then sets its own frames from it. A watched video leads after a short wait to a
 * refill, once per button.
 */
#include "game/combat/screens/AmmoSwitch.h"

#include "engine/storage/Preferences.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/torpedo/PlayerController.h"
#include "game/meta/ProfileLabels.h"
#include "game/profile/AdsController.h"
#include "game/profile/GAController.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"

#include <array>

namespace Korvane
{
namespace
{
PlayerController* Controller()
{
    auto manager = GameManager::I();
    return manager ? manager->PlayerController() : nullptr;
}

// Counted from zero; the texts on screen add one.
int LevelIndex()
{
    auto user = UserData::I();
    return user ? user->LevelIndex() : 0;
}

void ReportOpportunity()
{
    if (auto ads = AdsController::I())
        ads->Report("rewarded_ad_opportunity", 0);
}

// Ties a slot to the saved counter of its refills, as a pointer to member, and to the name used in
// the reports.
struct RefillReport
{
    int UserData::SaveData::*counter;
    const char* name;
};

// Slot 3 (the guided torpedo) is not counted.
const RefillReport* ReportOf(int slot)
{
    // Indexed by slot ID, so the order of the entries matters.
    static const std::array<RefillReport, 5> reports{{
        {&UserData::SaveData::GA_IG_Normal, "ExtraNormalTorpedoes"},
        {&UserData::SaveData::GA_IG_Homing, "ExtarHomingTorpedo"},
        {&UserData::SaveData::GA_IG_Triple, "ExtraTripleTorpedo"},
        {nullptr, nullptr},
        {&UserData::SaveData::GA_IG_Guided, "ExtaraGuidedTorpedo"},
    }};
    // A slot out of range and a slot without a counter both give null, and the caller then reports
    // nothing.
    if (slot < 0 || slot >= static_cast<int>(reports.size()) || !reports[slot].counter)
        return nullptr;
    return &reports[slot];
}
}

bool SwitchAmmoButton::Locked() const
{
    // The lock is kept nowhere but in the frame's active state, so whatever shows or hides
    // LockFrame also changes how the button behaves.
    return LockFrame && LockFrame->ActiveSelf();
}

void SwitchAmmoButton::OnCreate()
{
    _button = GetComponent<Engine::Button>();
    if (_button)
        _button->onClick.Subscribe(this, [this] { OnClick(); });
    if (VideoButton)
        if (auto video = VideoButton->GetComponent<Engine::Button>())
            video->onClick.Subscribe(this, [this] { OnVideo(); });
    // Cleared first, so a frame left visible in the template doesn't lock an open slot.
    if (LockFrame)
        LockFrame->SetActive(false);
    // Slot 0 is never locked. With an unlock level of 3 the others stay shut at level indices 0 to
    // 2 and open at 3, which players see as stage 4.
    if (ID != 0 && LevelIndex() < UserData::GetUnlockAmmoLevel())
    {
        if (LockFrame)
            LockFrame->SetActive(true);
        if (_button)
            _button->SetInteractable(false);
        if (VideoButton)
            VideoButton->SetActive(false);
    }
}

void SwitchAmmoButton::OnEnable()
{
    // A locked slot doesn't subscribe, so no shot or change can redraw it or bring its video
    // button back. This relies on OnCreate having set the frame.
    if (Locked())
        return;
    UserData::OnShoot.Subscribe(this, [this] { Refresh(); });
    UserData::OnAmmoChange.Subscribe(this, [this](int idx) { OnAmmoChange(idx); });
    Refresh();
}

void SwitchAmmoButton::OnDisable()
{
    UserData::OnShoot.Unsubscribe(this);
    UserData::OnAmmoChange.Unsubscribe(this);
}

void SwitchAmmoButton::OnAmmoChange(int idx)
{
    if (ActiveFrame)
        ActiveFrame->SetActive(idx == ID);
    if (InactiveFrame)
        InactiveFrame->SetActive(idx != ID);
    Refresh();
}

void SwitchAmmoButton::StopPulse()
{
    if (!RemainLable)
        return;
    // The pulse loops without end, so it has to be killed, and the scale set back because the kill
    // can come at any size.
    if (_anim)
        Tweens::Kill(RemainLable->Transform());
    _anim = false;
    RemainLable->Transform().SetLocalScale(Vector3(1));
}

void SwitchAmmoButton::Refresh()
{
    auto controller = Controller();
    if (!controller)
        return;
    int n = controller->GetRemainTorepdo(ID);
    // The first count read decides for good: a slot that starts empty never gets the offer for
    // running dry, since _active isn't set again.
    if (!_init)
    {
        _init = true;
        if (n <= 0)
            _active = false;
    }
    if (RemainLable)
        RemainLable->SetText(std::to_string(n));
    auto showVideo = [this](bool shown) {
        if (VideoButton)
            VideoButton->SetActive(shown);
    };
    if (n > 3)
    {
        showVideo(false);
        if (RemainLable)
        {
            Engine::Color colour = Engine::Colors::White;
            // The skin number is clamped to the colours there are, so a skin beyond the list takes
            // the last one.
            if (auto style = RemainLable->GetComponent<StageSkinText>(); style && !style->Colors.empty())
                colour = style->Colors[std::clamp<std::size_t>(UserData::GetSkin(), 0, style->Colors.size() - 1)];
            RemainLable->SetColor(colour);
        }
        StopPulse();
    }
    else if (n <= 0)
    {
        if (RemainLable)
            RemainLable->SetColor({1, 0, 0, 1});
        StopPulse();
        if (ID != 0)
        {
            // A special slot is offered a refill only from level index 11, if it had torpedoes at
            // the start and hasn't been refilled yet.
            if (LevelIndex() > 10 && _active && !_rewarded)
            {
                showVideo(true);
                ReportOpportunity();
            }
        }
        else
            showVideo(false);
    }
    else
    {
        // The normal slot gets its offer earlier, at 1 to 3 left; at 0 the branch above withdraws
        // it.
        if (ID == 0 && !_rewarded)
        {
            showVideo(true);
            ReportOpportunity();
        }
        if (RemainLable)
        {
            RemainLable->SetColor({1, 0, 0, 1});
            // Refresh runs on each shot, so the flag keeps a second pulse from being laid over the
            // first.
            if (!_anim)
            {
                _anim = true;
                Tweens::Scale(RemainLable->Transform(), 1.1f, 0.25f)
                    .SetEase(Engine::Ease::InOutSine)
                    .SetLoops(-1, Engine::LoopType::Yoyo);
            }
        }
    }
}

void SwitchAmmoButton::OnClick()
{
    auto controller = Controller();
    if (!controller)
        return;
    // Once the normal torpedoes are gone the special ones cannot be chosen either.
    if (controller->GetRemainTorepdo(0) <= 0)
        return;
    // Only the event is raised here; the frames change when it comes back through OnAmmoChange.
    if (controller->AmmoIdx() != ID && controller->GetRemainTorepdo(ID) > 0)
    {
        UserData::OnAmmoChange(ID);
        return;
    }
    // Reached when the slot is empty or already chosen: a special slot with an offer showing then
    // acts as its video button.
    if (ID != 0 && VideoButton && VideoButton->ActiveSelf())
        OnVideo();
}

void SwitchAmmoButton::OnVideo()
{
    auto ads = AdsController::I();
    if (_rewarded || !ads)
        return;
    ads->ShowVideoAds(
        [this](bool rewarded) {
            // _rewarded is tested again because the answer comes later, and another one may have
            // been rewarded meanwhile.
            if (!rewarded || _rewarded)
                return;
            // Set before the wait, so a tap during those 0.625 seconds can't start another video.
            _rewarded = true;
            if (VideoButton)
                VideoButton->SetActive(false);
            Tweens::Sequence(*this).AppendInterval(0.625f).AppendCallback([this] {
                // The refill comes first, so that Refresh shows the new count and the slot has
                // torpedoes by the time it is selected.
                if (auto controller = Controller())
                    controller->Refill(3, ID, false);
                UserData::OnAddedAmmo(3, ID);
                Refresh();
                UserData::OnAmmoChange(ID);
            });
            // Refills on the first stage are given but not counted or reported.
            int index = LevelIndex();
            if (index == 0)
                return;
            if (auto report = ReportOf(ID))
            {
                auto user = UserData::I();
                // The stored count goes up by one first, so the first refill is reported as
                // Times_1.
                int count = user->Counter(report->counter) + 1;
                user->SetCounter(report->counter, count);
                GAController::Instance()->Report(fmt::format("RewardButton:Clicked:{}:Times_{}", report->name, count));
                GAController::Instance()->Report(
                    fmt::format("RewardButton:Clicked:{}:Stage_{}", report->name, index + 1));
            }
        },
        this);
}

void UnlockAmmoText::OnCreate()
{
    if (!_label)
        _label = GetComponent<Engine::Label>();
    // The label's own text is the format, known only at run time, hence fmt::runtime. The result
    // overwrites it, so this can be done only once per label.
    if (_label)
        _label->SetText(fmt::format(fmt::runtime(_label->Text()), UserData::GetUnlockAmmoLevel() + 1));
}

void BonusMenu::OnCreate()
{
    if (_label)
        _label->SetText(fmt::format("STAGE {}", LevelIndex() + 1));
    if (_continueButton)
        _continueButton->onClick.Subscribe(this, [] {
            // The flag is saved before the game starts, so the choice is kept however the stage
            // ends.
            Engine::Preferences::SetInt("HIDE_BONUS_AMMO", 1);
            Engine::Preferences::Save();
            if (auto flow = MainManager::I())
                flow->StartGame();
        });
}
}
