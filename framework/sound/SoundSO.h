// A sound as a designer sets it up once: a clip with its own volume and pitch. Playing it through
// the sound service multiplies those by the caller's scales, so one asset serves a quiet and a
// loud use alike.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <string>

namespace Marrowkit
{
class TypeDescriptor;

class SoundSO
{
public:
    std::string identifier;
    Engine::AudioClipPtr clip;
    // 0 to 1.
    float volume = 1;
    // -3 to 3.
    float pitch = 1;

    // Through the registered sound service, which must exist.
    void PlayMusic(bool loop = true, float volumeScale = 1, float pitchScale = 1, bool ignoreListnerPause = false,
                   bool ignoreLisnerVolume = false, float fadeTime = 0) const;
    // The effect channel that took the sound, or null when every one was busy.
    Engine::Ref<Engine::AudioSource> PlaySFX(bool loop = false, float volumeScale = 1, float pitchScale = 1,
                                             bool ignoreListnerPause = false, bool ignoreLisnerVolume = false,
                                             float fadeTime = 0) const;
    // An inspector button that names the asset after its clip while it is edited; playing, it
    // changes nothing.
    void MatchWithClipName() {}

    // The asset's description for the inspector, with the button's mark.
    static const TypeDescriptor& Type();
};
}
