/*
 * Turns gestures into a target pose and lets the rig catch up with it. Pans write the target
 * rotation and, with diving enabled, the target height; the step after each frame eases the
 * transform toward both. Pinches bypass the target and change the field of view at once. Shakes
 * move the camera object inside the rig, so they do not disturb the pose being eased.
 */
#include "game/combat/camera/CameraController.h"

#include "engine/base/Mathf.h"
#include "engine/core/Time.h"
#include "engine/input/gestures/GestureRecognizers.h"
#include "engine/input/gestures/PanGestureRecognizer.h"
#include "engine/input/gestures/ScaleGestureRecognizer.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/torpedo/PlayerController.h"
#include "game/profile/UserData.h"

namespace Korvane
{
namespace
{
// Maps an angle to the range -180 to 180: 350 becomes -10 and -190 becomes 170.
float WrapSigned(float degrees)
{
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180)
        degrees -= 360;
    if (degrees < -180)
        degrees += 360;
    return degrees;
}
}

bool CameraController::Playing() const
{
    auto manager = GameManager::I();
    return manager && manager->CurState.Value() == EGameState::Playing;
}

// The ratio is 1 at the narrowest view and 0 at the widest: with limits of 18 and 90, a view of 54
// gives 0.5. Equal limits leave no range to measure, so they count as fully zoomed in.
float CameraController::GetZoomRatio() const
{
    if (!_camera || _minFOV == _maxFOV)
        return 1;
    return 1 - Engine::Mathf::InverseLerp(_minFOV, _maxFOV, _camera->fieldOfView);
}

void CameraController::OnStart()
{
    // This is the rest position that every shake starts from and returns to.
    if (_camera)
        _cameraPos = _camera->Transform().LocalPosition();
    if (auto manager = GameManager::I())
        _playerController = Ref<PlayerController>(manager->PlayerController());
    if (_playerController)
        _playerController->OnShot.Subscribe(this, [this] { Shake(); });
    _pinch = std::make_shared<Engine::ScaleGestureRecognizer>(_zoomSpeed, _scaleThreshold);
    _pan = std::make_shared<Engine::PanGestureRecognizer>();
    _pan->StateUpdated.Subscribe(this, [this](Engine::GestureRecognizer&) { OnPan(); });
    _pinch->StateUpdated.Subscribe(this, [this](Engine::GestureRecognizer&) { OnPinch(); });
    Engine::GestureRecognizers::Add(_pan);
    // The two recognizers may run together, but the pan handler ignores its updates while a pinch
    // is running, so two fingers zoom without turning the rig.
    _pan->AllowSimultaneousExecution(*_pinch);
    Engine::GestureRecognizers::Add(_pinch);
    _mul = Engine::Application::IsEditor() ? 1 : _realDeviceMul;
    // The targets start at the present pose; otherwise the first eased frame would pull the rig
    // toward the identity rotation and the origin.
    _targetRot = Transform().Rotation();
    _targetPos = Transform().Position();
    _started = true;
}

void CameraController::OnEnable()
{
    // Once per enabling: after a guided torpedo the rig takes the pose it was turned to.
    UserData::OnGuidingEnd.Subscribe(this, [this](Engine::Transform*) {
        // Without new targets the easing would swing the rig back to where it was aimed before the
        // guiding.
        _targetPos = Transform().Position();
        _targetRot = Transform().Rotation();
        UserData::OnGuidingEnd.Unsubscribe(this);
    });
}

void CameraController::OnDisable()
{
    UserData::OnGuidingEnd.Unsubscribe(this);
}

void CameraController::OnDestroy()
{
    // The shared recognizer list may already be gone at teardown, so it is checked before anything
    // is removed from it.
    if (Engine::GestureRecognizers::Exists())
    {
        if (_pan)
            Engine::GestureRecognizers::Remove(*_pan);
        if (_pinch)
            Engine::GestureRecognizers::Remove(*_pinch);
    }
    if (_playerController)
        _playerController->OnShot.Unsubscribe(this);
    UserData::OnGuidingEnd.Unsubscribe(this);
}

void CameraController::OnPan()
{
    if (!IsActiveAndEnabled() || !Playing() || _pinch->Running() ||
        _pan->State() != Engine::GestureRecognizerState::Executing)
        return;
    auto angles = Space::EulerAngles(_targetRot);
    float pitch = WrapSigned(angles.x);
    float yaw = angles.y;
    auto delta = _pan->DeltaUnits();
    // The pitch must be signed before it is clamped. Euler angles may give 355 for five degrees
    // below zero, which would clamp to 5 instead of staying at -5. With the default speed and a
    // device factor of 2, a drag of 4 units moves -5 to -9.
    float newPitch = std::clamp(pitch - delta.y * _rotateSpeedVertical * _mul, _minAngleVertical, _maxAngleVertical);
    _targetRot = Space::Euler(newPitch, yaw + delta.x * _rotateSpeedHorizontal * _mul, 0);
    if (_diveEnabled)
    {
        float distance = _pan->DistanceUnits().y;
        if (std::abs(distance) > _diveRecognizeThreshold)
        {
            // The threshold is taken off the distance, so a dive grows from zero instead of
            // jumping once the threshold is crossed. With a threshold of 10, a distance of 25
            // counts as 15 and one of -25 as -15; the step is then capped and applied with that
            // sign.
            float beyond = distance > 0 ? distance - _diveRecognizeThreshold : distance + _diveRecognizeThreshold;
            float step = std::min(std::abs(beyond * _mul), _mul * _diveVericalMaxSpeed);
            _targetPos.y = std::clamp(_targetPos.y + (beyond > 0 ? step : -step), _diveLowLimit, _diveHighLimit);
        }
    }
}

void CameraController::OnPinch()
{
    if (!IsActiveAndEnabled() || !Playing() || !_camera || _pinch->State() != Engine::GestureRecognizerState::Executing)
        return;
    float multiplier = _pinch->ScaleMultiplier();
    if (multiplier == 1)
        return;
    // A multiplier above 1 narrows the view: 1.1 turns 60 degrees into 54, while 0.9 turns it into
    // 66.
    float fov = std::clamp((2 - multiplier) * _camera->fieldOfView, _minFOV, _maxFOV);
    _camera->fieldOfView = fov;
    if (!_tiltEnabled)
    {
        auto angles = Transform().EulerAngles();
        // On a rig that does not tilt, the pitch follows the zoom, from 1.5 degrees at the
        // narrowest view to 3 at the widest. It is written straight to the transform, and the
        // easing keeps it.
        float pitch = 1.5f + 1.5f * Engine::Mathf::InverseLerp(_minFOV, _maxFOV, fov);
        Transform().SetEulerAngles({pitch, angles.y, angles.z});
    }
    OnZoomRatioChanged(GetZoomRatio());
}

void CameraController::AfterFrame()
{
    if (!_started)
        return;
    auto current = Transform().Rotation();
    if (!Space::SameRotation(current, _targetRot))
    {
        auto angles = Space::EulerAngles(current);
        // Only the yaw, and the pitch on a tilting rig, come from the target. The rest is kept
        // from the current rotation, so the easing does not undo the pitch set by a pinch.
        float pitch = _tiltEnabled ? Space::EulerAngles(_targetRot).x : angles.x;
        auto goal = Space::Euler(pitch, Space::EulerAngles(_targetRot).y, angles.z);
        // At the default speed of 3, a frame of 0.02 seconds covers 6 percent of the remaining
        // turn. The clamp keeps a long frame from passing the goal.
        float t = std::clamp(_rotationLerpSpeed * Engine::Time::DeltaTime(), 0.0f, 1.0f);
        Transform().SetRotation(glm::normalize(glm::slerp(current, goal, t)));
    }
    if (_diveEnabled)
    {
        auto position = Transform().Position();
        auto offset = _targetPos - position;
        if (glm::dot(offset, offset) >= 1e-10f)
            Transform().SetPosition(position +
                                    offset * std::clamp(_diveVericalLerpSpeed * Engine::Time::DeltaTime(), 0.0f, 1.0f));
    }
}

void CameraController::ShakeBy(float duration, float strength, int vibrato)
{
    if (!_camera)
        return;
    auto& camera = _camera->Transform();
    // A running shake is stopped and the camera put back first; otherwise the new shake would
    // start from a displaced position.
    Tweens::Kill(camera);
    camera.SetLocalPosition(_cameraPos);
    // The completion callback holds a handle and a copy of the rest position rather than this rig,
    // and checks the handle before use.
    Ref<SceneObject> target(&camera.Owner());
    auto rest = _cameraPos;
    Tweens::ShakePosition(camera, duration, strength, vibrato, 90, false)
        .SetEase(Ease::Linear)
        .OnComplete([target, rest] {
            if (target)
                target->transform.SetLocalPosition(rest);
        });
}

void CameraController::Shake()
{
    ShakeBy(_shakeDuration, _shakeStrength, _shakeVibrato);
}

void CameraController::LightShake()
{
    ShakeBy(_shakeDuration * 0.68f, _shakeStrength * 0.12f, _shakeVibrato);
}

void CameraController::AnimationDiveAtStart()
{
    auto from = Transform().Position();
    auto to = from - Vector3(0, _diveAmountAtStart, 0);
    // The tween moves the target height, not the rig, so the rig follows with its usual easing and
    // sinks only if diving is enabled.
    _targetPos = from;
    Tweens::To<Vector3>(
        *this, [this] { return _targetPos; }, [this](Vector3 value) { _targetPos = value; }, to, 5)
        .SetEase(Ease::Linear);
}
}
