/*
 * Forwards each static call to the main mixer, which holds the pause and volume, so all listeners
 * share one state.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"

namespace Engine
{
bool AudioListener::Pause()
{
    return AudioMixer::Main().ListenerPaused();
}

void AudioListener::SetPause(bool paused)
{
    AudioMixer::Main().SetListenerPaused(paused);
}

float AudioListener::Volume()
{
    return AudioMixer::Main().ListenerVolume();
}

void AudioListener::SetVolume(float volume)
{
    AudioMixer::Main().SetListenerVolume(volume);
}
}
