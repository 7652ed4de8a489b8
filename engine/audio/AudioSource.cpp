/*
 * Translates a component's fields into mixer voices and keeps their tickets: one for Play, a list
 * for one-shots. Refresh must run regularly, since it both drops finished shots and passes changed
 * fields on to the voices. Tickets of voices that have ended need no special care, because the
 * mixer ignores them.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Engine
{
AudioSource::~AudioSource()
{
    Forget();
}

AudioVoiceSettings AudioSource::Settings(float scale) const
{
    return {.volume = volume * scale,
            .pitch = pitch,
            .loop = loop,
            .mute = mute,
            .group = outputGroup,
            .ignoreListenerPause = ignoreListenerPause,
            .ignoreListenerVolume = ignoreListenerVolume};
}

void AudioSource::Play()
{
    if (!IsActiveAndEnabled())
    {
        Log::Warning("The AudioSource on '{}' cannot play while it is inactive or disabled", Name());
        return;
    }
    AudioMixer& mixer = AudioMixer::Main();
    // Comes before the clip check, so playing with no clip still silences the previous one.
    mixer.Stop(_voice);
    _voice = {};
    if (!clip)
        return;
    _told = Settings(1.0f);
    _voice = mixer.Play(clip, _told);
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale)
{
    if (!IsActiveAndEnabled())
    {
        Log::Warning("The AudioSource on '{}' cannot play while it is inactive or disabled", Name());
        return;
    }
    if (!shot)
        return;
    AudioVoiceSettings settings = Settings(volumeScale);
    // A looping shot would never end, and Refresh would never drop it.
    settings.loop = false;
    const AudioVoice voice = AudioMixer::Main().Play(std::move(shot), settings);
    // The ticket is invalid when the clip is empty or every voice is busy. The scale is kept
    // because Refresh works out the shot's volume again: 0.5 on the source times 0.5 gives 0.25.
    if (voice.IsValid())
        _shots.push_back({voice, volumeScale});
}

void AudioSource::Stop()
{
    Forget();
}

void AudioSource::Forget()
{
    AudioMixer& mixer = AudioMixer::Main();
    mixer.Stop(_voice);
    _voice = {};
    for (const Shot& shot : _shots)
        mixer.Stop(shot.voice);
    _shots.clear();
}

void AudioSource::Pause()
{
    AudioMixer& mixer = AudioMixer::Main();
    mixer.SetPaused(_voice, true);
    for (const Shot& shot : _shots)
        mixer.SetPaused(shot.voice, true);
}

void AudioSource::UnPause()
{
    AudioMixer& mixer = AudioMixer::Main();
    mixer.SetPaused(_voice, false);
    for (const Shot& shot : _shots)
        mixer.SetPaused(shot.voice, false);
}

bool AudioSource::IsPlaying() const
{
    const AudioMixer& mixer = AudioMixer::Main();
    return mixer.IsPlaying(_voice) ||
           std::any_of(_shots.begin(), _shots.end(), [&](const Shot& shot) { return mixer.IsPlaying(shot.voice); });
}

void AudioSource::Refresh()
{
    AudioMixer& mixer = AudioMixer::Main();
    // A paused voice does not count as playing, so both tests are needed; otherwise a paused shot
    // would be forgotten and UnPause could not reach it.
    std::erase_if(_shots,
                  [&](const Shot& shot) { return !mixer.IsPlaying(shot.voice) && !mixer.IsPaused(shot.voice); });
    // The clip is not part of the settings, so assigning another one is heard only at the next
    // Play.
    const AudioVoiceSettings now = Settings(1.0f);
    if (now == _told)
        return;
    _told = now;
    mixer.Configure(_voice, now);
    for (const Shot& shot : _shots)
    {
        AudioVoiceSettings settings = Settings(shot.scale);
        settings.loop = false;
        mixer.Configure(shot.voice, settings);
    }
}

void AudioSource::OnEnable()
{
    World::Current().System<AudioSystem>().Add(*this);
    if (playOnEnable && clip)
        Play();
}

void AudioSource::OnDisable()
{
    // The source is not removed from AudioSystem here; OnLate drops it once it is no longer live.
    Stop();
}
}
