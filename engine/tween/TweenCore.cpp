/*
 * Moves a playhead and renders what lies under it. Goto turns a time into a cycle and a progress,
 * reads the start values on first passing the delay, calls the virtual Render, then runs the
 * callbacks, testing after each whether the tween survived. Value and wave tweens write to their
 * target through a setter. A sequence's Render instead steps its own playhead along its items and
 * calls Goto on its children, so nested timelines work by recursion.
 */
#include "engine/tween/TweenCore.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail
{
void TweenCore::Bind(const Object& owner)
{
    // The token outlives the owner and the two raw pointers do not, so they may be followed only
    // while the token says the owner is alive. An owner of neither type leaves both null.
    _ownerLife = owner.LifetimeToken();
    _ownerObject = dynamic_cast<const SceneObject*>(&owner);
    _ownerComponent = dynamic_cast<const Component*>(&owner);
}

bool TweenCore::OwnerGone() const
{
    // A tween that was never bound has no owner to lose.
    if (!_ownerLife)
        return false;
    if (!_ownerLife->alive)
        return true;
    // Destroyed objects linger until the end of the frame; their tweens stop at once.
    if (_ownerObject)
        return _ownerObject->IsDestroyed();
    if (_ownerComponent)
        return _ownerComponent->IsDestroyed();
    return false;
}

std::string TweenCore::OwnerName() const
{
    if (!_ownerLife || !_ownerLife->alive)
        return "?";
    if (_ownerObject)
        return _ownerObject->Name();
    if (_ownerComponent)
        return _ownerComponent->Name();
    return "?";
}

bool TweenCore::Alive() const
{
    // The walk goes upward only: a dead sequence makes its children dead, but a dead child leaves
    // its sequence running.
    for (auto tween = this; tween; tween = tween->parent)
        if (tween->killed || tween->OwnerGone())
            return false;
    return true;
}

double TweenCore::Total() const
{
    if (Endless())
        return INFINITY;
    // The delay counts once, not per cycle: a delay of 0.5 and 3 loops of 2 seconds make 6.5.
    return delay + duration * std::max(loops, 1);
}

const TweenCore& TweenCore::Root() const
{
    auto tween = this;
    while (tween->parent)
        tween = tween->parent;
    return *tween;
}

float TweenCore::Eased(int cycle, float progress) const
{
    // Odd cycles of a yoyo run the same curve in reverse, so progress 0.25 is evaluated at 0.75.
    bool backward = loopType == LoopType::Yoyo && cycle % 2 == 1;
    return Easing::Evaluate(ease, backward ? 1 - progress : progress);
}

void TweenCore::RenderStart()
{
    // Before the start values have been read there is nothing to restore, and rendering would
    // write default values to the target.
    if (started)
        Render(0, 0);
}

void TweenCore::Goto(double time)
{
    double total = Total();
    double t = std::clamp(time, 0.0, total);
    // Stored before rendering and callbacks, so a callback that asks for the elapsed time gets the
    // new one.
    position = t;
    bool atEnd = !Endless() && t >= total;
    if (t < delay)
        RenderStart();
    else
    {
        if (!started)
        {
            started = true;
            Startup();
        }
        double local = t - delay;
        int cycle = 0;
        float progress = 1;
        // The exact end belongs to the last cycle. With 3 loops of 2 seconds, dividing 6 by 2
        // would give cycle 3 at progress 0, the start of a fourth; this gives cycle 2 at progress
        // 1.
        if (atEnd)
            cycle = std::max(loops, 1) - 1;
        else if (duration > 0)
        {
            // With the same 2 second cycles, a local time of 5 gives cycle 2 at progress 0.5. A
            // duration of zero skips the division and keeps progress 1.
            double whole = std::floor(local / duration);
            cycle = static_cast<int>(whole);
            progress = static_cast<float>((local - whole * duration) / duration);
        }
        Render(cycle, progress);
    }
    if (!Alive())
        return;
    // Waiting out its delay is not a step of the tween.
    if (onUpdate && t >= delay)
    {
        onUpdate();
        if (!Alive())
            return;
    }
    if (atEnd && !complete)
    {
        // Set before the callback, so that IsComplete is true inside it and a call to Complete
        // from there does not run it again.
        complete = true;
        if (onComplete)
            onComplete();
        // A nested tween is kept after its end because its sequence may rewind it for another
        // cycle.
        if (autoKill && !parent && Alive())
            Kill();
    }
    else if (!atEnd)
        complete = false;
}

void TweenCore::Rewind()
{
    // The started flag stays set, so a replay uses the start values read the first time, wherever
    // the target is now. Whether it plays on is left to the caller.
    position = 0;
    complete = false;
    RenderStart();
}

void TweenCore::Finish(bool completeFirst)
{
    // A tween already at its end skips this, so OnComplete does not run a second time.
    if (completeFirst && !Endless() && !complete)
    {
        Goto(Total());
        if (killed)
            return;
    }
    Kill();
}

void TweenCore::Kill()
{
    if (killed)
        return;
    // Set first, so a Kill from inside onKill returns at once. A sequence's children are stopped
    // before onKill runs.
    killed = true;
    OnKilled();
    if (onKill)
        onKill();
}

void TweenCore::KillQuietly()
{
    if (killed)
        return;
    killed = true;
    OnKilled();
}

// ----- rotations -----

Quaternion TweenMath<Quaternion>::Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    // Normalising keeps rounding errors from building up into a quaternion that is no longer a
    // pure rotation.
    return glm::normalize(glm::slerp(a, b, t));
}

Quaternion TweenMath<Quaternion>::Add(const Quaternion& value, const Quaternion& change)
{
    return glm::normalize(value * change);
}

Quaternion TweenMath<Quaternion>::Advance(const Quaternion& start, const Quaternion& end, int cycles)
{
    // The turn from start to end, seen in start's own frame. Its angle is multiplied, so a step of
    // 90 degrees over 3 cycles gives 270 about the same axis.
    Quaternion step = glm::normalize(glm::inverse(start) * end);
    float angle = glm::angle(step);
    // A turn this small has no dependable axis.
    if (angle < 1e-6f)
        return start;
    return glm::normalize(start * glm::angleAxis(angle * static_cast<float>(cycles), glm::axis(step)));
}

// ----- shakes and punches -----

WaveCore::WaveCore(std::function<Vector3()> get, std::function<void(Vector3)> set, std::vector<Vector3> offsets,
                   float seconds)
    : _get(std::move(get)), _set(std::move(set)), _offsets(std::move(offsets))
{
    duration = seconds > 0 ? seconds : 0;
    // Render blends a pair of neighbours, and with fewer than two offsets its index limit would
    // wrap below zero.
    if (_offsets.size() < 2)
        _offsets.assign(2, Vector3(0));
}

void WaveCore::Render(int cycle, float progress)
{
    // Overshooting eases would read past the last offset.
    float eased = std::clamp(Eased(cycle, progress), 0.0f, 1.0f);
    float along = eased * static_cast<float>(_offsets.size() - 1);
    // With 5 offsets, an eased progress of 0.6 lies 2.4 along: 0.4 of the way from offset 2 to
    // offset 3. At 1 the limit holds the index at 3 with a part of 1, which is the last offset,
    // instead of reading past it.
    auto index = std::min(static_cast<std::size_t>(along), _offsets.size() - 2);
    float part = along - static_cast<float>(index);
    _set(_origin + glm::mix(_offsets[index], _offsets[index + 1], part));
}

// ----- sequences -----

void SequenceCore::Add(double at, std::shared_ptr<TweenCore> tween)
{
    at = std::max(at, 0.0);
    // The timeline grows to hold the tween but never shrinks: one of 2 seconds placed at 0.5 makes
    // it at least 2.5 long. Items stay in the order placed, not sorted by time.
    duration = std::max(duration, at + tween->Total());
    _lastPlaced = at;
    _items.push_back({at, std::move(tween), {}});
}

void SequenceCore::AddCallback(double at, std::function<void()> action)
{
    at = std::max(at, 0.0);
    duration = std::max(duration, at);
    _lastPlaced = at;
    _items.push_back({at, nullptr, std::move(action)});
}

bool SequenceCore::Contains(const TweenCore& tween) const
{
    for (auto& item : _items)
        if (item.tween && (item.tween.get() == &tween ||
                           (item.tween->IsSequence() && static_cast<SequenceCore&>(*item.tween).Contains(tween))))
            return true;
    return false;
}

void SequenceCore::Render(int cycle, float progress)
{
    // An earlier cycle cannot be reached by stepping back, so the sequence rewinds and plays
    // forward again from its first cycle, callbacks included.
    if (cycle < _cycle)
        RenderStart();
    while (_cycle < cycle)
    {
        // Each cycle that a long step jumps over is played to its end, so its callbacks run and
        // its tweens reach their last values.
        Step(Backward(_cycle) ? 0 : duration);
        if (!Alive())
            return;
        // A yoyo turns round where it is; a restart begins again from the start values.
        if (loopType != LoopType::Yoyo)
        {
            RewindChildren();
            // Below zero, so that callbacks at time 0 fire again in the new cycle.
            _head = -1;
        }
        ++_cycle;
    }
    float eased = Easing::Evaluate(ease, Backward(cycle) ? 1 - progress : progress);
    Step(duration * eased);
}

void SequenceCore::RenderStart()
{
    RewindChildren();
    _head = -1;
    _cycle = 0;
}

void SequenceCore::RewindChildren()
{
    // In reverse, so that where two tweens drive the same value the one placed first writes last.
    // For a move from 0 to 5 and then to 9, the second restores 5 and the first then restores 0.
    for (auto item = _items.rbegin(); item != _items.rend(); ++item)
        if (item->tween && item->tween->Alive())
            item->tween->Rewind();
}

void SequenceCore::Step(double to)
{
    // Callbacks may add to the timeline, so items are read by index and copied before a call.
    if (to >= _head)
    {
        for (std::size_t i = 0; i < _items.size(); ++i)
        {
            double at = _items[i].at;
            if (!_items[i].tween)
            {
                // Open at the old playhead and closed at the new one, so two steps that meet at a
                // callback's time run it once.
                if (_head < at && at <= to && _items[i].callback)
                {
                    auto action = _items[i].callback;
                    action();
                    if (!Alive())
                        return;
                }
                continue;
            }
            auto child = _items[i].tween;
            if (to < at || !child->Alive())
                continue;
            double local = std::min(to - at, child->Total());
            // A finished tween is left alone, so it does not overwrite a later one on the same
            // value. The second test covers a tween only now reached: one of zero length has local
            // time and position both 0 and would otherwise never render.
            if (local != child->position || _head < at)
            {
                child->Goto(local);
                if (!Alive())
                    return;
            }
        }
    }
    else
    {
        for (std::size_t i = _items.size(); i-- > 0;)
        {
            auto child = _items[i].tween;
            // Going backward runs no callbacks of the timeline, and tweens the playhead had not
            // reached are skipped.
            if (!child || _head < _items[i].at || !child->Alive())
                continue;
            // A tween that the playhead has moved back past is held at 0, its start.
            double local = std::clamp(to - _items[i].at, 0.0, child->Total());
            if (local != child->position)
            {
                child->Goto(local);
                if (!Alive())
                    return;
            }
        }
    }
    // Updated last, because the tests above compare each item with where the playhead was before
    // this step.
    _head = to;
}

void SequenceCore::OnKilled()
{
    // The children end with the sequence, but their own OnKill callbacks do not run.
    for (auto& item : _items)
        if (item.tween)
            item.tween->KillQuietly();
}
}
