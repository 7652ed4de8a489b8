/*
 * Drives the torpedo stage's display and the choices around it: firing, ammunition, hull points,
 * pause, quitting and the offer to continue after the hull is gone. Static events on UserData and
 * events on the controller and level come in and update labels, bars and popups, while button
 * handlers act on the stage, the profile and the ads. Return fire lowers a hull count kept here;
 * at zero the view stops listening and offers a continue, and a continue event refills the hull
 * and listens again. Handlers that spend or grant something first check the stage state, because
 * ads and late hits can outlast the stage.
 */
#include "game/combat/screens/GameplayMenu.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "game/Shown.h"
#include "game/combat/screens/StageTutorials.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/stage/LevelController.h"
#include "game/combat/torpedo/PlayerController.h"
#include "game/profile/AdsController.h"
#include "game/profile/AudioController.h"
#include "game/profile/GAController.h"
#include "game/profile/GameDataController.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"

namespace Korvane
{
namespace
{
// Hull points lost per return-fire event: a hull of 120 goes to 70, then 20, then 0.
constexpr int ReturnFireDamage = 50;
constexpr int ContinueCoins = 2000;
constexpr int OutOfCoinReward = 1000;
// Level indices start at 0, so index 34 is the stage labelled STAGE-35.
constexpr int Stage35Index = 34;

// False until the game data has loaded, so Data2 is tested before GetData is called.
bool HideUI()
{
    auto data = GameDataController::I();
    return data && data->Data2 && data->GetData().HideUI;
}

int LevelIndex()
{
    auto user = UserData::I();
    return user ? user->LevelIndex() : 0;
}

PlayerController* Controller()
{
    auto manager = GameManager::I();
    return manager ? manager->PlayerController() : nullptr;
}

void Report(const std::string& event)
{
    GAController::Instance()->Report(event);
}

void ReportOpportunity()
{
    if (auto ads = AdsController::I())
        ads->Report("rewarded_ad_opportunity", 0);
}

// A life spent: the countdown starts afresh when the lives were full, and the count never goes
// below nothing (a stage can be entered with no life left).
void SpendLife()
{
    int lives = UserData::GetLives();
    // A count of 5 restarts the countdown and leaves 4; a count of 3 leaves 2 and lets the running
    // countdown go on.
    if (lives > 4)
        UserData::SetLivesCountdown(UserData::LIVES_COOLDOWN);
    UserData::SetLives(std::max(lives - 1, 0));
}

// Takes a pointer to a counter field, so one helper serves the different report counters. Callers
// bump before they report, so the reported number includes the current event.
void Bump(int UserData::SaveData::*counter)
{
    auto user = UserData::I();
    user->SetCounter(counter, user->Counter(counter) + 1);
}
}

// Not the opposite of StageOver: without a manager, or in a state that is neither playing, won nor
// lost, both are false.
bool GameplayMenu::IsPlaying() const
{
    auto manager = GameManager::I();
    return manager && manager->CurState.Value() == EGameState::Playing;
}

// Wires the buttons once for the view's lifetime. Buttons the template leaves empty are skipped.
void GameplayMenu::OnCreate()
{
    auto wire = [this](const Ref<Engine::Button>& button, void (GameplayMenu::*action)()) {
        if (button)
            button->onClick.Subscribe(this, [this, action] { (this->*action)(); });
    };
    auto sound = [this](const Ref<Engine::Button>& button, bool effects, int value) {
        if (!button)
            return;
        button->onClick.Subscribe(this, [this, effects, value] {
            if (effects)
                UserData::SetSE(value);
            else
                UserData::SetBGM(value);
            RefreshSoundButtons();
        });
    };
    // The "on" button is visible while sound is on, so pressing it stores 0 and
    // RefreshSoundButtons swaps in its "off" partner.
    sound(_seOn, true, 0);
    sound(_seOff, true, 1);
    sound(_bgmOn, false, 0);
    sound(_bgmOff, false, 1);
    RefreshSoundButtons();

    // The first stage, index 0, has no pause button.
    if (LevelIndex() <= 0)
        ShowOwner(_pauseBtn, false);

    wire(_fireButton, &GameplayMenu::OnFire);
    wire(_pauseBtn, &GameplayMenu::OnPause);
    wire(_closePopupButton, &GameplayMenu::OnResume);
    wire(_resumeBtn, &GameplayMenu::OnResume);
    wire(_quitBtn, &GameplayMenu::OnQuitButton);
    wire(_confirmBtn, &GameplayMenu::OnConfirmQuit);
    wire(_continueFree, &GameplayMenu::Continue);
    wire(_continueCoin, &GameplayMenu::OnContinueCoin);
    wire(_continueVideo, &GameplayMenu::OnContinueVideo);
    wire(_continueCancel, &GameplayMenu::OnGiveUp);
    wire(_coinClaim, &GameplayMenu::OnCoinClaim);
    if (_coinCancel)
        _coinCancel->onClick.Subscribe(this, [this] { Show(_coinPopup, false); });
    // The cheat buttons get handlers only in development builds; elsewhere they are hidden as well
    // as unwired.
    if (Engine::Application::IsDevelopmentBuild())
    {
        if (_cheatWinButton)
            _cheatWinButton->onClick.Subscribe(this, [] {
                if (auto manager = GameManager::I())
                    manager->Win();
            });
        if (_cheatLoseButton)
            _cheatLoseButton->onClick.Subscribe(this, [] {
                if (auto manager = GameManager::I())
                    manager->Lose();
            });
    }
    else
    {
        ShowOwner(_cheatWinButton, false);
        ShowOwner(_cheatLoseButton, false);
    }

    // Subscribed here and removed in OnDestroy, so unlike the events taken in OnEnable it stays
    // connected while the view is disabled.
    UserData::OnHit.Subscribe(this, [this](Vector3 point) { OnHit(point); });
    if (HideUI())
        for (auto& object : _editorHiddenObject)
            Show(object, false);
}

// The timer and the tween call back into this view or its bar, so both are stopped before it goes.
void GameplayMenu::OnDestroy()
{
    UserData::OnHit.Unsubscribe(this);
    _fxTimer.Kill();
    _hpTween.Kill();
}

void GameplayMenu::OnEnable()
{
    if (auto user = UserData::I())
        user->CanUpgradeVideo = true;
    UserData::OnGuiding.Subscribe(this, [this](bool guiding) { OnGuiding(guiding); });
    // Cleared first, because ListenToReturnFire does nothing while the flag is set.
    _listeningReduceHP = false;
    ListenToReturnFire();
    UserData::OnContinueGame.Subscribe(this, [this] { OnContinueGame(); });
    UserData::OnAmmoChange.Subscribe(this, [this](int idx) { OnAmmoChange(idx); });
    UserData::OnAddedAmmo.Subscribe(this, [this](int count, int idx) { OnAddedAmmo(count, idx); });
}

void GameplayMenu::OnDisable()
{
    UserData::OnGuiding.Unsubscribe(this);
    UserData::OnReduceHP.Unsubscribe(this);
    _listeningReduceHP = false;
    UserData::OnContinueGame.Unsubscribe(this);
    UserData::OnAmmoChange.Unsubscribe(this);
    UserData::OnAddedAmmo.Unsubscribe(this);
}

// Called from both OnEnable and OnContinueGame. The flag prevents a second subscription, with
// which a single hit would cost 100 hull points instead of 50.
void GameplayMenu::ListenToReturnFire()
{
    if (_listeningReduceHP)
        return;
    _listeningReduceHP = true;
    _reduceSub = UserData::OnReduceHP.Subscribe(this, [this] { OnReduceHP(); });
}

// Fills the display from the present state, since the events subscribed to here report only later
// changes. The controller and level are kept so that OnClose can unsubscribe from the same
// objects.
void GameplayMenu::OnOpen()
{
    BaseUIView::OnOpen();
    auto manager = GameManager::I();
    auto controller = manager ? manager->PlayerController() : nullptr;
    auto level = manager ? manager->LevelController() : nullptr;
    if (controller)
    {
        _controller = Ref<PlayerController>(controller);
        _reloadSub = controller->OnReloadTimerChanged.Subscribe(
            this, [this](float remain, float full) { ShowReload(remain, full); });
        ShowReload(controller->ReloadTimer(), controller->ReloadTimer());
    }
    if (level)
    {
        _level = Ref<LevelController>(level);
        _remainSub = level->OnEnemyRemainCountChanged.Subscribe(
            this, [this](int remain, bool initial) { ShowKills(remain, initial); });
        ShowKills(level->EnemyRemainCount(), true);
    }
    if (_needScaleScope && _scopeRectTf && _scopeScaleTargetRectTf)
    {
        float height = _scopeScaleTargetRectTf->Rect().height;
        // Scales relative to the current scale, so the flag allows it once; repeating it on a
        // later opening would shrink or enlarge the scope again.
        _scopeRectTf->Transform().SetLocalScale(_scopeRectTf->Transform().LocalScale() * (height / 1920.0f));
        _needScaleScope = false;
    }
    if (_stageTMP)
        _stageTMP->SetText(fmt::format("STAGE-{}", LevelIndex() + 1));
    // From here on, OnAmmoChange may start the tutorial's first step; changes before the first
    // opening do not.
    _init = true;

    _hp = _currentHP = UserData::GetHP();
    // The skin sets the colour of the hull total. {0} is the current value and {1} the full one,
    // filled in by ShowHP.
    switch (UserData::GetSkin())
    {
    case 0:
        _hpFormat = "{0}<color=#B7E4F3>/{1}</color>";
        break;
    case 1:
        _hpFormat = "{0}<color=#FFADAD>/{1}</color>";
        break;
    default:
        _hpFormat = "{0}<color=#DFA3FF>/{1}</color>";
        break;
    }
    ShowHP();
    if (HP)
        HP->SetFillAmount(1);

    Show(_ammoButtonGroup, true);
    // Comes last, so the controller receives a menu whose hull values and labels are already set.
    if (controller)
        controller->SetGameplayMenu(this);
}

void GameplayMenu::OnClose()
{
    BaseUIView::OnClose();
    if (_controller)
        _controller->OnReloadTimerChanged.Unsubscribe(_reloadSub);
    if (_level)
        _level->OnEnemyRemainCountChanged.Unsubscribe(_remainSub);
}

void GameplayMenu::RefreshSoundButtons()
{
    bool effects = UserData::SE() != 0, music = UserData::BGM() != 0;
    ShowOwner(_seOn, effects);
    ShowOwner(_seOff, !effects);
    ShowOwner(_bgmOn, music);
    ShowOwner(_bgmOff, !music);
}

// While reloading, the fill grows with elapsed time: 1 second left of 4 gives 0.75. A full time of
// zero gives an empty fill instead of a division by zero. At zero remaining, the button opens and
// its word returns.
void GameplayMenu::ShowReload(float remain, float full)
{
    if (remain > 0)
    {
        if (_fireButtonBG)
            _fireButtonBG->SetFillAmount(full > 0 ? (full - remain) / full : 0);
        if (_fireButton)
            _fireButton->SetInteractable(false);
        if (_reloadTimerTMP)
            _reloadTimerTMP->SetText(fmt::format("{:.2f}", remain));
    }
    else
    {
        if (_fireButtonBG)
            _fireButtonBG->SetFillAmount(1);
        if (_fireButton)
            _fireButton->SetInteractable(true);
        if (_reloadTimerTMP)
            _reloadTimerTMP->SetText(_fireText);
    }
}

// The initial call fixes the total that later calls count against: 10 at the start and 7 remaining
// shows 3/10.
void GameplayMenu::ShowKills(int remain, bool initial)
{
    if (!_targetRemainTMP)
        return;
    if (initial)
    {
        _enemyCount = remain;
        _targetRemainTMP->SetText(fmt::format("{}/{}", 0, _enemyCount));
    }
    else
        _targetRemainTMP->SetText(fmt::format("<color=red>{}</color>/{}", _enemyCount - remain, _enemyCount));
}

void GameplayMenu::OnFire()
{
    // Pressing fire is what makes an interstitial possible when quitting; a player who leaves
    // without trying to fire gets none.
    _canShowInter = true;
    auto controller = Controller();
    if (!controller)
        return;
    if (controller->RemainTorepdo() > 0)
    {
        controller->Shoot();
        UserData::OnShoot();
        if (auto tutorial = AmmoTutorial::Existing())
            tutorial->Step2();
    }
    // Read again after the shot, so firing the last torpedo switches to the empty display at once.
    bool empty = controller->RemainTorepdo() <= 0;
    if (empty)
    {
        if (_fireButtonBG)
            _fireButtonBG->SetFillAmount(0);
        if (_fireButton)
            _fireButton->SetInteractable(false);
    }
    if (_reloadTimerTMP)
        _reloadTimerTMP->Owner().SetActive(!empty);
    Show(_noAmmoTMP, empty);
    RefreshWarning();
}

void GameplayMenu::RefreshWarning()
{
    // Looks at the normal stock whichever type is selected: 3 left shows the warning, 4 hides it.
    if (auto controller = Controller())
        Show(WarningAmmo, controller->RemainNormalTorepdo() < 4);
}

// Ignores the event's index and asks the controller for the selected type.
void GameplayMenu::OnAmmoChange(int)
{
    auto controller = Controller();
    if (!controller)
        return;
    int idx = controller->AmmoIdx();
    // Undoes the empty display left by OnFire when the newly selected or refilled type has stock.
    if (_fireButton && !_fireButton->Interactable() && controller->RemainTorepdo() > 0)
    {
        if (_fireButtonBG)
            _fireButtonBG->SetFillAmount(1);
        _fireButton->SetInteractable(true);
        if (_reloadTimerTMP)
        {
            _reloadTimerTMP->SetText(_fireText);
            _reloadTimerTMP->Owner().SetActive(true);
        }
        Show(_noAmmoTMP, false);
    }
    auto tutorial = AmmoTutorial::Existing();
    switch (idx)
    {
    case 0:
        Show(TargetLock, false);
        if (tutorial)
            tutorial->Step4();
        break;
    case 1:
        Show(TargetLock, true);
        if (_init && tutorial)
            tutorial->Step1();
        break;
    case 3:
        Show(TargetLock, true);
        break;
    default:
        // The spread and the triple torpedoes do not steer: no lock is shown for them.
        Show(TargetLock, false);
        break;
    }
}

void GameplayMenu::OnAddedAmmo(int count, int idx)
{
    if (_notifyLabel)
        _notifyLabel->SetText(fmt::format("+{}", count));
    Show(_notifyPopup, true);
    // Only the icon whose position equals the index is shown; an index past the list hides them
    // all.
    for (std::size_t i = 0; i < _notifyPopupIcon.size(); ++i)
        Show(_notifyPopupIcon[i], static_cast<int>(i) == idx);
    RefreshWarning();
}

void GameplayMenu::ShowHP()
{
    // The format is chosen at run time, so fmt::runtime is needed to skip the compile-time check.
    // Nothing is written while no format has been chosen.
    if (HPLabel && !_hpFormat.empty())
        HPLabel->SetText(fmt::format(fmt::runtime(_hpFormat), _currentHP, _hp));
}

// Lowers the count at once and lets the bar follow. With the hidden-UI setting on, hits cost
// nothing, so the continue offer cannot come up this way.
void GameplayMenu::OnReduceHP()
{
    if (HideUI())
        return;
    _currentHP = std::max(_currentHP - ReturnFireDamage, 0);
    if (HP)
    {
        // The previous tween is stopped so that two hits in quick succession do not pull the bar
        // towards different values.
        _hpTween.Kill();
        float to = _hp > 0 ? static_cast<float>(_currentHP) / static_cast<float>(_hp) : 0.0f;
        // The tween's functions hold their own reference and test it at each step, as the bar may
        // be gone before the tween ends.
        Ref<Image> bar = HP;
        _hpTween = Tweens::To(
            *HP, [bar] { return bar ? bar->FillAmount() : 0.0f; },
            [bar](float fill) {
                if (bar)
                    bar->SetFillAmount(fill);
            },
            to, 0.1f);
    }
    ShowHP();
    if (_currentHP == 0)
    {
        // Stops listening before the offer is made, so further hits cannot reopen it.
        // OnContinueGame takes the subscription up again.
        UserData::OnReduceHP.Unsubscribe(_reduceSub);
        _listeningReduceHP = false;
        OnGameEnd();
    }
}

void GameplayMenu::OnContinueGame()
{
    // A continue repairs the whole hull, and the label says so at once.
    _currentHP = _hp;
    // A tween still running from the last hit would drag the bar back down after the refill.
    _hpTween.Kill();
    if (HP)
        HP->SetFillAmount(1);
    ShowHP();
    ListenToReturnFire();
}

// Plays the hit animation whose index matches the trigger closest to the impact, at most one per
// second. The trigger list and the animation list must therefore keep the same order.
void GameplayMenu::OnHit(Vector3 point)
{
    if (!_showFx)
        return;
    auto manager = GameManager::I();
    if (!manager || manager->HitTrigger.empty())
        return;
    std::size_t nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < manager->HitTrigger.size(); ++i)
    {
        auto& trigger = manager->HitTrigger[i];
        // Empty entries are skipped without shifting the others, so the index still matches the
        // animation list.
        if (!trigger)
            continue;
        float distance = glm::length(trigger->transform.Position() - point);
        if (distance < best)
        {
            best = distance;
            nearest = i;
        }
    }
    if (nearest < _hitAnimation.size() && _hitAnimation[nearest])
    {
        _hitAnimation[nearest]->Restart();
        _hitAnimation[nearest]->Play();
    }
    _showFx = false;
    _fxTimer.Kill();
    _fxTimer = Tweens::Sequence(*this).AppendInterval(1).AppendCallback([this] { _showFx = true; });
}

// Works in reverse: the listed elements disappear while guidance is on and return when it ends.
void GameplayMenu::OnGuiding(bool guiding)
{
    for (auto& object : HideElements)
        Show(object, !guiding);
}

bool GameplayMenu::StageOver() const
{
    auto manager = GameManager::I();
    if (!manager)
        return false;
    auto state = manager->CurState.Value();
    return state == EGameState::Win || state == EGameState::Lose;
}

void GameplayMenu::OnPause()
{
    // Once the stage is decided the result is on its way; a pause would only hold it up.
    if (StageOver())
        return;
    Show(_pausePopup, true);
    // Resets to the first page, because OnQuitButton may have left the confirmation page showing.
    Show(_pauseG1, true);
    Show(_pauseG2, false);
    Engine::Time::SetTimeScale(0);
}

// Closes the popup in any case, but leaves the time scale alone once the stage is decided.
void GameplayMenu::OnResume()
{
    Show(_pausePopup, false);
    if (!StageOver())
        Engine::Time::SetTimeScale(1);
}

void GameplayMenu::OnQuitButton()
{
    Show(_pauseG1, false);
    Show(_pauseG2, true);
}

void GameplayMenu::OnConfirmQuit()
{
    if (StageOver())
        return;
    if (auto audio = AudioController::Instance())
        audio->SetBGM(false);
    SpendLife();
    // The streak must be read before it is cleared below: a streak of 12 sets the flag and then
    // becomes 0, while a streak of 9 sets nothing.
    if (UserData::GetWinStreak() > 9)
        UserData::ShowTornadoFail = true;
    UserData::SetWinStreak(0);
    // An island quest in status 1 moves to 3 here; other statuses are left alone.
    if (UserData::GetIslandQuestStatus() == 1)
    {
        UserData::SetIslandQuestStatus(3);
        UserData::SetIslandQuestTime();
        UserData::ShowIsland = true;
    }
    // The callback may run after this view is gone, so it holds a reference it can test instead of
    // the bare pointer.
    Ref<GameplayMenu> self(this);
    if (auto flow = MainManager::I())
        flow->BackToHome([self] {
            if (self)
                if (auto views = UIManager::I())
                    views->Close(self.Get(), true);
        });
    // Quitting starts from the pause popup, where the time scale is 0.
    Engine::Time::SetTimeScale(1);
    auto ads = AdsController::I();
    if (_canShowInter && LevelIndex() >= UserData::GetDataValue() && ads && ads->CanShowInterstitial())
        ads->ShowInterstitial();
}

void GameplayMenu::OnGameEnd()
{
    // Return fire can still land after the win: the offer is for a stage that is still being played.
    if (!IsPlaying())
        return;
    // The first offer is free and comes without a way to decline; later ones cost coins or a video
    // and can be refused.
    if (UserData::FreeContinue() != 0)
    {
        ShowOwner(_continueFree, false);
        ShowOwner(_continueCoin, true);
        ShowOwner(_continueVideo, true);
        if (_continueCancel && _continueCancel->Owner().Parent())
            _continueCancel->Owner().Parent()->SetActive(true);
    }
    else
    {
        // Marked as used when the offer is shown, not when it is accepted.
        UserData::SetFreeContinue(1);
        if (_continueFree)
        {
            _continueFree->Owner().SetActive(true);
            // The shift is relative, so the flag keeps the button from sinking another 50 units on
            // a later offer.
            if (!_freeMoved)
                if (auto rect = _continueFree->GetComponent<RectTransform>())
                {
                    rect->SetAnchoredPosition(rect->AnchoredPosition() - Vector2(0, 50));
                    _freeMoved = true;
                }
        }
        ShowOwner(_continueCoin, false);
        ShowOwner(_continueVideo, false);
        if (_continueCancel && _continueCancel->Owner().Parent())
            _continueCancel->Owner().Parent()->SetActive(false);
    }
    Bump(&UserData::SaveData::GA_Continue_UI);
    Report(fmt::format("RewardButton:Showed:Continue_Fail Screen:Times_{}",
                       UserData::I()->Counter(&UserData::SaveData::GA_Continue_UI)));
    bool stage35 = LevelIndex() == Stage35Index;
    for (auto& object : _defaultGroup)
        Show(object, !stage35);
    for (auto& object : _stage35Group)
        Show(object, stage35);
    Show(_continuePopup, true);
    ReportOpportunity();
}

// Shared by the free, coin and video offers. The flag is raised before the refills, so code that
// runs inside Refill already sees it.
void GameplayMenu::Continue()
{
    if (!IsPlaying())
        return;
    UserData::_continue = true;
    if (auto controller = Controller())
    {
        if (LevelIndex() == Stage35Index)
        {
            controller->Refill(5, 0, true);
            controller->Refill(2, 2, true);
            auto user = UserData::I();
            user->SetTripleAmmo(user->TripleAmmo() + 3);
        }
        else
            controller->Refill(5, 0, true);
    }
    Show(_continuePopup, false);
}

void GameplayMenu::OnContinueCoin()
{
    if (!IsPlaying())
        return;
    auto user = UserData::I();
    // A balance of 1999 opens the coin popup and spends nothing; 2000 is enough and leaves 0. The
    // continue popup stays open beneath, so the player can try again.
    if (user->Cash() < ContinueCoins)
    {
        Show(_coinPopup, true);
        return;
    }
    user->SpendCash(ContinueCoins, true);
    Continue();
    RefreshWarning();
}

void GameplayMenu::OnContinueVideo()
{
    auto ads = AdsController::I();
    if (!IsPlaying() || !ads)
        return;
    ads->ShowVideoAds(
        [this](bool rewarded) {
            // The stage may have changed while the ad was playing, so the state is checked again
            // before the continue is granted.
            if (!rewarded || !IsPlaying())
                return;
            Continue();
            RefreshWarning();
            Bump(&UserData::SaveData::GA_Continue_Video);
            Report(fmt::format("RewardButton:Clicked:Continue_Fail Screen:Times_{}",
                               UserData::I()->Counter(&UserData::SaveData::GA_Continue_Video)));
            Report(fmt::format("RewardButton:Clicked:Continue_Fail Screen:Ad View:Stage{}", LevelIndex() + 1));
        },
        this);
}

void GameplayMenu::OnGiveUp()
{
    auto manager = GameManager::I();
    // IsPlaying is false without a manager, so the pointer is set past this point. The check also
    // keeps a repeated press from costing another life once the stage has ended.
    if (!IsPlaying())
        return;
    SpendLife();
    manager->Lose();
}

void GameplayMenu::OnCoinClaim()
{
    auto ads = AdsController::I();
    if (!IsPlaying() || !ads)
        return;
    ads->ShowVideoAds(
        [this](bool rewarded) {
            if (!rewarded)
                return;
            // Adds coins without continuing the stage; the player must still press the coin
            // button. From 400 coins the reward gives 1400, which is still short of the 2000
            // needed. The state is not checked again here, as coins belong to the profile and not
            // to the stage.
            UserData::I()->AddCash(OutOfCoinReward, true);
            Show(_coinPopup, false);
            Bump(&UserData::SaveData::GA_OutOfCoin);
            Report(fmt::format("RewardButton:Clicked:Run Out of Coin:Times_{}",
                               UserData::I()->Counter(&UserData::SaveData::GA_OutOfCoin)));
            Report(fmt::format("RewardButton:Clicked:Run Out of Coin:Stage_{}", LevelIndex() + 1));
        },
        this);
}
}
