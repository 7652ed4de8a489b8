/*
 * Plays the wrapper's asset with the options stored beside it, after checking that an asset is
 * set.
 */
#include "framework/sound/SoundWrapper.h"

namespace Marrowkit
{
namespace
{
const SoundSO& Asset(const std::shared_ptr<const SoundSO>& sound)
{
    // Without this check an unset asset would be dereferenced as null.
    if (!sound)
        throw Engine::NullReferenceError("the sound wrapper has no sound asset");
    return *sound;
}
}

void SoundWrapper::PlayMusic()
{
    Asset(_soundSO).PlayMusic(loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime);
}

void SoundWrapper::PlaySFX()
{
    Asset(_soundSO).PlaySFX(loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime);
}
}
