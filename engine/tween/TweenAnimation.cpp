/*
 * Builds a paused tween from the component's fields and passes playback calls on to it. Make picks
 * the factory for the kind and applies the options; Ensure calls it again when the tween is gone,
 * but only for Play and Restart, since the other calls have nothing to act on then.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Engine
{
void TweenAnimation::OnCreate()
{
    _tween = Make();
}

void TweenAnimation::OnEnable()
{
    // Enabling again resumes a paused tween where it stands; it does not rewind it.
    if (autoPlay)
        Play();
}

void TweenAnimation::OnDestroy()
{
    // The tween may be bound to another object that outlives this component, and its completion
    // callback holds a pointer to this component.
    _tween.Kill();
}

Engine::Tween TweenAnimation::Make()
{
    SceneObject& object = target ? *target : Owner();
    Engine::Transform& moved = object.transform;
    Engine::Tween made;
    switch (kind)
    {
    case TweenKind::Move:
        made = Tweens::Move(moved, endValue, duration);
        break;
    case TweenKind::LocalMove:
        made = Tweens::MoveLocal(moved, endValue, duration);
        break;
    case TweenKind::Rotate:
        made = Tweens::Rotate(moved, endValue, duration, rotateMode);
        break;
    case TweenKind::LocalRotate:
        made = Tweens::RotateLocal(moved, endValue, duration, rotateMode);
        break;
    case TweenKind::Scale:
        made = Tweens::Scale(moved, endValue, duration);
        break;
    case TweenKind::Fade:
        // The alpha accessors win when both pairs are set. With neither pair complete, the handle
        // stays empty and the check below reports it.
        if (getAlpha && setAlpha)
            made = Tweens::Fade(object, getAlpha, setAlpha, endFloat, duration);
        else if (getColor && setColor)
            made = Tweens::FadeColor(object, getColor, setColor, endFloat, duration);
        break;
    case TweenKind::Color:
        if (getColor && setColor)
            made = Tweens::Color(object, getColor, setColor, endColor, duration);
        break;
    case TweenKind::ShakePosition:
        made = Tweens::ShakePosition(moved, duration, endValue, vibrato, randomness, fadeOut);
        break;
    case TweenKind::PunchScale:
        made = Tweens::Punch(moved, PunchOf::Scale, endValue, duration, vibrato, elasticity);
        break;
    }
    // An empty handle is inactive, which is how a missing accessor shows. The flag stops Ensure
    // from trying, and logging, on each later Play.
    if (!made.IsActive())
    {
        _unplayable = true;
        Log::Error("the tween animation on '{}' has no accessor for what it animates", Name());
        return made;
    }
    // Paused before the first frame, so it moves only when played.
    made.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetUpdate(unscaled).SetRelative(isRelative);
    // The field is read when the tween completes, so a callback assigned after creation still
    // runs.
    made.SetAutoKill(autoKill).OnComplete([this] {
        if (onComplete)
            onComplete();
    });
    made.Pause();
    // For value tweens this puts the target at its starting value right away, though the tween is
    // paused. The relative flag is passed again because a tween with swapped ends does not use the
    // one set above.
    if (isFrom)
        made.From(isRelative);
    return made;
}

bool TweenAnimation::Ensure()
{
    // A tween made again takes the fields as they are now and, unless its ends are swapped, reads
    // its start from where the target stands when it first plays.
    if (!_tween.IsActive() && !_unplayable)
        _tween = Make();
    return _tween.IsActive();
}

void TweenAnimation::Play()
{
    if (Ensure())
        _tween.Play();
}

void TweenAnimation::Pause()
{
    _tween.Pause();
}

void TweenAnimation::Restart()
{
    if (Ensure())
        _tween.Restart();
}

void TweenAnimation::Rewind()
{
    _tween.Rewind();
}

void TweenAnimation::Complete()
{
    _tween.Complete();
}

bool TweenAnimation::IsPlaying() const
{
    return _tween.IsPlaying();
}
}
