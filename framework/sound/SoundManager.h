// The framework's sound service: one music channel and a fixed number of effect channels on its
// own object, routed into the music and effects groups of a mixer, and the player's sound settings
// (each of music and effects on or off, with a volume) in a small saved record. A setting turns
// into the mixer's "MusicVolume" or "SFXVolume" parameter in decibels: off, or a volume of 0, is
// -80 dB; full volume is 0 dB.
//
// An effect takes the first channel that is not playing; when all are busy the request is dropped
// and gives null, and nothing playing is cut off. Fades in and out run on unscaled time, so they
// go on while the game is paused. A later play or stop on a channel ends a fade still running on
// it, so a fade-out never stops music that started after it.
#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "framework/core/SingletonMono.h"
#include "framework/save/ISaveable.h"
#include "framework/sound/SoundSO.h"

#include <map>
#include <string>
#include <vector>

namespace Marrowkit
{
class SoundManager : public SingletonMono<SoundManager>, public ISaveable
{
public:
    struct SaveData
    {
        bool musicStatus = true;
        bool sfxStatus = true;
        // Linear gains, 1 at full volume; kept as given, even beyond 0..1.
        float musicVolume = 1;
        float sfxVolume = 1;
    };

    static constexpr const char* MUSIC_VOLUME_KEY = "MusicVolume";
    static constexpr const char* SFX_VOLUME_KEY = "SFXVolume";

    // Raised with the new value after a real change.
    static Engine::Event<float>& OnMusicVolumeChanged();
    static Engine::Event<float>& OnSfxVolumeChanged();
    static Engine::Event<bool>& OnMusicStatusChanged();
    static Engine::Event<bool>& OnSfxStatusChanged();

    // Set by the template.
    SaveData _saveData;
    Engine::AudioMixer* _audioMixer = &Engine::AudioMixer::Main();
    Engine::AudioMixerGroup* _musicMixerGroup = _audioMixer->FindGroup("Music");
    Engine::AudioMixerGroup* _sfxMixerGroup = _audioMixer->FindGroup("SFX");
    // Read once, when the channels are made.
    int _sfxAudioSourceCount = 10;

    bool MusicStatus() const { return _saveData.musicStatus; }
    void SetMusicStatus(bool value);
    bool SFXStatus() const { return _saveData.sfxStatus; }
    void SetSFXStatus(bool value);
    float MusicVolume() const { return _saveData.musicVolume; }
    void SetMusicVolume(float value);
    float SFXVolume() const { return _saveData.sfxVolume; }
    void SetSFXVolume(float value);

    // The asset's volume and pitch times the scales. The clip forms take the volume and pitch as
    // they are. A clip already on the music channel is replaced and the channel starts again.
    void PlayMusic(const SoundSO& soundSO, bool loop = true, float volumeScale = 1, float pitchScale = 1,
                   bool ignoreListnerPause = false, bool ignoreLisnerVolume = false, float fadeTime = 0);
    void PlayMusic(Engine::AudioClipPtr clip, bool loop = true, float volume = 1, float pitch = 1,
                   bool ignoreListnerPause = false, bool ignoreLisnerVolume = false, float fadeTime = 0);
    // From the resource folder, loaded on every call; a path with nothing there plays nothing.
    void PlayMusicResourceSO(const std::string& soundSOPath, bool loop = true, float volumeScale = 1,
                             float pitchScale = 1, bool ignoreListnerPause = false, bool ignoreLisnerVolume = false,
                             float fadeTime = 0);
    void PlayMusicResource(const std::string& audioClipPath, bool loop = true, float volume = 1, float pitch = 1,
                           bool ignoreListnerPause = false, bool ignoreLisnerVolume = false, float fadeTime = 0);

    // The channel that took the effect, to stop a looping one later; null when all were busy.
    Engine::Ref<Engine::AudioSource> PlaySFX(const SoundSO& soundSO, bool loop = false, float volumeScale = 1,
                                             float pitchScale = 1, bool ignoreListnerPause = false,
                                             bool ignoreLisnerVolume = false, float fadeTime = 0);
    Engine::Ref<Engine::AudioSource> PlaySFX(Engine::AudioClipPtr clip, bool loop = false, float volume = 1,
                                             float pitch = 1, bool ignoreListnerPause = false,
                                             bool ignoreLisnerVolume = false, float fadeTime = 0);
    Engine::Ref<Engine::AudioSource> PlaySFXResourceSO(const std::string& soundSOPath, bool loop = false,
                                                       float volumeScale = 1, float pitchScale = 1,
                                                       bool ignoreListnerPause = false, bool ignoreLisnerVolume = false,
                                                       float fadeTime = 0);
    Engine::Ref<Engine::AudioSource> PlaySFXResource(const std::string& audioClipPath, bool loop = false,
                                                     float volume = 1, float pitch = 1, bool ignoreListnerPause = false,
                                                     bool ignoreLisnerVolume = false, float fadeTime = 0);

    // At once, or after fading to silence; the channel stays at volume 0 until the next play.
    void StopMusic(float fadeTime = 0);
    // Lets go of the clips of every channel that is not playing.
    void ClearStoppedSound();
    // The first effect channel, in creation order, that is not playing.
    bool TryGetSFXAudioSource(Engine::Ref<Engine::AudioSource>& targetSource);

    void UpdateMusicMixerVolume();
    void UpdateSFXMixerVolume();

    // The saved record, under "SoundManager".
    std::string SaveKey() const override { return "SoundManager"; }
    bool DataChanged() const override { return _dataChanged; }
    void SetDataChanged(bool changed) override { _dataChanged = changed; }
    nlohmann::ordered_json GetData() override;
    // An empty text gives a fresh record; either way both mixer volumes follow. Raises nothing and
    // leaves the changed flag alone.
    void SetData(const std::string& data) override;
    void OnAllDataLoaded() override {}

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Routine ApplyVolumesNextFrame();
    void PlaySound(Engine::AudioSource& source, Engine::AudioClipPtr clip, bool loop, float volume, float pitch,
                   bool ignoreListnerPause, bool ignoreLisnerVolume, float fadeTime);
    void Fade(Engine::AudioSource& source, float to, float seconds, bool stopAtEnd);
    void EndFade(const Engine::AudioSource& source);
    void SetMixerVolume(const char* parameter, bool status, float volume);

    Engine::Ref<Engine::AudioSource> _musicAudioSource;
    std::vector<Engine::Ref<Engine::AudioSource>> _sfxAudioSources;
    std::map<const Engine::AudioSource*, Engine::Tween> _fades;
    bool _dataChanged = false;
};
}
