/*
 * Draws the battle screen's compass, hit feedback and zoom gauge. The compass is stepped each
 * frame and places one pointer per enemy alive when it was enabled. The hit display waits for the
 * level's damage event, shows either the plain or the perfect-shot banner, and then plays the
 * health bar from the old value to the new. The zoom gauge follows the camera rig's ratio event.
 * Each looks up its source through GameManager, which may not have it ready yet.
 */
#include "game/combat/screens/BattleWidgets.h"

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/stage/LevelController.h"

#include <cmath>

namespace Korvane
{
namespace
{
// Degrees into -180 up to (not including) 180.
float Signed(float degrees)
{
    // Shifting by 180 before the remainder puts the seam at due south: 190 gives 10 and then -170.
    // fmod keeps the sign of its input, so -190 gives -10, is lifted to 350 and ends as 170.
    float wrapped = std::fmod(degrees + 180.0f, 360.0f);
    if (wrapped < 0)
        wrapped += 360.0f;
    return wrapped - 180.0f;
}
}

// ----- compass -----

void EnemyCompassPointUi::OnCreate()
{
    _rectTransform = GetComponent<RectTransform>();
}

void EnemyCompassPointUi::SetPos(float pos)
{
    // Looked up here as well, in case a position is set before OnCreate has run.
    if (!_rectTransform)
        _rectTransform = GetComponent<RectTransform>();
    if (_rectTransform)
        _rectTransform->SetAnchoredPosition({pos, 0});
}

void EnemyCompassPointUi::ShowDistance(float value)
{
    if (_textContainer)
        _textContainer->SetActive(true);
    if (_distanceTMP)
        _distanceTMP->SetText(fmt::format("{:.1f}m", value));
}

void EnemyCompassPointUi::HideDistance()
{
    if (_textContainer)
        _textContainer->SetActive(false);
}

// Degrees clockwise from +z, from 0 up to 360: a point on +x gives 90, one on -x gives 270. A
// point at the origin has no direction and counts as 0.
float CompassUi::BearingOf(const Vector3& point)
{
    if (std::abs(point.x) < 1e-6f && std::abs(point.z) < 1e-6f)
        return 0;
    float bearing = glm::degrees(std::atan2(point.x, point.z));
    return bearing < 0 ? bearing + 360.0f : bearing;
}

// Gives 0 to 1 across the strip, with 0.5 straight ahead. For bearing 350 and yaw 10 the
// difference of 340 wraps to -20, which lands at about 0.44, just left of the middle.
float CompassUi::StripPosition(float bearing, float yaw)
{
    // Measured from the heading and wrapped, so an enemy just across the south seam from the
    // camera's heading still sits near the middle.
    return Signed(bearing - yaw) / 360.0f + 0.5f;
}

void CompassUi::OnEnable()
{
    // The compass is passed in as a parameter, not captured: a coroutine lambda's captures die
    // with the lambda object, here before the routine resumes. Until the camera is found, Step
    // does nothing.
    _lookup = StartRoutine([](CompassUi* self) -> Routine {
        co_await WaitRealtime(0.1f);
        if (auto manager = GameManager::I())
            self->_camera = Ref<CameraController>(manager->CameraController());
    }(this));
    _enemies.clear();
    // The list is taken once, so an enemy that appears later gets no pointer until the compass is
    // enabled again.
    if (auto manager = GameManager::I())
        if (auto level = manager->LevelController())
            for (auto enemy : level->GetAliveEnemies())
                _enemies.emplace_back(enemy);
    if (_compassImage)
        if (auto rect = _compassImage->GetComponent<RectTransform>())
            _compassWidth = rect->Rect().width;
    for (std::size_t i = 0; i < _enemies.size() && _enemyCompassPointPf; ++i)
    {
        auto made = Instantiate(_enemyCompassPointPf, &Owner());
        // A pointer that couldn't be made is stored as null, because pointers and enemies are
        // matched by index.
        _enemyCompassPoints.emplace_back(made ? made->GetComponent<EnemyCompassPointUi>() : nullptr);
    }
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Register(this, UpdateType::Update);
}

// Pointers are made afresh on each enable, so they are destroyed here; otherwise every reopening
// would add another set.
void CompassUi::OnDisable()
{
    for (auto& point : _enemyCompassPoints)
        if (point)
            Destroy(point->Owner());
    _enemyCompassPoints.clear();
    _camera = nullptr;
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Unregister(this);
}

void CompassUi::OnUpdate()
{
    // An exception is logged and ends only this frame's step; the next frame tries again.
    try
    {
        Step();
    }
    catch (const std::exception& error)
    {
        Engine::Log::Info(error.what());
    }
}

void CompassUi::Step()
{
    auto manager = GameManager::I();
    if (!manager || manager->CurState.Value() != EGameState::Playing || !_camera)
        return;
    float yaw = _camera->Transform().LocalEulerAngles().y;
    float a = Signed(yaw) / 360.0f;
    if (_compassImage)
    {
        // One turn of the two-turn picture, starting where the heading puts it.
        float start = a - std::floor(a);
        Vector2 size = _stripUvMax - _stripUvMin;
        // With yaw 270 the start is 0.75, so on a picture spanning 0 to 1 the window runs from
        // 0.375 to 0.875. As the start stays below 1, the window never passes the picture's end.
        _compassImage->SetUvRect({_stripUvMin.x + start * size.x * 0.5f, _stripUvMin.y, size.x * 0.5f, size.y});
    }
    auto eye = _camera->PosZeroY();
    for (std::size_t i = 0; i < _enemyCompassPoints.size() && i < _enemies.size(); ++i)
    {
        auto& point = _enemyCompassPoints[i];
        // A pointer hidden for a dead enemy is skipped from then on, so it stays hidden.
        if (!point || !point->Owner().ActiveSelf())
            continue;
        auto& enemy = _enemies[i];
        if (!enemy || enemy->IsDead())
        {
            point->Owner().SetActive(false);
            continue;
        }
        auto centre = enemy->CenterPosZeroY();
        // The bearing is taken from the world origin, while the distance shown below is measured
        // from the camera.
        float g = StripPosition(BearingOf(centre), yaw);
        point->SetPos(std::clamp(g, 0.0f, 1.0f) * _compassWidth);
        // The middle tenth of the strip is 36 degrees wide, so the distance shows for an enemy
        // within 18 degrees of the heading.
        if (g > 0.45f && g < 0.55f)
            point->ShowDistance(glm::length(centre - eye));
        else
            point->HideDistance();
    }
}

// ----- hit feedback -----

void HitUi::OnCreate()
{
    for (auto& object : {_gotHitUI, _perfectShotUi, _healthUi})
        if (object)
            object->SetActive(false);
}

void HitUi::OnEnable()
{
    _hitFx = _gotHitUI ? _gotHitUI->GetComponentsInChildren<Engine::TweenAnimation>(true)
                       : std::vector<Ref<Engine::TweenAnimation>>{};
    _critFx = _perfectShotUi ? _perfectShotUi->GetComponentsInChildren<Engine::TweenAnimation>(true)
                             : std::vector<Ref<Engine::TweenAnimation>>{};
    // Nothing is unsubscribed on disable, so the old subscription is dropped here; otherwise each
    // reopening would show every hit once more.
    if (_levelController)
        _levelController->OnEnemyTookDamage.Unsubscribe(_damageSub);
    auto manager = GameManager::I();
    _levelController = Ref<LevelController>(manager ? manager->LevelController() : nullptr);
    if (_levelController)
        _damageSub = _levelController->OnEnemyTookDamage.Subscribe(
            this, [this](EnemyController* enemy, int last, bool critical) {
                LevelController_OnEnemyTookDamage(enemy, last, critical);
            });
}

void HitUi::OnDestroy()
{
    if (_levelController)
        _levelController->OnEnemyTookDamage.Unsubscribe(_damageSub);
    // The sequences' callbacks use this object, so they must not outlive it.
    _showHealthSequence.Kill();
    _crShowHit.Kill();
    _crShowPerfectShot.Kill();
}

void HitUi::LevelController_OnEnemyTookDamage(EnemyController* enemy, int lastHealth, bool isCritical)
{
    if (isCritical)
        ShowPerfectShotUi();
    else
        ShotHitUI();
    if (enemy)
        ShowHealthUi(enemy->MaxHealth(), lastHealth, enemy->CurHealth());
}

void HitUi::ShotHitUI()
{
    // Hits still arrive while the display is disabled, so the banners check for that themselves.
    if (!IsActiveAndEnabled() || !_gotHitUI)
        return;
    try
    {
        for (auto& fx : _hitFx)
            if (fx)
            {
                fx->Restart();
                fx->Play();
            }
        _gotHitUI->SetActive(true);
        // The timer of an earlier hit is stopped, or it would hide the banner too soon for this
        // one.
        _crShowHit.Kill();
        _crShowHit = Tweens::Sequence(*this).AppendInterval(_perfectShotShowTime).AppendCallback([this] {
            if (_gotHitUI)
                _gotHitUI->SetActive(false);
            for (auto& fx : _hitFx)
                if (fx)
                    fx->Rewind();
        });
    }
    catch (const std::exception& error)
    {
        Engine::Log::Info(error.what());
    }
}

void HitUi::ShowPerfectShotUi()
{
    if (!IsActiveAndEnabled() || !_perfectShotUi)
        return;
    // Off and on again, so its animations start over.
    _perfectShotUi->SetActive(false);
    _perfectShotUi->SetActive(true);
    _crShowPerfectShot.Kill();
    _crShowPerfectShot = Tweens::Sequence(*this).AppendInterval(_perfectShotShowTime).AppendCallback([this] {
        if (_perfectShotUi)
            _perfectShotUi->SetActive(false);
        for (auto& fx : _critFx)
            if (fx)
                fx->Rewind();
    });
}

void HitUi::ShowHealthUi(int maxHealth, int lastHealth, int curHealth)
{
    // A new hit cuts off the bar still playing and starts from its own last health, not from where
    // the animation had got to.
    if (_showHealthSequence.IsPlaying())
        _showHealthSequence.Kill();
    if (_healthUi)
        _healthUi->SetActive(true);
    // The previous run may have faded the group to 0, so it has to be made visible again.
    if (_healthBarCanvasGroup)
        _healthBarCanvasGroup->SetAlpha(1);
    // At least 1, so a maximum of 0 can't cause a division by zero.
    float full = static_cast<float>(std::max(maxHealth, 1));
    if (_healthTMP)
        _healthTMP->SetText(fmt::format("{}/{}", lastHealth, maxHealth));
    if (_healthBarSlider)
        _healthBarSlider->SetFillAmount(static_cast<float>(lastHealth) / full);

    // The tween's getter and setter outlive this call and must see the same number, so each pair
    // shares one on the heap.
    auto count = std::make_shared<float>(static_cast<float>(lastHealth));
    auto fill = std::make_shared<float>(static_cast<float>(lastHealth));
    auto sequence = Tweens::Sequence(*this);
    // The number runs first and the bar follows. For a hit from 1000 to 680 of 1000, the text
    // counts down to 680/1000 while the bar stays full, then the bar shrinks to 0.68.
    sequence.Append(Tweens::To(
                        *this, [count] { return *count; },
                        [this, count, maxHealth](float value) {
                            *count = value;
                            if (_healthTMP)
                                _healthTMP->SetText(
                                    fmt::format("{}/{}", static_cast<int>(std::lround(value)), maxHealth));
                        },
                        static_cast<float>(curHealth), _doCountTime)
                        .SetEase(Engine::Ease::Linear));
    sequence.Append(Tweens::To(
                        *this, [fill] { return *fill; },
                        [this, fill, full](float value) {
                            *fill = value;
                            if (_healthBarSlider)
                                _healthBarSlider->SetFillAmount(std::round(value) / full);
                        },
                        static_cast<float>(curHealth), _doFillTime)
                        .SetEase(Engine::Ease::Linear));
    if (_healthBarCanvasGroup)
    {
        // The fade holds its own Ref and tests it, since the group may go before the sequence
        // ends. Without a group a pause of the same length keeps the timing equal.
        Ref<Engine::CanvasGroup> group = _healthBarCanvasGroup;
        sequence.Append(Tweens::Fade(
                            *this, [group] { return group ? group->Alpha() : 0.0f; },
                            [group](float alpha) {
                                if (group)
                                    group->SetAlpha(alpha);
                            },
                            0, 0.2f)
                            .SetEase(Engine::Ease::Linear));
    }
    else
        sequence.AppendInterval(0.2f);
    sequence.OnComplete([this] {
        if (_healthUi)
            _healthUi->SetActive(false);
        // An empty handle replaces the finished one, so the next hit finds nothing to kill.
        _showHealthSequence = Sequence();
    });
    _showHealthSequence = sequence;
}

// ----- zoom gauge -----

void ZoomUi::OnEnable()
{
    // The first stage opens its screen before its camera rig is handed to the stage, so the
    // gauge keeps looking until it finds one.
    if (!TryAttach())
        StartRoutine(CRAttach(this));
}

// False means there is no rig yet and nothing has changed, so it can be called again each frame.
bool ZoomUi::TryAttach()
{
    auto manager = GameManager::I();
    auto rig = manager ? manager->CameraController() : nullptr;
    if (!rig)
        return false;
    _cameraController = Ref<CameraController>(rig);
    _zoomSub = rig->OnZoomRatioChanged.Subscribe(this, [this](float ratio) { OnZoomRatioChanged(ratio); });
    // The event tells only of changes, so the gauge is set once by hand to the current ratio.
    OnZoomRatioChanged(rig->GetZoomRatio());
    return true;
}

Routine ZoomUi::CRAttach(ZoomUi* self)
{
    while (!self->TryAttach())
        co_await NextFrame();
}

void ZoomUi::OnDisable()
{
    // The rig is remembered from TryAttach, so the subscription is taken off the same one it was
    // made on.
    if (_cameraController)
        _cameraController->OnZoomRatioChanged.Unsubscribe(_zoomSub);
    _cameraController = nullptr;
}

void ZoomUi::OnZoomRatioChanged(float ratio)
{
    // Clamped so that text and arrow stay within their ends. With zoom limits of 1 and 4, a ratio
    // of 0.5 reads 2.5.
    float r = std::clamp(ratio, 0.0f, 1.0f);
    if (_zoomTMP)
        _zoomTMP->SetText(fmt::format("{:.1f}", _minZoom + r * (_maxZoom - _minZoom)));
    if (_arrowRectTf)
    {
        // Only the height follows the ratio; the arrow keeps the x from its layout.
        auto at = _arrowRectTf->AnchoredPosition();
        _arrowRectTf->SetAnchoredPosition({at.x, _minArrowPos + r * (_maxArrowPos - _minArrowPos)});
    }
}
}
