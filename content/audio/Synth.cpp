/*
 * Does the heavier arithmetic behind the sounds: it fills wave tables, works out filter
 * coefficients, shapes held notes, runs the echo and the hall, and levels finished buffers. The
 * filter, the echo and the hall carry history from one sample to the next, so one object serves
 * one signal, fed in time order. Levelling measures the whole buffer first, so it belongs after
 * everything has been mixed in.
 */
#include "content/audio/Synth.h"

#include <algorithm>
#include <stdexcept>

namespace Korvane::Content::Synth
{
// Each amplitude adds a sine that makes a whole number of turns over the table, so the wave meets
// itself where the cycle restarts.
WaveTable::WaveTable(const std::vector<float>& amplitudes)
{
    for (int i = 0; i < Size; ++i)
    {
        const double turn = static_cast<double>(i) / Size;
        double value = 0.0;
        for (size_t n = 0; n < amplitudes.size(); ++n)
            value += amplitudes[n] * std::sin(2.0 * std::numbers::pi * static_cast<double>(n + 1) * turn);
        _samples[i] = static_cast<float>(value);
    }
    const float peak = std::max(1e-6f, *std::max_element(_samples.begin(), _samples.end(),
                                                         [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
    for (float& sample : _samples)
        sample /= std::fabs(peak);
    // The extra last sample repeats the first for the interpolation in operator(): a phase of
    // 0xFFFFFFFF gives index 2047 and reads 2048 as its neighbour.
    _samples[Size] = _samples[0];
}

// Dividing by a0 here lets Process leave it out of every sample. The stored inputs and outputs are
// left alone, so a sweep goes on from the running signal instead of restarting from silence.
void Biquad::Set(float b0, float b1, float b2, float a0, float a1, float a2)
{
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = a1 / a0;
    _a2 = a2 / a0;
}

void Biquad::SetLowPass(float hertz, float q, int rate)
{
    // The clamp keeps w between zero and pi, so its sine stays positive even when a sweep runs
    // past either end. q divides below and must be above zero.
    const float w = 2.0f * Pi * std::clamp(hertz, 10.0f, 0.45f * static_cast<float>(rate)) / static_cast<float>(rate);
    const float alpha = std::sin(w) / (2.0f * q);
    const float c = std::cos(w);
    // Numerator and denominator both sum to 2 - 2c, so a steady level passes at a gain of one.
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetHighPass(float hertz, float q, int rate)
{
    const float w = 2.0f * Pi * std::clamp(hertz, 10.0f, 0.45f * static_cast<float>(rate)) / static_cast<float>(rate);
    const float alpha = std::sin(w) / (2.0f * q);
    const float c = std::cos(w);
    // The three numerator terms sum to zero, so a constant offset in the signal dies away.
    Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetBandPass(float hertz, float q, int rate)
{
    const float w = 2.0f * Pi * std::clamp(hertz, 10.0f, 0.45f * static_cast<float>(rate)) / static_cast<float>(rate);
    const float alpha = std::sin(w) / (2.0f * q);
    const float c = std::cos(w);
    Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Swell(float t, float attack, float decay, float sustain, float length, float release)
{
    // This test also lets attack and release be zero: the branches that divide by them are then
    // never reached.
    if (t < 0.0f || t >= length + release)
        return 0.0f;
    float level;
    if (t < attack)
        level = t / attack;
    else
        level = sustain + (1.0f - sustain) * std::exp(-(t - attack) / decay);
    // The release scales whatever level the decay has reached, so a note let go early does not
    // jump. Half-way through, the cosine is 0 and half of the level is left.
    if (t > length)
        level *= 0.5f + 0.5f * std::cos(Pi * (t - length) / release);
    return level;
}

// The buffer length is the echo time. It is at least one frame because Process takes the cursor
// modulo that length.
PingPongDelay::PingPongDelay(float seconds, float feedback, float damping, int rate)
    : _left(static_cast<size_t>(std::max(1, Frames(seconds, rate))), 0.0f), _right(_left.size(), 0.0f),
      _feedback(feedback), _damping(damping)
{
}

// With damping 0 and feedback 0.5, a click of 1 on the left comes out on the left after one buffer
// length, on the right at 0.5 after two, and on the left at 0.25 after three.
void PingPongDelay::Process(float inLeft, float inRight, float& outLeft, float& outRight)
{
    // Both slots are read before they are overwritten below; they hold what was written one full
    // buffer ago.
    outLeft = _left[_cursor];
    outRight = _right[_cursor];
    // Each echo crosses to the other side and loses a little top, as sound does over water.
    _lowLeft += (outRight - _lowLeft) * (1.0f - _damping);
    _lowRight += (outLeft - _lowRight) * (1.0f - _damping);
    _left[_cursor] = inLeft + _lowLeft * _feedback;
    _right[_cursor] = inRight + _lowRight * _feedback;
    _cursor = (_cursor + 1) % _left.size();
}

// Damping stops at 0.95 because at 1 the low-pass in Process would never move from its starting
// zero.
Reverb::Reverb(float size, float damping, int rate) : _damping(std::clamp(damping, 0.0f, 0.95f))
{
    // Mutually prime lengths, in frames at 48 kHz, so that no two echoes line up into a tone.
    constexpr std::array<int, Lines> lengths{1433, 1601, 1867, 2053, 2251, 2399, 2617, 2797};
    // The time in which the hall falls by 60 dB; each line loses its share of that on every pass.
    const float decaySeconds = 0.8f + 3.2f * std::clamp(size, 0.0f, 1.0f);
    int offset = 0;
    // Setting the lowest bit makes each length odd, so rescaling cannot leave two lines with a
    // common factor of two.
    const auto scaled = [rate](int frames) { return std::max(1, frames * rate / Rate) | 1; };
    for (int i = 0; i < Lines; ++i)
    {
        _offsets[i] = offset;
        _lengths[i] = scaled(lengths[i]);
        offset += _lengths[i];
        // A fall of 60 dB is a factor of 10 to the -3. At 48 kHz and size 0, the 1433-frame line
        // covers 1433 / 38400 of the decay and gets a gain of about 0.773. Longer lines lose more
        // per pass, so all fade together.
        _feedback[i] =
            std::pow(10.0f, -3.0f * static_cast<float>(_lengths[i]) / (decaySeconds * static_cast<float>(rate)));
    }
    _memory.assign(offset, 0.0f);
    _diffusers[0].assign(scaled(227), 0.0f);
    _diffusers[1].assign(scaled(349), 0.0f);
}

void Reverb::Process(std::span<const float> send, std::span<float> left, std::span<float> right, float wet)
{
    float* memory = _memory.data();
    std::array<float*, Lines> lines;
    for (int i = 0; i < Lines; ++i)
        lines[i] = memory + _offsets[i];
    // These copies are written back after the loop, so a long send can be run in consecutive
    // pieces while the tail rings on.
    std::array<int, Lines> cursors = _cursors;
    std::array<float, Lines> low = _low;
    const size_t frames = std::min({send.size(), left.size(), right.size()});
    for (size_t n = 0; n < frames; ++n)
    {
        float in = send[n];
        for (int d = 0; d < 2; ++d)
        {
            // The all-pass spreads an onset without colouring it: a click of 1 leaves as -0.6 at
            // once, then 0.64 one buffer length later, then ever smaller repeats.
            float& slot = _diffusers[d][_diffuserCursors[d]];
            const float delayed = slot;
            slot = in + delayed * 0.6f;
            in = delayed - 0.6f * slot;
            if (++_diffuserCursors[d] == static_cast<int>(_diffusers[d].size()))
                _diffuserCursors[d] = 0;
        }

        float t[Lines];
        for (int i = 0; i < Lines; ++i)
        {
            const float out = lines[i][cursors[i]];
            low[i] = out + (low[i] - out) * _damping;
            t[i] = low[i] * _feedback[i];
        }
        // Even lines feed the left and odd ones the right, so the two sides carry different echoes
        // of one mono send.
        left[n] += wet * 0.5f * (t[0] - t[2] + t[4] - t[6]);
        right[n] += wet * 0.5f * (t[1] - t[3] + t[5] - t[7]);

        // An eight-point Hadamard mix, scaled to keep energy: every line hears every other.
        const float a0 = t[0] + t[1], a1 = t[0] - t[1], a2 = t[2] + t[3], a3 = t[2] - t[3];
        const float a4 = t[4] + t[5], a5 = t[4] - t[5], a6 = t[6] + t[7], a7 = t[6] - t[7];
        const float b0 = a0 + a2, b1 = a1 + a3, b2 = a0 - a2, b3 = a1 - a3;
        const float b4 = a4 + a6, b5 = a5 + a7, b6 = a4 - a6, b7 = a5 - a7;
        // A lone 1 in t becomes eight values of about 0.354 whose squares again sum to 1, so only
        // the feedback gains and the damping make the hall fade.
        constexpr float Scale = 0.35355339f; // 1 / sqrt(8)
        const float mixed[Lines] = {b0 + b4, b1 + b5, b2 + b6, b3 + b7, b0 - b4, b1 - b5, b2 - b6, b3 - b7};
        for (int i = 0; i < Lines; ++i)
        {
            lines[i][cursors[i]] = mixed[i] * Scale + in;
            if (++cursors[i] == _lengths[i])
                cursors[i] = 0;
        }
    }
    _cursors = cursors;
    _low = low;
}

void UpsampleLoop(const std::vector<float>& loop, std::vector<float>& out, int offset, int stride)
{
    // Half-sample taps of a Blackman-windowed sinc: flat to well past 9 kHz at a 24 kHz source rate,
    // and over 70 dB down where the images would be.
    constexpr int Half = 12;
    static const std::array<float, 2 * Half> taps = [] {
        std::array<float, 2 * Half> result{};
        double sum = 0.0;
        for (int k = 0; k < 2 * Half; ++k)
        {
            // The half keeps x from ever being zero, where the sinc below would divide zero by
            // zero.
            const double x = k - Half + 0.5; // distance from the new frame, in old frames
            const double w =
                0.42 + 0.5 * std::cos(std::numbers::pi * x / Half) + 0.08 * std::cos(2 * std::numbers::pi * x / Half);
            result[k] = static_cast<float>(std::sin(std::numbers::pi * x) / (std::numbers::pi * x) * w);
            sum += result[k];
        }
        // Scaling the taps to a sum of 1 keeps a steady level equal in old and new frames.
        for (float& tap : result)
            tap = static_cast<float>(tap / sum);
        return result;
    }();

    const int frames = static_cast<int>(loop.size());
    // Sized by the caller: the two sides of a stereo loop are doubled into one buffer at once.
    if (out.size() < static_cast<size_t>(offset + (2 * frames - 1) * stride + 1))
        throw std::length_error("UpsampleLoop: the output cannot hold the doubled loop");
    // With offset 1 and stride 2, old frame i lands at 1 + 4i and the new frame after it at 3 +
    // 4i.
    float* even = out.data() + offset;
    float* odd = even + stride;
    for (int i = 0; i < frames; ++i)
    {
        even[2 * i * stride] = loop[i];
        float value = 0.0f;
        // The new frame lies between i and i + 1 and needs old frames i - 11 to i + 12. Away from
        // the ends they are read directly; otherwise each index wraps, with a second remainder
        // because C++ gives -11 % 100 as -11, not 89.
        if (i >= Half - 1 && i + Half < frames)
        {
            const float* p = loop.data() + i - Half + 1;
            for (int k = 0; k < 2 * Half; ++k)
                value += p[k] * taps[k];
        }
        else
            for (int k = 0; k < 2 * Half; ++k)
                value += loop[((i - Half + 1 + k) % frames + frames) % frames] * taps[k];
        odd[2 * i * stride] = value;
    }
}

float Peak(const std::vector<float>& samples)
{
    float peak = 0.0f;
    for (float sample : samples)
        peak = std::max(peak, std::fabs(sample));
    return peak;
}

void Normalise(std::vector<float>& samples, float peak)
{
    const float found = Peak(samples);
    // Silent and empty buffers both have a peak of zero and are left as they are.
    if (found > 0.0f)
        for (float& sample : samples)
            sample *= peak / found;
}

// One gain for both sides keeps the stereo balance: peaks of 0.5 and 0.25 brought to 0.9 become
// 0.9 and 0.45.
void Normalise(std::vector<float>& left, std::vector<float>& right, float peak)
{
    const float found = std::max(Peak(left), Peak(right));
    if (found <= 0.0f)
        return;
    for (float& sample : left)
        sample *= peak / found;
    for (float& sample : right)
        sample *= peak / found;
}

Engine::AudioClipPtr MonoClip(std::string name, std::vector<float> samples)
{
    return std::make_shared<const Engine::AudioClip>(std::move(name), 1, std::move(samples));
}
}
