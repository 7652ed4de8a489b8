// The sound card of a headless run: nothing is heard, but the mixer is pulled as far as the virtual
// clock says, so a clip started by the game ends when it would on a phone and frees its voice.
#pragma once

#include "engine/audio/AudioMixer.h"

#include <cstdint>
#include <vector>

namespace Host
{
class NullAudioOutput
{
public:
    explicit NullAudioOutput(Engine::AudioMixer& mixer) : _mixer(mixer) {}

    // Mixes the frames that the seconds hold; the fraction of a frame left over is carried to the next
    // call, so many small steps add up to exactly as many frames as one large one. What was mixed is
    // appended to `heard` (interleaved stereo) when it is given, for a test that listens.
    void Advance(double seconds, std::vector<float>* heard = nullptr);

    int64_t FramesMixed() const { return _framesMixed; }

private:
    Engine::AudioMixer& _mixer;
    double _owed = 0.0; // frames, below one
    int64_t _framesMixed = 0;
    std::vector<float> _scratch;
};
}
