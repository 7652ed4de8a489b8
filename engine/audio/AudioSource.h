// A component that plays sounds: one clip at a time through Play, and any number of overlapping
// one-shots through PlayOneShot, as a gun fires while its last shell still rings. What it plays goes
// to its output group of the engine's mixer, or to "Master".
//
// The fields are set by a template and may change at any time (a fade writes the volume every
// frame); a change reaches what is already playing by the end of the frame. Disabling the source,
// or its object, stops it; enabling it plays its clip when playOnEnable is set.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

#include <vector>

namespace Engine
{
class AudioSource : public Component
{
public:
    AudioClipPtr clip;
    float volume = 1.0f; // 0 to 1
    float pitch = 1.0f;  // 0 to 3
    bool loop = false;
    // A muted source goes on playing, silently, and is heard again when unmuted.
    bool mute = false;
    bool playOnEnable = false;
    AudioMixerGroup* outputGroup = nullptr; // a group of AudioMixer::Main(); null for "Master"
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;

    ~AudioSource() override;

    // Plays the clip from its start, replacing what this source played with Play before; one-shots
    // ring on. A source that is not active and enabled, or has no clip, plays nothing.
    void Play();
    // Plays a clip once over whatever the source is playing, at the source's volume times the scale.
    void PlayOneShot(AudioClipPtr shot, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    // Holds the clip and the one-shots where they are, until UnPause.
    void Pause();
    void UnPause();
    // True while the clip or a one-shot sounds; false when stopped, ended or paused.
    bool IsPlaying() const;

    // Called at the end of each frame: brings the playing voices up to date with the fields.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioVoiceSettings Settings(float scale) const;
    void Forget();

    struct Shot
    {
        AudioVoice voice;
        float scale;
    };
    AudioVoice _voice;
    std::vector<Shot> _shots;
    // What the voices were last told, so that an unchanged source costs nothing each frame.
    AudioVoiceSettings _told;
};
}
