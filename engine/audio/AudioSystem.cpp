#include "engine/audio/AudioSystem.h"

#include <algorithm>

namespace Engine
{
AudioMixer& AudioMixer::Main()
{
    static AudioMixer mixer;
    // Whoever reaches the mixer during a run ties it to that run: the run's audio system resets it
    // when the run ends, whether any source ever played or only a setting was changed.
    if (World::Exists())
        World::Current().System<AudioSystem>();
    return mixer;
}

AudioSystem::~AudioSystem()
{
    AudioMixer::Main().Reset();
}

void AudioSystem::Add(AudioSource& source)
{
    if (std::none_of(_sources.begin(), _sources.end(), [&](const Ref<AudioSource>& each) { return each == &source; }))
        _sources.emplace_back(&source);
}

void AudioSystem::OnLate()
{
    // A source leaves the list when it stops being live; it comes back when it is enabled again.
    std::erase_if(_sources, [](const Ref<AudioSource>& source) { return !source || !source->IsActiveAndEnabled(); });
    for (const Ref<AudioSource>& source : _sources)
        source->Refresh();
}
}
