// The small kit that the game's sounds are built from: a seeded noise source, table oscillators,
// resonant filters, envelopes, an echo and a hall. Every sound is made from these at start-up, so the
// same build always makes the same samples.
#pragma once

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace Korvane::Content::Synth
{
inline constexpr int Rate = Engine::AudioClip::DefaultFrequency;
inline constexpr float Pi = std::numbers::pi_v<float>;

// Most sounds are made at the mixer's rate; the music is made at half of it (see MusicLoop), so
// everything that counts time takes the rate it works at.
inline int Frames(float seconds, int rate = Rate)
{
    return static_cast<int>(std::lround(seconds * static_cast<float>(rate)));
}

// Equal temperament, A4 = note 69 = 440 Hz.
inline float NoteFrequency(float note)
{
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

// A small, fast generator with a fixed seed: the sounds are random in character, not from run to run.
class Random
{
public:
    explicit Random(uint32_t seed) : _state(seed ? seed : 0x9e3779b9u) {}

    uint32_t NextBits()
    {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state;
    }
    // [0, 1)
    float Next() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }
    // [-1, 1)
    float Signed() { return 2.0f * Next() - 1.0f; }
    float Range(float low, float high) { return low + (high - low) * Next(); }

private:
    uint32_t _state;
};

// Phase is a 32-bit fraction of a turn, so it wraps for free and never drifts.
inline uint32_t PhaseStep(float hertz, int rate = Rate)
{
    return static_cast<uint32_t>(static_cast<int64_t>(static_cast<double>(hertz) * (4294967296.0 / rate)));
}

// A phase offset of so many turns, negative ones included.
inline uint32_t PhaseOf(float turns)
{
    return static_cast<uint32_t>(static_cast<int64_t>(static_cast<double>(turns) * 4294967296.0));
}

// A single-cycle wave read with linear interpolation.
class WaveTable
{
public:
    static constexpr int Size = 2048;

    // Harmonic n at amplitude amplitudes[n - 1], all in sine phase, scaled to a peak of 1.
    explicit WaveTable(const std::vector<float>& amplitudes);

    float operator()(uint32_t phase) const
    {
        const uint32_t index = phase >> 21; // top 11 bits
        const float t = static_cast<float>(phase & 0x1fffff) * (1.0f / 2097152.0f);
        return _samples[index] + (_samples[index + 1] - _samples[index]) * t;
    }

private:
    std::array<float, Size + 1> _samples{};
};

// A pure sine from a table: hundreds of notes a second cost nothing.
inline const WaveTable SineTable({1.0f});

inline float Sine(uint32_t phase)
{
    return SineTable(phase);
}

// A two-pole filter after the usual cookbook forms. Set* may be called every few samples to sweep.
class Biquad
{
public:
    void SetLowPass(float hertz, float q, int rate = Rate);
    void SetHighPass(float hertz, float q, int rate = Rate);
    void SetBandPass(float hertz, float q, int rate = Rate); // unity gain at the centre

    float Process(float x)
    {
        const float y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1;
        _x1 = x;
        _y2 = _y1;
        _y1 = y;
        return y;
    }

private:
    void Set(float b0, float b1, float b2, float a0, float a1, float a2);

    float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    float _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// Rises linearly over `attack` seconds, then falls by e every `decay` seconds.
inline float Strike(float t, float attack, float decay)
{
    if (t < 0.0f)
        return 0.0f;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / decay);
}

// A held note: a linear attack, an exponential fall to `sustain` over `decay`, held until `length`,
// then a release that reaches silence smoothly (a raised-cosine tail, so nothing clicks).
float Swell(float t, float attack, float decay, float sustain, float length, float release);

// Where a voice goes, and how loud: the dry mix, the hall, the echo.
struct Send
{
    std::vector<float>* out;
    float gain;
};

// Adds `count` frames of a voice from frame `first` on to each send, shaped by an envelope of seconds
// since the start. The voice is worked out once for all sends. The envelope is worked out every 32
// frames (two thirds of a millisecond) and drawn straight between, since an exponential per frame
// would cost more than the tone itself.
template <class Envelope, class Voice>
void AddEnveloped(std::initializer_list<Send> sends, int first, int count, Envelope envelope, Voice voice,
                  int rate = Rate)
{
    constexpr int Step = 32;
    constexpr size_t MaxSends = 4;
    std::array<float*, MaxSends> outs{};
    std::array<float, MaxSends> gains{};
    size_t used = 0;
    for (const Send& send : sends)
    {
        if (used == MaxSends)
            break;
        count = std::min(count, static_cast<int>(send.out->size()) - first);
        outs[used] = send.out->data() + first;
        gains[used++] = send.gain;
    }
    float level = envelope(0.0f);
    std::array<float, Step> block;
    for (int start = 0; start < count; start += Step)
    {
        const float next = envelope(static_cast<float>(start + Step) / static_cast<float>(rate));
        const float slope = (next - level) / Step;
        const int length = std::min(count - start, Step);
        for (int i = 0; i < length; ++i)
        {
            block[i] = voice(start + i) * level;
            level += slope;
        }
        for (size_t s = 0; s < used; ++s)
        {
            float* out = outs[s] + start;
            const float gain = gains[s];
            for (int i = 0; i < length; ++i)
                out[i] += block[i] * gain;
        }
        level = next;
    }
}

// Echoes that bounce between the two sides.
class PingPongDelay
{
public:
    PingPongDelay(float seconds, float feedback, float damping, int rate = Rate);
    void Process(float inLeft, float inRight, float& outLeft, float& outRight);

private:
    std::vector<float> _left, _right;
    size_t _cursor = 0;
    float _feedback, _damping;
    float _lowLeft = 0, _lowRight = 0;
};

// A stereo hall: eight delay lines of unrelated lengths that feed each other through a lossless
// mixing matrix, each losing a little top on every pass. Cheaper than a bank of combs for the same
// density, which matters when 36 seconds of music go through it at start-up. `size` 0 to 1 sets
// how long it rings; `damping` 0 to 1 how quickly the highs die.
class Reverb
{
public:
    Reverb(float size, float damping, int rate = Rate);
    // Runs the mono send through the hall and adds what comes out, times `wet`, to both sides.
    void Process(std::span<const float> send, std::span<float> left, std::span<float> right, float wet);

private:
    static constexpr int Lines = 8;
    // Every line in one buffer, each at its own offset, read and written at one shared cursor.
    std::vector<float> _memory;
    std::array<int, Lines> _offsets{};
    std::array<int, Lines> _lengths{};
    std::array<int, Lines> _cursors{};
    std::array<float, Lines> _low{};
    std::array<float, Lines> _feedback{};
    float _damping;
    // Two short all-passes smear each onset before it enters the lines, so the hall does not flutter.
    std::array<std::vector<float>, 2> _diffusers;
    std::array<int, 2> _diffuserCursors{};
};

// Doubles the rate of a loop into every `stride`th sample of `out`, from `out[offset]` on: each new
// frame between two old ones is drawn from its neighbours by a windowed-sinc filter that reads round
// the ends, so the doubled loop is as seamless as the loop it came from. Nothing above half the old rate may be
// in it. `out` must already be large enough.
void UpsampleLoop(const std::vector<float>& loop, std::vector<float>& out, int offset, int stride);

float Peak(const std::vector<float>& samples);
// Scales so that the loudest sample sits at `peak`.
void Normalise(std::vector<float>& samples, float peak);
void Normalise(std::vector<float>& left, std::vector<float>& right, float peak);

Engine::AudioClipPtr MonoClip(std::string name, std::vector<float> samples);
}
