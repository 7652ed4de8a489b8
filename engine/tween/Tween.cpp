/*
 * Turns calls on a handle into reads and changes of the core it weakly points at. Most calls go
 * through Live, which yields null for a dead core, and playback calls go through Controllable,
 * which also turns away tweens nested in a sequence. Option calls write straight into the core's
 * fields, so the next step of the playhead picks them up. The sequence calls build a timeline:
 * Place checks a child, hands it over to the sequence and marks its parent, and from then on the
 * sequence alone moves it.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace Engine
{
using Detail::TweenCore;

std::shared_ptr<TweenCore> TweenControl::Live() const
{
    // The locked pointer is returned, not just tested, so the core stays in memory while the
    // caller works on it, even if a callback ends the tween meanwhile.
    auto core = _core.lock();
    return core && core->Alive() ? core : nullptr;
}

std::shared_ptr<TweenCore> TweenControl::Controllable(const char* call) const
{
    auto core = Live();
    if (core && core->parent)
    {
        Log::Warning("{} on a tween inside a sequence does nothing: its sequence plays it", call);
        return nullptr;
    }
    return core;
}

bool TweenControl::IsActive() const
{
    return Live() != nullptr;
}

bool TweenControl::IsPlaying() const
{
    auto core = Live();
    if (!core)
        return false;
    // A nested tween's own playing flag counts for nothing: the outermost sequence decides whether
    // time moves. The tween must still be short of its own end, which can come well before the
    // sequence's.
    auto& root = core->Root();
    return root.playing && !root.complete && !core->complete;
}

bool TweenControl::IsComplete() const
{
    auto core = Live();
    return core && core->complete;
}

float TweenControl::Elapsed(bool includeLoops) const
{
    // Locks without asking whether the tween is alive, so a killed tween still reports its time
    // for as long as its core exists.
    auto core = _core.lock();
    if (!core)
        return 0;
    double played = std::max(core->position - core->delay, 0.0);
    if (includeLoops || core->duration <= 0)
        return static_cast<float>(played);
    // At the end the remainder would be 0, so the full cycle is returned instead. Before it, a
    // delay of 1, a duration of 2 and a position of 6 give 5 seconds played and 1 second into the
    // third cycle.
    if (core->complete)
        return static_cast<float>(core->duration);
    return static_cast<float>(std::fmod(played, core->duration));
}

float TweenControl::Duration(bool includeLoops) const
{
    auto core = _core.lock();
    if (!core)
        return 0;
    if (!includeLoops)
        return static_cast<float>(core->duration);
    // The delay is not part of this figure, unlike the core's Total.
    return static_cast<float>(core->Endless() ? INFINITY : core->duration * std::max(core->loops, 1));
}

void TweenControl::Kill(bool complete)
{
    if (auto core = Controllable("Kill"))
        core->Finish(complete);
}

void TweenControl::Pause()
{
    if (auto core = Controllable("Pause"))
        core->playing = false;
}

void TweenControl::Play()
{
    if (auto core = Controllable("Play"))
        core->playing = true;
}

void TweenControl::Restart()
{
    if (auto core = Controllable("Restart"))
    {
        core->Rewind();
        core->playing = true;
    }
}

void TweenControl::Rewind()
{
    if (auto core = Controllable("Rewind"))
    {
        core->Rewind();
        core->playing = false;
    }
}

void TweenControl::Complete()
{
    auto core = Controllable("Complete");
    // An endless tween has no finite end to jump to, and one already complete would run its
    // OnUpdate again.
    if (core && !core->Endless() && !core->complete)
        core->Goto(core->Total());
}

void TweenControl::ChangeEase(Engine::Ease ease)
{
    if (auto core = Live())
        core->ease = ease;
}

void TweenControl::ChangeDelay(float seconds)
{
    // Once nested, a longer delay no longer stretches the sequence, which measured the tween when
    // it was added; set delay and loops before placing it.
    if (auto core = Live())
        core->delay = std::max(seconds, 0.0f);
}

void TweenControl::ChangeLoops(int loops, LoopType type)
{
    auto core = Live();
    if (!core)
        return;
    // An endless child would give the sequence's timeline an infinite length.
    if (loops < 0 && core->parent)
    {
        Log::Warning("a tween inside a sequence cannot loop for ever: it plays one cycle");
        loops = 1;
    }
    // Any negative count is stored as -1 and 0 becomes 1, so a tween has at least one cycle.
    core->loops = loops < 0 ? -1 : std::max(loops, 1);
    core->loopType = type;
}

void TweenControl::ChangeUpdate(bool unscaled)
{
    if (auto core = Live())
        core->unscaled = unscaled;
}

void TweenControl::ChangeRelative(bool relative)
{
    if (auto core = Live())
        core->relative = relative;
}

void TweenControl::ChangeFrom(bool relative)
{
    // Takes effect at once for a value tween: the target is read and written during this call, not
    // at the first step.
    if (auto core = Live())
        core->From(relative);
}

void TweenControl::ChangeAutoKill(bool autoKill)
{
    if (auto core = Live())
        core->autoKill = autoKill;
}

void TweenControl::ChangeTarget(const Object& owner)
{
    if (auto core = Live())
        core->Bind(owner);
}

void TweenControl::ChangeOnComplete(std::function<void()> action)
{
    if (auto core = Live())
        core->onComplete = std::move(action);
}

void TweenControl::ChangeOnUpdate(std::function<void()> action)
{
    if (auto core = Live())
        core->onUpdate = std::move(action);
}

void TweenControl::ChangeOnKill(std::function<void()> action)
{
    if (auto core = Live())
        core->onKill = std::move(action);
}

// ----- sequences -----

namespace
{
// The cast relies on SequenceCore being the class that answers true to IsSequence. Null goes in
// and out, so callers need one test for a dead handle and for a plain tween.
Detail::SequenceCore* Timeline(const std::shared_ptr<TweenCore>& core)
{
    return core && core->IsSequence() ? static_cast<Detail::SequenceCore*>(core.get()) : nullptr;
}
}

void Sequence::Place(float at, const Tween& tween, bool join)
{
    auto core = Live();
    auto sequence = Timeline(core);
    auto child = tween._core.lock();
    if (!sequence || !child || !child->Alive())
        return;
    auto nested = Timeline(child);
    // A sequence placed inside itself, directly or through a nested one, would close the chain of
    // parents into a ring, and the walks in Alive and Root would not end.
    if (child->parent || child == core || (nested && nested->Contains(*core)))
    {
        Log::Warning("a tween can join only one sequence, once");
        return;
    }
    // Must come before Add, which reads the child's Total to extend the timeline.
    if (child->Endless())
    {
        Log::Warning("a tween inside a sequence cannot loop for ever: it plays one cycle");
        child->loops = 1;
    }
    child->parent = sequence;
    sequence->Add(join ? sequence->LastPlaced() : at, std::move(child));
}

Sequence& Sequence::Append(const Tween& tween)
{
    // The current duration is the end of the timeline: after a tween of 0.5 seconds and an
    // interval of 1, the next one starts at 1.5.
    if (auto sequence = Timeline(Live()))
        Place(static_cast<float>(sequence->duration), tween, false);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    Place(0, tween, true);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween)
{
    Place(at, tween, false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (auto sequence = Timeline(Live()))
        sequence->AddInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action)
{
    // A callback at the very end adds no length, so several appended in a row share one time and
    // run in the order they were placed.
    if (auto sequence = Timeline(Live()))
        sequence->AddCallback(sequence->duration, std::move(action));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> action)
{
    if (auto sequence = Timeline(Live()))
        sequence->AddCallback(at, std::move(action));
    return *this;
}

// The lambda holds a copy of the weak handle, so waiting does not keep the tween alive. Both tests
// are needed: an auto-killed tween becomes inactive at its end, while a kept one stays active and
// only reports completion.
WaitForCompletion::WaitForCompletion(const Tween& tween)
    : WaitUntil([tween] { return !tween.IsActive() || tween.IsComplete(); })
{
}
}
