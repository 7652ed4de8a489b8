// The engine's side of sound within a run: at the end of each frame it brings every playing source
// up to date with its fields, and when the run ends it returns the engine's mixer to its start, so
// that the next run hears nothing of this one.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

#include <vector>

namespace Engine
{
class AudioSystem : public WorldSystem
{
public:
    ~AudioSystem() override;

    void Add(AudioSource& source);
    void OnLate() override;

private:
    std::vector<Ref<AudioSource>> _sources;
};
}
