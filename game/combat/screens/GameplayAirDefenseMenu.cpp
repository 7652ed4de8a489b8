/*
 * Runs the air-defence display by pushing stage events into labels and button presses into the
 * player controller. Opening looks up the controller and the level, subscribes to their events and
 * then fills in the starting values by hand; closing drops the same subscriptions. Between the
 * two, a per-frame update polls what is not subscribed to here: the gun's heat and whether the
 * finger that started the gun is still down. The firing flag and touch index link the press
 * handler to that update.
 */
#include "game/combat/screens/GameplayAirDefenseMenu.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/combat/airdefense/InteractableButton.h"
#include "game/combat/airdefense/PlayerControllerAirDefense.h"
#include "game/combat/airdefense/TimerCounter.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/weapons/MachineGun.h"
#include "game/combat/weapons/MissleLauncher.h"
#include "game/profile/UserData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Korvane
{
namespace
{
const Color White{1, 1, 1, 1};
const Color Red{1, 0, 0, 1};
const Color Yellow{1, 0.92156863f, 0.015686275f, 1};

void Show(const Ref<Label>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

// The image sits on the button's own object; a missing button gives null, so callers test the
// result.
Image* PressImage(const Ref<InteractableButton>& button)
{
    return button ? button->GetComponent<Image>().Get() : nullptr;
}
}

// The missile fires on a completed click, but the gun starts on pointer down because it keeps
// firing while held; OnUpdate handles the release.
void GameplayAirDefenseMenu::OnStart()
{
    _isFireMachineGunOn = false;
    if (_buttonFireMissile)
        _buttonFireMissile->onPointerClick.Subscribe(this, [this](PointerEventData&) { OnFireMissileButtonClicked(); });
    if (_buttonFireMachineGun)
        _buttonFireMachineGun->onPointerDown.Subscribe(this,
                                                       [this](PointerEventData& e) { OnButtonFireMachineGunDown(e); });
}

// OnUpdate runs through this registration, so heat and gun release are followed only while the
// view is enabled.
void GameplayAirDefenseMenu::OnEnable()
{
    if (auto updates = UpdateManager::Instance())
        updates->Register(this, UpdateType::Update);
}

void GameplayAirDefenseMenu::OnDisable()
{
    if (auto updates = UpdateManager::Instance())
        updates->Unregister(this);
}

void GameplayAirDefenseMenu::OnOpen()
{
    BaseUIView::OnOpen();
    _isFireMachineGunOn = false;
    auto manager = GameManager::I();
    _playerControllerAirDefense = Ref<PlayerControllerAirDefense>(manager ? manager->AirDefenseController() : nullptr);
    _levelController = Ref<Korvane::LevelController>(manager ? manager->LevelController() : nullptr);

    if (auto level = _levelController.Get())
    {
        _enemyCountListener = level->OnEnemyRemainCountChanged.Subscribe(
            this, [this](int count, bool init) { LevelController_OnEnemyRemainCountChanged(count, init); });
        // Subscribing reports later changes, so the present count is pushed once by hand.
        LevelController_OnEnemyRemainCountChanged(level->EnemyRemainCount(), true);
    }
    if (auto controller = _playerControllerAirDefense.Get())
    {
        if (auto launcher = controller->MissleLauncher())
            launcher->RegisterMissileWeaponEvent(
                this, [this](int n) { OnMissileRemainChanged(n); },
                [this](const std::vector<bool>& s, int c) { OnMissileBarrelStateChanged(s, c); },
                [this](float t) { OnMissileCooldownChanged(t); }, nullptr);
        if (auto gun = controller->MachineGun())
            gun->RegisterMachineGunEvent(
                this, [this](int n) { OnRemainBulletChanged(n); }, nullptr);
        if (auto timer = controller->TimerCounter())
            timer->RegisterTimerEvent(this, [this](float t) { OnRemainTimeChanged(t); });
    }
    if (auto level = _levelController.Get())
    {
        // These calls must follow the registrations above. A capacity of -1 makes
        // OnRemainBulletChanged unregister from the gun, and registering afterwards would bring
        // the unwanted count updates back.
        OnMissileRemainChanged(level->MissileCapacity());
        OnRemainBulletChanged(level->MachineGunCapacity());
    }
    if (_needScaleScope && _scopeRectTf && _scopeScaleTargetRectTf)
    {
        // The factor multiplies the current scale, so a second pass would compound it: a target
        // 960 high gives 0.5 once, but 0.25 if applied twice.
        _needScaleScope = false;
        float factor = _scopeScaleTargetRectTf->Rect().height / 1920.0f;
        auto& scope = _scopeRectTf->Owner().transform;
        scope.SetLocalScale(scope.LocalScale() * factor);
    }
    if (auto user = UserData::I())
        Show(_stageTMP, fmt::format("STAGE-{}", user->LevelIndex() + 1));
}

// Uses the references stored by OnOpen, so the listeners leave the same objects they joined. For a
// gun with unlimited bullets, OnRemainBulletChanged has already unregistered this view.
void GameplayAirDefenseMenu::OnClose()
{
    BaseUIView::OnClose();
    _isFireMachineGunOn = false;
    if (auto level = _levelController.Get())
        level->OnEnemyRemainCountChanged.Unsubscribe(this);
    if (auto controller = _playerControllerAirDefense.Get())
    {
        if (auto launcher = controller->MissleLauncher())
            launcher->UnregisterMissileWeaponEvent(this);
        if (auto gun = controller->MachineGun())
            gun->UnregisterMachineGunEvent(this);
        if (auto timer = controller->TimerCounter())
            timer->UnregisterTimerEvent(this);
    }
}

void GameplayAirDefenseMenu::OnUpdate()
{
    auto manager = GameManager::I();
    float heat = manager ? manager->HeatLevel() : 0;
    if (auto slider = Heat.Get())
    {
        slider->SetValue(heat / MachineGun::HeatLimit);
        if (HeatText)
        {
            // The two thresholds keep the warning from flickering. It appears at a full gauge and
            // goes once heat is down to 10; in between it stays as it was, shown while cooling and
            // hidden while heating.
            if (slider->Value() >= 1)
                HeatText->SetActive(true);
            else if (heat <= 10)
                HeatText->SetActive(false);
        }
        if (auto fill = HeatFill.Get())
        {
            // Blends from yellow at 0 to red at 1. At 0.5 the green part is about 0.46, which
            // gives orange.
            float t = std::clamp(slider->Value(), 0.0f, 1.0f);
            fill->SetColor(Yellow + (Red - Yellow) * t);
        }
    }

    if (_isFireMachineGunOn)
    {
        auto& touches = Input::AllTouches();
        // An index outside the current touch list counts as released, so a touch that has vanished
        // also stops the gun.
        bool held = _touchIndexOnMachineGun >= 0 && _touchIndexOnMachineGun < static_cast<int>(touches.size()) &&
                    touches[static_cast<std::size_t>(_touchIndexOnMachineGun)].Down();
        if (!held)
        {
            if (auto controller = _playerControllerAirDefense.Get())
                controller->ToggleFiringMachineGun(false);
            _isFireMachineGunOn = false;
            if (auto image = PressImage(_buttonFireMachineGun))
                image->SetRaycastTarget(true);
        }
    }
}

// Turns off the button image's raycasts for the length of the hold; OnUpdate restores them when it
// sees the release. The flag and the index must be set together, since OnUpdate reads the index
// only while the flag is on.
void GameplayAirDefenseMenu::OnButtonFireMachineGunDown(PointerEventData& event)
{
    if (auto controller = _playerControllerAirDefense.Get())
        controller->ToggleFiringMachineGun(true);
    _isFireMachineGunOn = true;
    _touchIndexOnMachineGun = event.pointerId;
    if (auto image = PressImage(_buttonFireMachineGun))
        image->SetRaycastTarget(false);
}

void GameplayAirDefenseMenu::OnFireMissileButtonClicked()
{
    if (auto controller = _playerControllerAirDefense.Get())
        controller->ShootMissile();
}

void GameplayAirDefenseMenu::OnMissileRemainChanged(int remain)
{
    if (auto label = _missileRemainTMP.Get())
    {
        label->SetText(std::to_string(remain));
        // Four missiles or fewer show red, five show white.
        label->SetColor(remain < 5 ? Red : White);
    }
}

void GameplayAirDefenseMenu::OnRemainBulletChanged(int remain)
{
    auto label = _bulletRemainTMP.Get();
    // A count of -1 means unlimited bullets. The label gets an infinity sign and the gun's events
    // are dropped, since there is no number left to follow.
    if (remain == -1)
    {
        if (label)
        {
            label->SetText("\u221e");
            label->SetColor(White);
        }
        if (auto controller = _playerControllerAirDefense.Get())
            if (auto gun = controller->MachineGun())
                gun->UnregisterMachineGunEvent(this);
        return;
    }
    if (label)
    {
        label->SetText(std::to_string(remain));
        label->SetColor(remain <= 20 ? Red : White);
    }
}

// Bounded by the count, the states and the barrel icons: 3 counted, 4 states and 2 icons update
// just the 2 icons.
void GameplayAirDefenseMenu::OnMissileBarrelStateChanged(const std::vector<bool>& states, int count)
{
    for (int i = 0; i < count && i < static_cast<int>(states.size()); ++i)
        if (i < static_cast<int>(_missileBarrel.size()) && _missileBarrel[static_cast<std::size_t>(i)])
            _missileBarrel[static_cast<std::size_t>(i)]->Owner().SetActive(states[static_cast<std::size_t>(i)]);
}

// A cooldown of 1.5 reads "1.50"; at zero the button's ready word returns.
void GameplayAirDefenseMenu::OnMissileCooldownChanged(float cooldown)
{
    Show(_missileButtonTextTMP, cooldown > 0 ? fmt::format("{:.2f}", cooldown) : _missileText);
}

// Rounds up, so 0.2 seconds left still reads 1 and 0 appears only when time is out.
void GameplayAirDefenseMenu::OnRemainTimeChanged(float remain)
{
    Show(_timerRemainTMP, std::to_string(static_cast<int>(std::ceil(remain))));
}

void GameplayAirDefenseMenu::LevelController_OnEnemyRemainCountChanged(int count, bool)
{
    Show(_targetRemainTMP, std::to_string(count));
}
}
