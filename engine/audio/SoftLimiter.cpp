#include "engine/audio/SoftLimiter.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
SoftLimiter::SoftLimiter(float ceiling, float releaseSeconds, int sampleRate)
    : _ceiling(std::clamp(ceiling, 0.1f, 1.0f)),
      _releaseStep(1.0f - std::exp(-1.0f / (std::max(releaseSeconds, 0.001f) * static_cast<float>(sampleRate))))
{
    Reset();
}

void SoftLimiter::Reset()
{
    _gain = 1.0f;
    _cursor = 0;
    _delay.fill(0.0f);
    _needed.fill(1.0f);
    _held.fill(1.0f);
    _quietNeeded = LookaheadFrames;
    _quietHeld = LookaheadFrames;
}

void SoftLimiter::Process(std::span<float> stereo)
{
    const size_t frames = stereo.size() / 2;
    for (size_t i = 0; i < frames; ++i)
    {
        float left = stereo[2 * i];
        float right = stereo[2 * i + 1];
        // A broken voice must not take the speaker with it.
        if (!std::isfinite(left))
            left = 0.0f;
        if (!std::isfinite(right))
            right = 0.0f;

        const float peak = std::max(std::fabs(left), std::fabs(right));
        _needed[_cursor] = peak > _ceiling ? _ceiling / peak : 1.0f;
        _quietNeeded = _needed[_cursor] == 1.0f ? std::min(_quietNeeded + 1, LookaheadFrames) : 0;
        // The delay is one frame shorter than the window: then every frame that the average below
        // covers has seen the frame leaving now, so the average is no larger than what it needs.
        // Once a whole window has needed nothing, both its minimum and its average are exactly 1.
        _held[_cursor] = _quietNeeded == LookaheadFrames ? 1.0f : *std::min_element(_needed.begin(), _needed.end());
        _quietHeld = _held[_cursor] == 1.0f ? std::min(_quietHeld + 1, LookaheadFrames) : 0;
        float smoothed = 1.0f;
        if (_quietHeld < LookaheadFrames)
        {
            smoothed = 0.0f;
            for (float held : _held)
                smoothed += held;
            smoothed /= static_cast<float>(LookaheadFrames);
        }

        _gain = smoothed < _gain ? smoothed : _gain + (smoothed - _gain) * _releaseStep;

        const int leaving = (_cursor + 1) % LookaheadFrames;
        const float outLeft = _delay[2 * leaving] * _gain;
        const float outRight = _delay[2 * leaving + 1] * _gain;
        _delay[2 * _cursor] = left;
        _delay[2 * _cursor + 1] = right;
        _cursor = leaving;

        // Rounding in the average can leave a hair over the ceiling; the clamp is a backstop, not the
        // limiter.
        stereo[2 * i] = std::clamp(outLeft, -1.0f, 1.0f);
        stereo[2 * i + 1] = std::clamp(outRight, -1.0f, 1.0f);
    }
}
}
