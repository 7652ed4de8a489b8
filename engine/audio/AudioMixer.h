// The software mixer behind every sound in the game. Voices play clips into groups, groups are turned
// up and down by exposed parameters in decibels ("MusicVolume", "SFXVolume"), and a soft limiter on
// the master keeps the sum from clipping. The host's audio thread pulls finished frames with Mix; the
// game thread starts, changes and stops voices. A voice moves only as frames are mixed, never with the
// game's frame rate, so the same clip takes the same time at 30 and at 60 frames a second.
//
// Threads: one mutex guards everything. The audio thread holds it while it mixes one block of at most
// BlockFrames frames (microseconds of work), and each game-thread call holds it for a few field
// writes, so neither side waits for long. A lock-free command queue would spare the audio thread that
// short wait, but the game also reads state back (is this voice still playing?), and one lock keeps
// both sides' view of a voice the same without a second copy of every voice.
//
// A stopped or paused voice fades out over one block instead of cutting mid-wave, which would click.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/SoftLimiter.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
// A ticket for one playing voice. It goes stale when the voice ends or is stopped, and every call
// with a stale ticket does nothing, so nobody can touch a voice that another sound has since taken.
struct AudioVoice
{
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsValid() const { return generation != 0; }
};

struct AudioVoiceSettings
{
    float volume = 1.0f; // linear, 0 to 1
    float pitch = 1.0f;  // playback rate, 0 to 3: 2 plays an octave up in half the time
    bool loop = false;
    bool mute = false;                // a muted voice goes on advancing, silently
    AudioMixerGroup* group = nullptr; // null plays straight into "Master"
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;

    bool operator==(const AudioVoiceSettings&) const = default;
};

class AudioMixer
{
public:
    static constexpr int SampleRate = 48000;
    static constexpr int Channels = 2;
    static constexpr int BlockFrames = 256;
    static constexpr int MaxVoices = 64;

    // The engine's one mixer: every AudioSource plays here and the host's sound device pulls from it.
    // It outlives the runs of the engine; each run's use of it ends with a Reset, so a new run starts
    // with a fresh mixer. Call it on the game thread; the device keeps the reference it was given.
    static AudioMixer& Main();

    // Makes "Master" with "Music" and "SFX" under it, and exposes "MusicVolume" and "SFXVolume".
    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Groups live as long as the mixer, so a group pointer stays valid across Reset.
    AudioMixerGroup& Master() { return *_groups.front(); }
    // Null when there is no group of that name.
    AudioMixerGroup* FindGroup(std::string_view name);
    // The group of that name; a new one, under the given parent or "Master", if there is none yet.
    AudioMixerGroup& Group(std::string_view name, AudioMixerGroup* parent = nullptr);

    // Binds a parameter name to a group's level. Several names may drive one group; their levels add.
    void ExposeParameter(std::string name, AudioMixerGroup& group);
    // Decibels; SilentDecibels (-80) or less is silence. Each returns false for a name that is not
    // exposed. A cleared parameter is back at 0 dB.
    bool SetFloat(std::string_view name, float decibels);
    bool GetFloat(std::string_view name, float& decibels) const;
    bool ClearFloat(std::string_view name);

    // The listener pause holds every voice but those that ignore it, where they are; the listener
    // volume scales every voice but those that ignore it.
    void SetListenerPaused(bool paused);
    bool ListenerPaused() const;
    void SetListenerVolume(float volume);
    float ListenerVolume() const;

    // Starts a voice from the clip's beginning. Gives an invalid ticket, and plays nothing, for a null
    // or empty clip or when all MaxVoices are busy.
    AudioVoice Play(AudioClipPtr clip, const AudioVoiceSettings& settings = {});
    void Configure(AudioVoice voice, const AudioVoiceSettings& settings);
    void SetPaused(AudioVoice voice, bool paused);
    void Stop(AudioVoice voice);
    // True from Play until the clip ends (never, when it loops) or the voice is stopped; false while
    // the voice is paused, though not while only the listener is.
    bool IsPlaying(AudioVoice voice) const;
    bool IsPaused(AudioVoice voice) const;
    int PlayingVoices() const;

    // Back to the state of a new mixer: every voice gone, parameters cleared, listener unpaused at full
    // volume. For a new run of the game in the same process.
    void Reset();

    // Called by the audio thread: fills interleaved stereo frames and moves every running voice on by
    // as many frames.
    void Mix(std::span<float> stereo);

private:
    enum class VoiceState : uint8_t
    {
        Free,
        Playing,
        Stopping, // fading out over one block, then free
    };

    struct Voice
    {
        AudioClipPtr clip;
        uint32_t generation = 0;
        VoiceState state = VoiceState::Free;
        bool paused = false;
        AudioVoiceSettings settings;
        double position = 0.0; // in clip frames
        float gain = -1.0f;    // the gain reached at the end of the last block; below 0 before the first
        bool running = false;  // advanced during the last block
    };

    AudioMixerGroup* FindGroupLocked(std::string_view name) const;
    AudioMixerGroup* OwnGroupLocked(AudioMixerGroup* group) const;
    Voice* Find(AudioVoice voice);
    const Voice* Find(AudioVoice voice) const;
    void MixBlock(std::span<float> stereo);
    void MixVoice(Voice& voice, std::span<float> stereo);
    void UpdateGroupGains();

    mutable std::mutex _mutex;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups; // parents before children
    struct Parameter
    {
        AudioMixerGroup* group;
        std::optional<float> decibels;
    };
    std::map<std::string, Parameter, std::less<>> _parameters;
    std::array<Voice, MaxVoices> _voices;
    uint32_t _generations = 0;
    bool _listenerPaused = false;
    float _listenerVolume = 1.0f;
    SoftLimiter _limiter;
};
}
