// The last stage of the mix: it turns the level down, smoothly and just in time, whenever the summed
// voices would go past the ceiling, so that an explosion over the music never clips on the speaker.
//
// It looks one millisecond ahead: every frame waits that long in a delay line while the gain needed
// for the loudest frame in the window is found and eased in, so the gain is already down when the
// peak leaves the line. After the peak the gain recovers over the release time. Quiet material passes
// through untouched.
#pragma once

#include <array>
#include <span>

namespace Engine
{
class SoftLimiter
{
public:
    static constexpr int LookaheadFrames = 48;

    explicit SoftLimiter(float ceiling = 0.94f, float releaseSeconds = 0.15f, int sampleRate = 48000);

    // Interleaved stereo, in place. Every sample that leaves is finite and within [-1, 1].
    void Process(std::span<float> stereo);
    void Reset();

    // The gain applied to the last frame that left: 1 when nothing is being held down.
    float Gain() const { return _gain; }

private:
    float _ceiling;
    float _releaseStep;
    float _gain = 1.0f;
    int _cursor = 0;
    // Ring buffers of the last LookaheadFrames frames: the delayed samples, the gain each frame needs
    // on its own, and the window minimum of those gains (which the smoothing averages).
    std::array<float, 2 * LookaheadFrames> _delay{};
    std::array<float, LookaheadFrames> _needed{};
    std::array<float, LookaheadFrames> _held{};
    // How many of the latest frames in a row needed no turning down, and held none: at a whole window
    // the search and the average can be skipped, which is nearly all of the time.
    int _quietNeeded = LookaheadFrames;
    int _quietHeld = LookaheadFrames;
};
}
