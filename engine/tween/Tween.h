// A tween moves one value from where it is to where it should be over a few seconds: a button
// that pops, a coin that flies, a volume that fades. It reads as one chained sentence:
//
//     Tweens::Move(coin.transform, target, 0.5f).SetEase(Ease::InQuad).OnComplete([] { ... });
//
// Every tween is bound to an owner object and dies with it when the owner is destroyed (never when
// it is merely deactivated), without running any of its callbacks. The handles that the factories
// hand out are weak: once the tween has ended, was killed or lost its owner, every call on them is
// harmless and does nothing, so the game may keep one in a field and kill it again at will.
//
// A tween runs on scaled game time unless `SetUpdate(true)` puts it on unscaled time, which is what
// popups opening during a pause use. A sequence strings tweens and callbacks on one timeline; one
// with only an interval and a callback is the game's short timer.
#pragma once

#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace Engine
{
class Object;

namespace Detail
{
class TweenCore;
}

enum class LoopType
{
    // Each cycle starts again from the start value.
    Restart,
    // Cycles alternate forward and backward.
    Yoyo,
    // Each cycle carries on from where the last one ended, by the same change.
    Incremental,
};

// The calls every tween and sequence answer. Options return the handle so that they chain.
class TweenControl
{
public:
    // True until the tween is killed, has ended with auto-kill on, or its owner is gone.
    bool IsActive() const;
    // Active, not paused and not yet at its end.
    bool IsPlaying() const;
    // At its end and kept (auto-kill off), or at its end inside the very callback of completion.
    bool IsComplete() const;
    // Seconds played, the delay left out; with loops, over every cycle so far.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one cycle, or of every cycle (infinite for endless loops).
    float Duration(bool includeLoops = true) const;

    // Ends the tween where it stands (or, with `complete`, at its end with OnComplete first).
    // OnKill runs either way.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // Back to the start (delay included) and playing.
    void Restart();
    // Back to the start and paused.
    void Rewind();
    // Jumps to the end and runs every callback on the way; does nothing to endless loops.
    void Complete();

protected:
    TweenControl() = default;
    explicit TweenControl(std::weak_ptr<Detail::TweenCore> core) : _core(std::move(core)) {}

    void ChangeEase(Engine::Ease ease);
    void ChangeDelay(float seconds);
    void ChangeLoops(int loops, LoopType type);
    void ChangeUpdate(bool unscaled);
    void ChangeRelative(bool relative);
    void ChangeFrom(bool relative);
    void ChangeAutoKill(bool autoKill);
    void ChangeTarget(const Object& owner);
    void ChangeOnComplete(std::function<void()> action);
    void ChangeOnUpdate(std::function<void()> action);
    void ChangeOnKill(std::function<void()> action);

    // The tween while it lives and stands on its own; null once gone. Nested tweens are driven by
    // their sequence, so playback calls on them are refused.
    std::shared_ptr<Detail::TweenCore> Live() const;
    std::shared_ptr<Detail::TweenCore> Controllable(const char* call) const;

    std::weak_ptr<Detail::TweenCore> _core;
    friend class Sequence;
};

template <class Self>
class TweenHandle : public TweenControl
{
public:
    Self& SetEase(Engine::Ease ease)
    {
        ChangeEase(ease);
        return Me();
    }
    Self& SetDelay(float seconds)
    {
        ChangeDelay(seconds);
        return Me();
    }
    // `loops` cycles in all; -1 for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart)
    {
        ChangeLoops(loops, type);
        return Me();
    }
    // True: runs on unscaled time, on through a time scale of 0.
    Self& SetUpdate(bool unscaled)
    {
        ChangeUpdate(unscaled);
        return Me();
    }
    // The end value is read as a change from the start value.
    Self& SetRelative(bool relative = true)
    {
        ChangeRelative(relative);
        return Me();
    }
    // Swaps the ends: the target jumps to the given value at once and tweens back to where it was.
    Self& From(bool relative = false)
    {
        ChangeFrom(relative);
        return Me();
    }
    // Off: the tween stays after its end so that it can be restarted or rewound.
    Self& SetAutoKill(bool autoKill)
    {
        ChangeAutoKill(autoKill);
        return Me();
    }
    // Binds the tween to another owner.
    Self& SetTarget(const Object& owner)
    {
        ChangeTarget(owner);
        return Me();
    }
    Self& OnComplete(std::function<void()> action)
    {
        ChangeOnComplete(std::move(action));
        return Me();
    }
    // After every step that moved the value.
    Self& OnUpdate(std::function<void()> action)
    {
        ChangeOnUpdate(std::move(action));
        return Me();
    }
    Self& OnKill(std::function<void()> action)
    {
        ChangeOnKill(std::move(action));
        return Me();
    }

protected:
    using TweenControl::TweenControl;

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

class Tween : public TweenHandle<Tween>
{
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Detail::TweenCore> core) : TweenHandle(std::move(core)) {}
};

class Sequence : public TweenHandle<Sequence>
{
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<Detail::TweenCore> core) : TweenHandle(std::move(core)) {}
    operator Tween() const { return Tween(_core); }

    // After everything so far. The tween leaves the playing list: from now on the sequence drives
    // it, and an endless one plays a single cycle.
    Sequence& Append(const Tween& tween);
    // Alongside the tween or callback placed last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> action);
    Sequence& InsertCallback(float at, std::function<void()> action);

private:
    void Place(float at, const Tween& tween, bool join);
};

// A routine's wait for a tween to reach its end, or to be killed or lose its owner:
//     co_await WaitForCompletion(fade);
struct WaitForCompletion : WaitUntil
{
    explicit WaitForCompletion(const Tween& tween);
};
}
