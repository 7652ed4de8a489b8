// A tween set up in a template and played by the game: the bobbing hand of a tutorial, a button
// that pulses, a coin that spins, the barrel of a gun. The template fills the fields; the tween is
// made when the component is created, paused, and plays on each enabling when `autoPlay` is on.
// Auto-kill is off by default so that the game can restart and rewind it as often as it likes.
//
// The tween is bound to the target object and is killed with this component; disabling the
// component or deactivating its object does not stop it.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tweens.h"

#include <functional>

namespace Engine
{
enum class TweenKind
{
    Move,
    LocalMove,
    Rotate,
    LocalRotate,
    Scale,
    // The alpha accessor, or else the alpha of the colour accessor, to `endFloat`.
    Fade,
    // The colour accessor to `endColor`.
    Color,
    // `endValue` is the strength.
    ShakePosition,
    // `endValue` is the kick.
    PunchScale,
};

class TweenAnimation : public Component
{
public:
    // Set by the template.
    TweenKind kind = TweenKind::Move;
    // What moves, turns or scales; its own object when unset.
    Ref<SceneObject> target;
    Vector3 endValue{0};
    float endFloat = 0;
    Vector4 endColor{1};
    std::function<float()> getAlpha;
    std::function<void(float)> setAlpha;
    std::function<Vector4()> getColor;
    std::function<void(Vector4)> setColor;
    // From the end value to where the target stands.
    bool isFrom = false;
    bool isRelative = false;
    float duration = 1;
    float delay = 0;
    Engine::Ease ease = Engine::Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoPlay = true;
    bool autoKill = false;
    RotateMode rotateMode = RotateMode::Fast;
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
    float elasticity = 1;
    std::function<void()> onComplete;

    void Play();
    void Pause();
    // From the start, delay included.
    void Restart();
    // Back to the start, paused.
    void Rewind();
    void Complete();
    bool IsPlaying() const;
    const Engine::Tween& Tween() const { return _tween; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Made again when an auto-killed tween has ended and the game plays it once more.
    bool Ensure();
    Engine::Tween Make();

    Engine::Tween _tween;
    // A template that names nothing to animate is reported once.
    bool _unplayable = false;
};
}
