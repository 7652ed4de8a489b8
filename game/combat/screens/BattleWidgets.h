// The battle screen's instruments: the compass strip that scrolls with the camera's heading and
// marks each enemy (with its distance when it is nearly dead ahead), the hit banners with the
// health bar of the enemy just hit, and the zoom gauge. Each finds the stage itself.
#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

#include <vector>

namespace Engine
{
class CanvasGroup;
class Image;
class Label;
class RawImage;
class RectTransform;
class TweenAnimation;
}

namespace Korvane
{
class CameraController;
class EnemyController;
class LevelController;

class EnemyCompassPointUi : public Component
{
public:
    // Set by the template.
    Ref<SceneObject> _textContainer;
    Ref<Engine::Label> _distanceTMP;

    void SetPos(float pos);
    void ShowDistance(float value);
    void HideDistance();

protected:
    void OnCreate() override;

private:
    Ref<Engine::RectTransform> _rectTransform;
};

class CompassUi : public Component, public IUpdatable
{
public:
    // Set by the template.
    Ref<Engine::RawImage> _compassImage;
    Template _enemyCompassPointPf;
    // Where the strip's picture lies in its texture: the picture holds two full turns side by
    // side, so a window of one turn can start anywhere in the first.
    Vector2 _stripUvMin{0, 0};
    Vector2 _stripUvMax{1, 1};

    // Where an enemy at `bearing` sits on the strip (0 left edge, 1 right edge, 0.5 dead ahead)
    // for a camera heading of `yaw`, both in degrees.
    static float StripPosition(float bearing, float yaw);
    // The heading of the direction from the origin to a point, 0 along +z, 90 along +x.
    static float BearingOf(const Vector3& point);

    void OnUpdate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step();

    Ref<CameraController> _camera;
    float _compassWidth = 0;
    std::vector<Ref<EnemyController>> _enemies;
    std::vector<Ref<EnemyCompassPointUi>> _enemyCompassPoints;
    RoutineHandle _lookup{};
};

class HitUi : public Component
{
public:
    // Set by the template.
    Ref<SceneObject> _gotHitUI;
    Ref<SceneObject> _perfectShotUi;
    float _perfectShotShowTime = 3;
    Ref<SceneObject> _healthUi;
    Ref<Engine::CanvasGroup> _healthBarCanvasGroup;
    Ref<Engine::Image> _healthBarSlider;
    Ref<Engine::Label> _healthTMP;
    float _doCountTime = 0.5f;
    float _doFillTime = 0.5f;

    void LevelController_OnEnemyTookDamage(EnemyController* enemy, int lastHealth, bool isCritical);
    void ShotHitUI();
    void ShowPerfectShotUi();
    void ShowHealthUi(int maxHealth, int lastHealth, int curHealth);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Ref<LevelController> _levelController;
    Sequence _crShowPerfectShot, _crShowHit;
    Sequence _showHealthSequence;
    std::vector<Ref<Engine::TweenAnimation>> _hitFx, _critFx;
    ListenerId _damageSub = 0;
};

class ZoomUi : public Component
{
public:
    // Set by the template.
    float _minZoom = 1;
    float _maxZoom = 5;
    float _minArrowPos = 0;
    float _maxArrowPos = 0;
    Ref<Engine::RectTransform> _arrowRectTf;
    Ref<Engine::Label> _zoomTMP;

    void OnZoomRatioChanged(float ratio);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool TryAttach();
    static Routine CRAttach(ZoomUi* self);

    Ref<CameraController> _cameraController;
    ListenerId _zoomSub = 0;
};
}
