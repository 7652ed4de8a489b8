/*
 * Plays music and effects on audio sources made in OnCreate, and turns the saved settings into
 * mixer levels. The play methods narrow down to PlaySound, which sets up a channel, starts a fade
 * if asked and plays it. Clip volume and fades act on the channel, while the player's settings act
 * on the mixer, so neither overwrites the other. The running fades are kept by channel in _fades,
 * and PlaySound and StopMusic end the old one before they touch the channel.
 */
#include "framework/sound/SoundManager.h"

#include "engine/base/Mathf.h"
#include "engine/core/World.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tweens.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace Marrowkit
{
namespace
{
// The settings' notifications belong to the run, as the service does.
class SoundEvents : public Engine::WorldSystem
{
public:
    Engine::Event<float> musicVolume;
    Engine::Event<float> sfxVolume;
    Engine::Event<bool> musicStatus;
    Engine::Event<bool> sfxStatus;
};

// Looked up in the current world on every call, so listeners can subscribe without a SoundManager
// instance.
SoundEvents& Events()
{
    return Engine::World::Current().System<SoundEvents>();
}

// A missing key leaves the field as it was, which gives older or partial records their defaults. A
// value of the wrong kind, such as a text for a flag, makes get throw.
template <class T>
void Read(const nlohmann::json& record, const char* name, T& field)
{
    if (auto found = record.find(name); found != record.end())
        field = found->get<T>();
}
}

Engine::Event<float>& SoundManager::OnMusicVolumeChanged()
{
    return Events().musicVolume;
}

Engine::Event<float>& SoundManager::OnSfxVolumeChanged()
{
    return Events().sfxVolume;
}

Engine::Event<bool>& SoundManager::OnMusicStatusChanged()
{
    return Events().musicStatus;
}

Engine::Event<bool>& SoundManager::OnSfxStatusChanged()
{
    return Events().sfxStatus;
}

void SoundManager::OnCreate()
{
    SingletonMono::OnCreate();
    auto& music = Owner().AddComponent<Engine::AudioSource>();
    music.outputGroup = _musicMixerGroup;
    _musicAudioSource = Engine::Ref<Engine::AudioSource>(&music);
    for (int i = 0; i < _sfxAudioSourceCount; ++i)
    {
        auto& effect = Owner().AddComponent<Engine::AudioSource>();
        effect.outputGroup = _sfxMixerGroup;
        // Creation order matters later: TryGetSFXAudioSource searches from the front, so the first
        // channels are used most.
        _sfxAudioSources.emplace_back(&effect);
    }
}

void SoundManager::OnStart()
{
    StartRoutine(ApplyVolumesNextFrame());
}

Engine::Routine SoundManager::ApplyVolumesNextFrame()
{
    // The settings are read only after the wait, so a record loaded during the first frame is what
    // reaches the mixer.
    co_await Engine::NextFrame();
    UpdateMusicMixerVolume();
    UpdateSFXMixerVolume();
}

void SoundManager::SetMusicStatus(bool value)
{
    // Setting the same value again raises no event and does not mark the record for saving.
    if (value == _saveData.musicStatus)
        return;
    _saveData.musicStatus = value;
    // The value is stored and the mixer updated before the event is raised, so a listener that
    // reads the settings back sees the new state.
    UpdateMusicMixerVolume();
    OnMusicStatusChanged()(value);
    _dataChanged = true;
}

void SoundManager::SetSFXStatus(bool value)
{
    if (value == _saveData.sfxStatus)
        return;
    _saveData.sfxStatus = value;
    UpdateSFXMixerVolume();
    OnSfxStatusChanged()(value);
    _dataChanged = true;
}

void SoundManager::SetMusicVolume(float value)
{
    // The comparison is exact, so even a tiny step of a slider counts as a change.
    if (value == _saveData.musicVolume)
        return;
    _saveData.musicVolume = value;
    UpdateMusicMixerVolume();
    OnMusicVolumeChanged()(value);
    _dataChanged = true;
}

void SoundManager::SetSFXVolume(float value)
{
    if (value == _saveData.sfxVolume)
        return;
    _saveData.sfxVolume = value;
    UpdateSFXMixerVolume();
    OnSfxVolumeChanged()(value);
    _dataChanged = true;
}

void SoundManager::SetMixerVolume(const char* parameter, bool status, float volume)
{
    // The lower bound keeps the logarithm finite, since log10(0) is minus infinity. Off or 0
    // becomes 0.0001, and 20 * -4 gives -80 dB; 0.5 gives about -6 dB; 1.5 is held at 1 and gives
    // 0 dB.
    float gain = Engine::Mathf::Clamp(status ? volume : 0.0f, 0.0001f, 1.0f);
    _audioMixer->SetFloat(parameter, 20.0f * std::log10(gain));
}

void SoundManager::UpdateMusicMixerVolume()
{
    SetMixerVolume(MUSIC_VOLUME_KEY, _saveData.musicStatus, _saveData.musicVolume);
}

void SoundManager::UpdateSFXMixerVolume()
{
    SetMixerVolume(SFX_VOLUME_KEY, _saveData.sfxStatus, _saveData.sfxVolume);
}

void SoundManager::PlayMusic(const SoundSO& soundSO, bool loop, float volumeScale, float pitchScale,
                             bool ignoreListnerPause, bool ignoreLisnerVolume, float fadeTime)
{
    // An asset volume of 0.5 with a scale of 0.8 plays at 0.4.
    PlayMusic(soundSO.clip, loop, soundSO.volume * volumeScale, soundSO.pitch * pitchScale, ignoreListnerPause,
              ignoreLisnerVolume, fadeTime);
}

void SoundManager::PlayMusic(Engine::AudioClipPtr clip, bool loop, float volume, float pitch, bool ignoreListnerPause,
                             bool ignoreLisnerVolume, float fadeTime)
{
    PlaySound(*_musicAudioSource, std::move(clip), loop, volume, pitch, ignoreListnerPause, ignoreLisnerVolume,
              fadeTime);
}

void SoundManager::PlayMusicResourceSO(const std::string& soundSOPath, bool loop, float volumeScale, float pitchScale,
                                       bool ignoreListnerPause, bool ignoreLisnerVolume, float fadeTime)
{
    // When nothing is loaded the music channel is not touched, so the current music plays on.
    if (auto sound = Engine::Resources::LoadAsset<SoundSO>(soundSOPath))
        PlayMusic(*sound, loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime);
}

void SoundManager::PlayMusicResource(const std::string& audioClipPath, bool loop, float volume, float pitch,
                                     bool ignoreListnerPause, bool ignoreLisnerVolume, float fadeTime)
{
    PlayMusic(Engine::Resources::LoadAsset<Engine::AudioClip>(audioClipPath), loop, volume, pitch, ignoreListnerPause,
              ignoreLisnerVolume, fadeTime);
}

Engine::Ref<Engine::AudioSource> SoundManager::PlaySFX(const SoundSO& soundSO, bool loop, float volumeScale,
                                                       float pitchScale, bool ignoreListnerPause,
                                                       bool ignoreLisnerVolume, float fadeTime)
{
    return PlaySFX(soundSO.clip, loop, soundSO.volume * volumeScale, soundSO.pitch * pitchScale, ignoreListnerPause,
                   ignoreLisnerVolume, fadeTime);
}

Engine::Ref<Engine::AudioSource> SoundManager::PlaySFX(Engine::AudioClipPtr clip, bool loop, float volume, float pitch,
                                                       bool ignoreListnerPause, bool ignoreLisnerVolume, float fadeTime)
{
    Engine::Ref<Engine::AudioSource> source;
    // The channel is found before anything is changed, so a dropped request has no effect on the
    // others.
    if (!TryGetSFXAudioSource(source))
        return {};
    PlaySound(*source, std::move(clip), loop, volume, pitch, ignoreListnerPause, ignoreLisnerVolume, fadeTime);
    // The reference names the channel, not the sound: once this effect has ended, a later one may
    // be playing on it.
    return source;
}

Engine::Ref<Engine::AudioSource> SoundManager::PlaySFXResourceSO(const std::string& soundSOPath, bool loop,
                                                                 float volumeScale, float pitchScale,
                                                                 bool ignoreListnerPause, bool ignoreLisnerVolume,
                                                                 float fadeTime)
{
    auto sound = Engine::Resources::LoadAsset<SoundSO>(soundSOPath);
    if (!sound)
        return {};
    return PlaySFX(*sound, loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime);
}

Engine::Ref<Engine::AudioSource> SoundManager::PlaySFXResource(const std::string& audioClipPath, bool loop,
                                                               float volume, float pitch, bool ignoreListnerPause,
                                                               bool ignoreLisnerVolume, float fadeTime)
{
    return PlaySFX(Engine::Resources::LoadAsset<Engine::AudioClip>(audioClipPath), loop, volume, pitch,
                   ignoreListnerPause, ignoreLisnerVolume, fadeTime);
}

void SoundManager::PlaySound(Engine::AudioSource& source, Engine::AudioClipPtr clip, bool loop, float volume,
                             float pitch, bool ignoreListnerPause, bool ignoreLisnerVolume, float fadeTime)
{
    // This must come first. A fade still running would go on writing the volume, and one from
    // StopMusic would stop the new clip when it ends.
    EndFade(source);
    source.clip = std::move(clip);
    source.loop = loop;
    source.pitch = pitch;
    source.ignoreListenerPause = ignoreListnerPause;
    source.ignoreListenerVolume = ignoreLisnerVolume;
    if (fadeTime > 0)
    {
        // The fade reads its starting volume from the channel, so the channel is silenced first
        // and rises from 0 to the wanted volume.
        source.volume = 0;
        Fade(source, volume, fadeTime, false);
    }
    else
        source.volume = volume;
    source.Play();
}

void SoundManager::StopMusic(float fadeTime)
{
    auto& music = *_musicAudioSource;
    // Ends a fade-in that is still running, which would otherwise pull the volume up against the
    // fade-out.
    EndFade(music);
    if (fadeTime <= 0)
        music.Stop();
    else
        Fade(music, 0.0f, fadeTime, true);
}

void SoundManager::Fade(Engine::AudioSource& source, float to, float seconds, bool stopAtEnd)
{
    Engine::AudioSource* channel = &source;
    // Linear in gain, not in decibels: a fade from 0.8 to 0 over 2 seconds is at 0.4 after 1
    // second.
    auto tween =
        Engine::Tweens::To(
            source, [channel] { return channel->volume; }, [channel](float v) { channel->volume = v; }, to, seconds)
            .SetEase(Engine::Ease::Linear)
            .SetUpdate(true);
    if (stopAtEnd)
        tween.OnComplete([channel] { channel->Stop(); });
    // Remembered so that EndFade can find it. The entry stays after the fade has finished and goes
    // with the next play or stop on the channel.
    _fades[channel] = tween;
}

void SoundManager::EndFade(const Engine::AudioSource& source)
{
    auto found = _fades.find(&source);
    if (found == _fades.end())
        return;
    found->second.Kill();
    _fades.erase(found);
}

void SoundManager::ClearStoppedSound()
{
    if (!_musicAudioSource->IsPlaying())
        _musicAudioSource->clip.reset();
    for (auto& effect : _sfxAudioSources)
        if (!effect->IsPlaying())
            effect->clip.reset();
}

bool SoundManager::TryGetSFXAudioSource(Engine::Ref<Engine::AudioSource>& targetSource)
{
    // A looping effect holds its channel until someone stops it, so enough of them leave no room
    // for others.
    for (auto& effect : _sfxAudioSources)
        if (effect && !effect->IsPlaying())
        {
            targetSource = effect;
            return true;
        }
    targetSource = {};
    return false;
}

nlohmann::ordered_json SoundManager::GetData()
{
    // These names must match the ones SetData reads; a renamed key would quietly fall back to its
    // default on loading.
    return {{"musicStatus", _saveData.musicStatus},
            {"sfxStatus", _saveData.sfxStatus},
            {"musicVolume", _saveData.musicVolume},
            {"sfxVolume", _saveData.sfxVolume}};
}

void SoundManager::SetData(const std::string& data)
{
    // Filled aside and copied over only at the end, so a text that fails to parse or holds a wrong
    // value throws and leaves the current settings whole. A record with only "musicVolume" at 0.5
    // gives both flags true and an effects volume of 1, whatever was set before.
    SaveData record;
    if (!data.empty())
    {
        auto parsed = nlohmann::json::parse(data);
        if (!parsed.is_object())
            throw std::invalid_argument("the sound settings are not a JSON object");
        Read(parsed, "musicStatus", record.musicStatus);
        Read(parsed, "sfxStatus", record.sfxStatus);
        Read(parsed, "musicVolume", record.musicVolume);
        Read(parsed, "sfxVolume", record.sfxVolume);
    }
    _saveData = record;
    UpdateMusicMixerVolume();
    UpdateSFXMixerVolume();
}
}
