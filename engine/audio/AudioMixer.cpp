/*
 * Turns playing clips into limited stereo blocks. Play claims a free slot and hands back its index
 * and generation; later calls on that voice go through Find, which refuses a ticket whose
 * generation or state no longer matches. Mix cuts the buffer into blocks, and MixBlock clears each
 * one, settles the group gains, lets MixVoice add every voice that is not free, then limits the
 * sum. Find and the methods ending in Locked expect the caller to hold _mutex, which is not
 * recursive.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/Decibels.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine
{
namespace
{
constexpr float MaxPitch = 3.0f;

// Four-point cubic through y1 and y2, bending to agree with their neighbours: smooth enough that a
// pitched voice neither buzzes nor dulls the way straight lines between samples do.
float CatmullRom(float y0, float y1, float y2, float y3, float t)
{
    // Gives exactly y1 at t = 0 and y2 at t = 1. Between them it can overshoot: 0, 1, 1, 0 at t =
    // 0.5 gives 1.125.
    return y1 + 0.5f * t * (y2 - y0 + t * (2.0f * y0 - 5.0f * y1 + 4.0f * y2 - y3 + t * (3.0f * (y1 - y2) + y3 - y0)));
}

// std::clamp would pass NaN through, and a NaN pitch would spoil the position that MixVoice casts
// to an index. The group is left as given, so callers must still run it through OwnGroupLocked.
AudioVoiceSettings Sanitised(AudioVoiceSettings settings)
{
    settings.volume = std::isfinite(settings.volume) ? std::clamp(settings.volume, 0.0f, 1.0f) : 0.0f;
    settings.pitch = std::isfinite(settings.pitch) ? std::clamp(settings.pitch, 0.0f, MaxPitch) : 1.0f;
    return settings;
}
}

AudioMixer::AudioMixer()
{
    // Master has to be first: OwnGroupLocked falls back to the front group, and the two groups
    // below get it as their parent that way.
    _groups.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr));
    ExposeParameter("MusicVolume", Group("Music"));
    ExposeParameter("SFXVolume", Group("SFX"));
}

AudioMixerGroup* AudioMixer::FindGroupLocked(std::string_view name) const
{
    for (auto& group : _groups)
        if (group->Name() == name)
            return group.get();
    return nullptr;
}

AudioMixerGroup* AudioMixer::OwnGroupLocked(AudioMixerGroup* group) const
{
    // A group of another mixer, or none, plays into our master rather than into freed memory.
    const bool ours = std::any_of(_groups.begin(), _groups.end(), [&](auto& each) { return each.get() == group; });
    return ours ? group : _groups.front().get();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name)
{
    std::lock_guard lock(_mutex);
    return FindGroupLocked(name);
}

AudioMixerGroup& AudioMixer::Group(std::string_view name, AudioMixerGroup* parent)
{
    std::lock_guard lock(_mutex);
    if (AudioMixerGroup* found = FindGroupLocked(name))
        return *found;
    // Appending after the parent keeps the order UpdateGroupGains relies on. For a name that
    // already exists, the parent argument is ignored.
    _groups.push_back(std::make_unique<AudioMixerGroup>(std::string(name), OwnGroupLocked(parent)));
    return *_groups.back();
}

void AudioMixer::ExposeParameter(std::string name, AudioMixerGroup& group)
{
    std::lock_guard lock(_mutex);
    _parameters[std::move(name)] = Parameter{&group, std::nullopt};
}

bool AudioMixer::SetFloat(std::string_view name, float decibels)
{
    std::lock_guard lock(_mutex);
    auto found = _parameters.find(name);
    if (found == _parameters.end())
        return false;
    found->second.decibels = decibels;
    AudioMixerGroup* group = found->second.group;
    // The gain is rebuilt from all the group's parameters rather than scaled, because a silent one
    // contributes 0 and could not be divided out again. Two parameters at -20 dB give 0.1 * 0.1 =
    // 0.01, the same as -40 dB.
    group->_ownGain = 1.0f;
    for (auto& [_, parameter] : _parameters)
        if (parameter.group == group && parameter.decibels)
            group->_ownGain *= DecibelsToLinear(*parameter.decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const
{
    std::lock_guard lock(_mutex);
    auto found = _parameters.find(name);
    if (found == _parameters.end())
        return false;
    decibels = found->second.decibels.value_or(0.0f);
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name)
{
    // 0 dB multiplies by exactly 1, so clearing is setting 0 and then forgetting the value.
    if (!SetFloat(name, 0.0f))
        return false;
    // Locked only now because SetFloat takes the same mutex itself. The lookup cannot fail, as
    // names are never removed from _parameters.
    std::lock_guard lock(_mutex);
    _parameters.find(name)->second.decibels.reset();
    return true;
}

void AudioMixer::SetListenerPaused(bool paused)
{
    std::lock_guard lock(_mutex);
    _listenerPaused = paused;
}

bool AudioMixer::ListenerPaused() const
{
    std::lock_guard lock(_mutex);
    return _listenerPaused;
}

void AudioMixer::SetListenerVolume(float volume)
{
    std::lock_guard lock(_mutex);
    _listenerVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

float AudioMixer::ListenerVolume() const
{
    std::lock_guard lock(_mutex);
    return _listenerVolume;
}

AudioVoice AudioMixer::Play(AudioClipPtr clip, const AudioVoiceSettings& settings)
{
    if (!clip || clip->FrameCount() == 0)
        return {};
    AudioClipPtr released; // a clip left in a reused slot is let go after the lock, off the audio thread
    std::lock_guard lock(_mutex);
    auto free =
        std::find_if(_voices.begin(), _voices.end(), [](auto& voice) { return voice.state == VoiceState::Free; });
    if (free == _voices.end())
        return {};
    Voice& voice = *free;
    released = std::exchange(voice.clip, std::move(clip));
    // Generation 0 marks an invalid ticket, so a counter that wraps to 0 is stepped once more, to
    // 1.
    voice.generation = ++_generations == 0 ? ++_generations : _generations;
    voice.state = VoiceState::Playing;
    voice.paused = false;
    voice.settings = Sanitised(settings);
    // MixVoice reads the group's gain without a null check, so a voice must never keep the
    // caller's pointer unchecked.
    voice.settings.group = OwnGroupLocked(settings.group);
    voice.position = 0.0;
    // A negative gain makes the first block start at its target level, so the attack of a sound is
    // not softened by a fade-in.
    voice.gain = -1.0f;
    voice.running = false;
    return {static_cast<uint32_t>(free - _voices.begin()), voice.generation};
}

AudioMixer::Voice* AudioMixer::Find(AudioVoice voice)
{
    if (!voice.IsValid() || voice.slot >= _voices.size())
        return nullptr;
    Voice& found = _voices[voice.slot];
    // A voice in Stopping is not found, so its ticket is stale from the moment of Stop, even while
    // the fade is still to be mixed. The pointer may be used only while the lock is held.
    return found.generation == voice.generation && found.state == VoiceState::Playing ? &found : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(AudioVoice voice) const
{
    return const_cast<AudioMixer*>(this)->Find(voice);
}

void AudioMixer::Configure(AudioVoice handle, const AudioVoiceSettings& settings)
{
    std::lock_guard lock(_mutex);
    if (Voice* voice = Find(handle))
    {
        voice->settings = Sanitised(settings);
        voice->settings.group = OwnGroupLocked(settings.group);
    }
}

void AudioMixer::SetPaused(AudioVoice handle, bool paused)
{
    std::lock_guard lock(_mutex);
    if (Voice* voice = Find(handle))
        voice->paused = paused;
}

void AudioMixer::Stop(AudioVoice handle)
{
    std::lock_guard lock(_mutex);
    // A voice that advanced in the last block may be audible and needs a block to fade. One not
    // mixed yet, or already held by a pause, is silent and frees its slot at once.
    if (Voice* voice = Find(handle))
        voice->state = voice->running ? VoiceState::Stopping : VoiceState::Free;
}

bool AudioMixer::IsPlaying(AudioVoice handle) const
{
    std::lock_guard lock(_mutex);
    const Voice* voice = Find(handle);
    return voice && !voice->paused;
}

bool AudioMixer::IsPaused(AudioVoice handle) const
{
    std::lock_guard lock(_mutex);
    const Voice* voice = Find(handle);
    return voice && voice->paused;
}

int AudioMixer::PlayingVoices() const
{
    std::lock_guard lock(_mutex);
    // Counts paused voices too, but not those fading out after Stop.
    return static_cast<int>(
        std::count_if(_voices.begin(), _voices.end(), [](auto& voice) { return voice.state == VoiceState::Playing; }));
}

void AudioMixer::Reset()
{
    // Declared before the lock so that it is destroyed after it: the clips are let go once the
    // mutex is free.
    std::array<AudioClipPtr, MaxVoices> released;
    std::lock_guard lock(_mutex);
    for (size_t i = 0; i < _voices.size(); ++i)
    {
        released[i] = std::move(_voices[i].clip);
        // The slot's generation returns to 0 while _generations keeps counting, so tickets from
        // before the reset do not match voices started after it.
        _voices[i] = Voice{};
    }
    for (auto& [_, parameter] : _parameters)
        parameter.decibels.reset();
    for (auto& group : _groups)
        group->_ownGain = group->_gain = 1.0f;
    _listenerPaused = false;
    _listenerVolume = 1.0f;
    _limiter.Reset();
}

void AudioMixer::Mix(std::span<float> stereo)
{
    const size_t frames = stereo.size() / Channels;
    for (size_t done = 0; done < frames; done += BlockFrames)
    {
        const size_t count = std::min<size_t>(BlockFrames, frames - done);
        // Taken anew for each block, so game-thread calls can get in between. A request for 600
        // frames is mixed as 256, 256 and 88.
        std::lock_guard lock(_mutex);
        MixBlock(stereo.subspan(done * Channels, count * Channels));
    }
    // An odd trailing sample is no frame; leave it silent rather than stale.
    if (stereo.size() % Channels)
        stereo.back() = 0.0f;
}

void AudioMixer::UpdateGroupGains()
{
    // Parents come before their children, so one pass settles every chain.
    for (auto& group : _groups)
        group->_gain = group->_ownGain * (group->_parent ? group->_parent->_gain : 1.0f);
}

void AudioMixer::MixBlock(std::span<float> stereo)
{
    // Voices add to the buffer, so it has to start at zero.
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    UpdateGroupGains();
    for (Voice& voice : _voices)
        if (voice.state != VoiceState::Free)
            MixVoice(voice, stereo);
    // Runs even when no voice plays, because the limiter still holds delayed frames that have to
    // come out.
    _limiter.Process(stereo);
}

void AudioMixer::MixVoice(Voice& voice, std::span<float> stereo)
{
    const AudioVoiceSettings& settings = voice.settings;
    const bool wanted =
        voice.state == VoiceState::Playing && !voice.paused && !(_listenerPaused && !settings.ignoreListenerPause);
    // A held voice keeps its position. One that has just been paused or stopped still has running
    // set, so it falls through for one more block and fades to 0.
    if (!wanted && !voice.running)
    {
        if (voice.state == VoiceState::Stopping)
            voice.state = VoiceState::Free;
        return;
    }

    float target = 0.0f;
    if (wanted && !settings.mute)
        target = settings.volume * settings.group->_gain * (settings.ignoreListenerVolume ? 1.0f : _listenerVolume);
    const size_t frames = stereo.size() / Channels;
    float gain = voice.gain < 0.0f ? target : voice.gain;
    // The gain moves in a straight line across the block: from 1 to 0 in 256 frames it drops by
    // 1/256 a frame. Mix never passes an empty block, so frames is not 0.
    const float step = (target - gain) / static_cast<float>(frames);

    const AudioClip& clip = *voice.clip;
    const float* data = clip.Data().data();
    const long length = clip.FrameCount();
    const int channels = clip.Channels();
    // Clip frames per output frame: a 24000 Hz clip at pitch 1 advances 0.5, and at pitch 2 it
    // advances 1.
    const double advance = static_cast<double>(settings.pitch) * clip.Frequency() / SampleRate;
    const bool loop = settings.loop;
    auto at = [&](long index, int channel) {
        if (index < 0 || index >= length)
        {
            if (!loop)
                return 0.0f;
            // The remainder keeps the sign of the index, hence the correction: in a loop of 100
            // frames, -1 stays -1 and becomes 99.
            index %= length;
            if (index < 0)
                index += length;
        }
        return data[index * channels + channel];
    };

    bool ended = false;
    double position = voice.position;
    for (size_t i = 0; i < frames; ++i)
    {
        const long index = static_cast<long>(position);
        const float t = static_cast<float>(position - static_cast<double>(index));
        float left, right;
        // With all four neighbours inside the clip the samples are read directly; only the edges
        // pay for the checks and wrapping in at.
        if (index >= 1 && index + 2 < length)
        {
            const float* p = data + (index - 1) * channels;
            left = CatmullRom(p[0], p[channels], p[2 * channels], p[3 * channels], t);
            right =
                channels == 1 ? left : CatmullRom(p[1], p[channels + 1], p[2 * channels + 1], p[3 * channels + 1], t);
        }
        else
        {
            left = CatmullRom(at(index - 1, 0), at(index, 0), at(index + 1, 0), at(index + 2, 0), t);
            right = channels == 1 ? left
                                  : CatmullRom(at(index - 1, 1), at(index, 1), at(index + 1, 1), at(index + 2, 1), t);
        }
        // Stepped before use, so the last frame of the block lands on the target.
        gain += step;
        stereo[2 * i] += left * gain;
        stereo[2 * i + 1] += right * gain;

        position += advance;
        if (position >= static_cast<double>(length))
        {
            if (!loop)
            {
                ended = true;
                break;
            }
            // Keeps the overshoot so that the loop stays in time: 100.5 in a clip of 100 frames
            // resumes at 0.5. The remainder also copes with an advance longer than the whole clip.
            position = std::fmod(position, static_cast<double>(length));
        }
    }
    voice.position = position;
    // Stores the target rather than the summed gain, so rounding does not carry over. After a
    // pause this is 0, and the voice fades back in from there.
    voice.gain = target;
    voice.running = wanted;
    // Reaching the end frees the slot even if the voice was fading into a pause. The clip stays in
    // the slot until Play reuses it or Reset clears it.
    if (ended || (voice.state == VoiceState::Stopping && !wanted))
    {
        voice.state = VoiceState::Free;
        voice.running = false;
    }
}
}
