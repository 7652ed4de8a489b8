#include "host/audio/NullAudioOutput.h"

#include <algorithm>
#include <cmath>

namespace Host
{
void NullAudioOutput::Advance(double seconds, std::vector<float>* heard)
{
    if (!(seconds > 0.0))
        return;
    _owed += seconds * Engine::AudioMixer::SampleRate;
    // A hair of slack, so that thirds of a frame that add up to a whole are not lost to rounding.
    const double whole = std::floor(_owed + 1e-6);
    _owed = std::max(0.0, _owed - whole);
    // A long step (a hitch, a test that skips ahead) is mixed in slices, so the scratch stays small.
    constexpr int64_t Slice = 4096;
    for (int64_t left = static_cast<int64_t>(whole); left > 0;)
    {
        const int64_t frames = std::min(left, Slice);
        _scratch.resize(static_cast<size_t>(frames) * Engine::AudioMixer::Channels);
        _mixer.Mix(_scratch);
        if (heard)
            heard->insert(heard->end(), _scratch.begin(), _scratch.end());
        left -= frames;
        _framesMixed += frames;
    }
}
}
