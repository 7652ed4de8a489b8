// What a tween handle points at: one playhead over a delay and a number of cycles, bound to an
// owner. Value tweens, shakes and punches render a value at the playhead; a sequence renders the
// tweens and callbacks on its timeline. The tween system owns the tweens that stand on their own
// and a sequence owns those nested in it, so a handle never keeps one alive.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Space.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Component;
class SceneObject;
}

namespace Engine::Detail
{
class SequenceCore;

class TweenCore
{
public:
    virtual ~TweenCore() = default;

    Engine::Ease ease = Engine::Ease::OutQuad;
    float delay = 0;
    // Cycles in all; -1 for ever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool relative = false;
    bool autoKill = true;
    std::function<void()> onComplete, onUpdate, onKill;

    // Seconds of one cycle.
    double duration = 0;
    // Seconds since the tween began, its delay included.
    double position = 0;
    bool playing = true;
    // The start values have been read.
    bool started = false;
    bool complete = false;
    bool killed = false;
    SequenceCore* parent = nullptr;

    void Bind(const Object& owner);
    bool OwnerGone() const;
    const Lifetime* OwnerKey() const { return _ownerLife.get(); }
    std::string OwnerName() const;
    // Not killed, its owner there, and so is every sequence around it.
    bool Alive() const;
    bool Endless() const { return loops < 0; }
    // Delay and every cycle; infinite for endless loops.
    double Total() const;
    // The sequence that drives it, or itself.
    const TweenCore& Root() const;

    // Moves the playhead and renders there, then runs OnUpdate and, on reaching the end, OnComplete
    // (and the kill, with auto-kill on, for a tween that stands on its own). Any callback may kill
    // the tween or destroy its owner: nothing of it runs after that.
    void Goto(double time);
    // Back to the very start, rendering the start values, with no callback.
    void Rewind();
    // With `complete`, first to the end as Goto does.
    void Finish(bool complete);
    void Kill();
    // Killed for losing its owner or failing: no callback runs.
    void KillQuietly();

    // Swaps the ends of a value tween; the others have no ends to swap.
    virtual void From(bool /*relative*/) {}
    virtual bool IsSequence() const { return false; }

protected:
    // Reads the start values, when the playhead first passes the delay.
    virtual void Startup() {}
    // Renders cycle `cycle` at progress 0..1 before easing.
    virtual void Render(int cycle, float progress) = 0;
    virtual void RenderStart();
    virtual void OnKilled() {}
    // Eased progress, played backward on the return cycles of a yoyo.
    float Eased(int cycle, float progress) const;

private:
    std::shared_ptr<Lifetime> _ownerLife;
    const SceneObject* _ownerObject = nullptr;
    const Component* _ownerComponent = nullptr;
};

template <class T>
struct TweenMath
{
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& value, const T& change) { return value + change; }
    // Where an incremental loop starts its cycle `cycles`.
    static T Advance(const T& start, const T& end, int cycles) { return start + (end - start) * float(cycles); }
};

template <>
struct TweenMath<Quaternion>
{
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    // A relative turn is about the target's own axes.
    static Quaternion Add(const Quaternion& value, const Quaternion& change);
    static Quaternion Advance(const Quaternion& start, const Quaternion& end, int cycles);
};

template <class T>
class ValueCore : public TweenCore
{
public:
    ValueCore(std::function<T()> get, std::function<void(T)> set, const T& to, float seconds)
        : _get(std::move(get)), _set(std::move(set)), _to(to)
    {
        duration = seconds > 0 ? seconds : 0;
    }

    void From(bool fromRelative) override
    {
        _end = _get();
        _start = fromRelative ? TweenMath<T>::Add(_end, _to) : _to;
        _from = true;
        started = true;
        _set(_start);
    }

protected:
    void Startup() override
    {
        if (_from)
            return;
        _start = _get();
        _end = relative ? TweenMath<T>::Add(_start, _to) : _to;
    }
    void Render(int cycle, float progress) override
    {
        T a = _start, b = _end;
        if (loopType == LoopType::Incremental && cycle > 0)
        {
            a = TweenMath<T>::Advance(_start, _end, cycle);
            b = TweenMath<T>::Advance(_start, _end, cycle + 1);
        }
        _set(TweenMath<T>::Lerp(a, b, Eased(cycle, progress)));
    }

private:
    std::function<T()> _get;
    std::function<void(T)> _set;
    T _to;
    T _start{};
    T _end{};
    bool _from = false;
};

// Shakes and punches: a run of offsets from where the target stood when the tween began, evenly
// spaced in time and joined by straight lines. The first and the last offset are zero, so the
// target comes back to rest.
class WaveCore : public TweenCore
{
public:
    WaveCore(std::function<Vector3()> get, std::function<void(Vector3)> set, std::vector<Vector3> offsets,
             float seconds);

protected:
    void Startup() override { _origin = _get(); }
    void Render(int cycle, float progress) override;

private:
    std::function<Vector3()> _get;
    std::function<void(Vector3)> _set;
    std::vector<Vector3> _offsets;
    Vector3 _origin{0};
};

class SequenceCore : public TweenCore
{
public:
    SequenceCore() { ease = Engine::Ease::Linear; }

    struct Item
    {
        double at = 0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    void Add(double at, std::shared_ptr<TweenCore> tween);
    void AddCallback(double at, std::function<void()> action);
    void AddInterval(double seconds) { duration += seconds > 0 ? seconds : 0; }
    // Where the item placed last begins: a join starts there.
    double LastPlaced() const { return _lastPlaced; }
    bool Contains(const TweenCore& tween) const;
    bool IsSequence() const override { return true; }

protected:
    void Render(int cycle, float progress) override;
    void RenderStart() override;
    void OnKilled() override;

private:
    // Moves the sequence's own playhead: forward, every tween that it reaches in the order they
    // were placed and every callback that it passes; backward, the tweens it leaves in reverse.
    void Step(double to);
    void RewindChildren();
    bool Backward(int cycle) const { return loopType == LoopType::Yoyo && cycle % 2 == 1; }

    std::vector<Item> _items;
    double _lastPlaced = 0;
    // The playhead on the timeline, -1 before a cycle has begun, and the cycle it is in.
    double _head = -1;
    int _cycle = 0;
};
}
