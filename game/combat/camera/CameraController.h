// A stage's camera rig: a one-finger pan turns it, a two-finger pinch (or the wheel) zooms it, it
// smooths its turn after each frame, shakes on shots, can dive up and down, and re-centres after a
// guided torpedo. Gestures act only while the stage is Playing.
#pragma once

#include "game/Prelude.h"

#include <memory>

namespace Engine
{
class Camera;
class PanGestureRecognizer;
class ScaleGestureRecognizer;
}

namespace Korvane
{
class PlayerController;

class CameraController : public Component
{
public:
    Event<float> OnZoomRatioChanged;

    // Set by the scene.
    Ref<Engine::Camera> _camera;
    float _realDeviceMul = 2;
    float _minAngleVertical = -10;
    float _maxAngleVertical = 5;
    float _rotateSpeedVertical = 0.5f;
    float _rotateSpeedHorizontal = 1;
    float _rotationLerpSpeed = 3;
    float _maxFOV = 90;
    float _minFOV = 18;
    float _scaleThreshold = 0.15f;
    float _zoomSpeed = 3;
    float _shakeDuration = 0.2f;
    float _shakeStrength = 3;
    int _shakeVibrato = 10;
    bool _diveEnabled = false;
    float _diveRecognizeThreshold = 0;
    float _diveVericalLerpSpeed = 0;
    float _diveVericalMaxSpeed = 0;
    float _diveLowLimit = 0;
    float _diveHighLimit = 0;
    float _diveSurfaceHeight = 0;
    float _diveAmountAtStart = 0;
    // Whether vertical drags tilt this rig (the torpedo stage's does not); a tilting rig keeps its
    // pitch when pinched, so the aim stays on the target.
    bool _tiltEnabled = false;

    float GetZoomRatio() const;
    void Shake();
    void LightShake();
    void AnimationDiveAtStart();
    bool IsCameraAboveSurface() const { return Transform().Position().y > _diveSurfaceHeight; }
    Vector3 PosZeroY() const
    {
        auto p = Transform().Position();
        return {p.x, 0, p.z};
    }
    Engine::PanGestureRecognizer* PanGesture() const { return _pan.get(); }
    Engine::ScaleGestureRecognizer* ScaleGesture() const { return _pinch.get(); }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void AfterFrame() override;

private:
    bool Playing() const;
    void OnPan();
    void OnPinch();
    void ShakeBy(float duration, float strength, int vibrato);

    Ref<PlayerController> _playerController;
    float _mul = 1;
    Quaternion _targetRot{1, 0, 0, 0};
    Vector3 _targetPos{0};
    std::shared_ptr<Engine::PanGestureRecognizer> _pan;
    std::shared_ptr<Engine::ScaleGestureRecognizer> _pinch;
    Vector3 _cameraPos{0};
    bool _started = false;
};
}
