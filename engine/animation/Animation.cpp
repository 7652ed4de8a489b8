/*
 * Plays one clip at a time on an object and its children. Play marks a state as playing, and each
 * Animate call then moves that state's playhead, samples the clip into `_pose`, hands the pose to
 * the writer and reports the events passed. States are rebuilt from `clips` by Sync, which the
 * non-const Find runs, while the const queries and Animate read the states as they stand.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Engine
{
void Animation::OnEnable()
{
    AnimationSystem::Current().Add(*this);
    // Disabling leaves the states alone, so a clip interrupted by it goes on from its old time
    // here instead of restarting.
    if (playAutomatically && !IsPlaying())
        Play();
}

void Animation::OnDisable()
{
    if (auto system = World::Current().FindSystem<AnimationSystem>())
        system->Remove(*this);
}

void Animation::Sync()
{
    // The template may have changed the list: states follow it, keeping what they share.
    std::vector<ClipState> states;
    for (auto& clip : clips)
    {
        if (!clip)
            continue;
        auto kept = std::find_if(_states.begin(), _states.end(), [&](const ClipState& s) { return s.clip == clip; });
        states.push_back(kept != _states.end() ? *kept : ClipState{clip});
    }
    // This replaces the storage, so a ClipState pointer from an earlier Find must not be used
    // after another Sync.
    _states = std::move(states);
}

Animation::ClipState* Animation::Find(const std::string& clip)
{
    Sync();
    for (auto& state : _states)
        if (state.clip->name == clip)
            return &state;
    return nullptr;
}

const Animation::ClipState* Animation::Find(const std::string& clip) const
{
    for (auto& state : _states)
        if (state.clip->name == clip)
            return &state;
    return nullptr;
}

bool Animation::Play(const std::string& clip)
{
    auto state = Find(clip);
    if (!state)
    {
        Log::Warning("the animation on '{}' has no clip '{}'", Owner().Name(), clip);
        return false;
    }
    for (auto& other : _states)
        if (&other != state && other.playing)
        {
            other.playing = false;
            other.time = 0;
        }
    if (!state->playing)
    {
        state->playing = true;
        state->fresh = true;
        // The writer's cached objects and base angles belong to the previous run, so they are
        // dropped with each new start.
        _writer.Forget();
    }
    return true;
}

bool Animation::Play()
{
    Sync();
    return !_states.empty() && Play(_states.front().clip->name);
}

void Animation::Stop()
{
    for (auto& state : _states)
    {
        state.playing = false;
        state.time = 0;
    }
}

void Animation::Stop(const std::string& clip)
{
    if (auto state = Find(clip))
    {
        state->playing = false;
        state->time = 0;
    }
}

bool Animation::IsPlaying() const
{
    return std::any_of(_states.begin(), _states.end(), [](const ClipState& state) { return state.playing; });
}

bool Animation::IsPlaying(const std::string& clip) const
{
    auto state = Find(clip);
    return state && state->playing;
}

void Animation::SetSpeed(const std::string& clip, float speed)
{
    if (auto state = Find(clip))
        state->speed = speed;
    else
        Log::Warning("the animation on '{}' has no clip '{}'", Owner().Name(), clip);
}

float Animation::Speed(const std::string& clip) const
{
    auto state = Find(clip);
    return state ? state->speed : 0;
}

void Animation::Animate(float seconds)
{
    auto playing = std::find_if(_states.begin(), _states.end(), [](const ClipState& state) { return state.playing; });
    if (playing == _states.end())
        return;
    auto& state = *playing;
    // This copy keeps the clip alive while `_pose` points at its tracks, even if a callback
    // changes the list.
    auto clip = state.clip;
    // PassEvents leaves out its start time, so a new run begins at -1 to let events at 0 through.
    double from = state.fresh && state.time <= 0 ? -1 : state.time;
    state.time += static_cast<double>(seconds) * state.speed;
    state.fresh = false;
    double length = clip->Length();
    // A 2 second clip stepping from 1.9 to 2.1 ends here, still passes an event at 2 and is
    // sampled at 2.
    bool ended = !clip->loop && state.time >= length;
    std::vector<std::string> events;
    Detail::PassEvents(*clip, from, state.time, events);
    _pose.clear();
    Detail::Sample(*clip, state.time, _pose);
    if (ended)
    {
        // The last frame stays on screen; the clip is ready to play again from its start.
        state.playing = false;
        state.time = 0;
    }
    _writer.Write(Owner(), _pose, onFloat);
    if (onEvent)
    {
        // The callback may assign `onEvent` anew, so a copy is run.
        auto callback = onEvent;
        for (auto& name : events)
            callback(name);
    }
}
}
