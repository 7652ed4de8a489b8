#include "content/audio/SoundEffects.h"

#include "content/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Content
{
using namespace Synth;

namespace
{
// Peak levels: effects sit above the music (see MusicLoop) with room to spare, and the master
// limiter takes care of the rare moment when several land at once.
constexpr float LoudEffectPeak = 0.72f;
constexpr float EffectPeak = 0.6f;

// A short sine whose pitch rises as it fades: the sound of one air bubble or one water droplet.
void AddBlip(std::vector<float>& out, float start, float hertz, float rise, float length, float level)
{
    const int first = Frames(start);
    const int count = std::min(Frames(length), static_cast<int>(out.size()) - first);
    uint32_t phase = 0;
    for (int i = 0; i < count; ++i)
    {
        const float t = static_cast<float>(i) / Rate;
        const float progress = t / length;
        phase += PhaseStep(hertz * (1.0f + rise * progress));
        const float envelope = std::sin(Pi * std::min(1.0f, progress * 6.0f) * 0.5f) * std::pow(1.0f - progress, 2.0f);
        out[first + i] += Sine(phase) * envelope * level;
    }
}

// A struck piece of metal: a few partials in the ratios of a small disc, each dying at its own rate.
void AddRing(std::vector<float>& out, float start, float hertz, float decay, float level)
{
    struct Partial
    {
        float ratio, level, decay;
    };
    constexpr std::array<Partial, 5> partials{
        {{1.0f, 1.0f, 1.0f}, {2.01f, 0.45f, 0.6f}, {2.76f, 0.35f, 0.45f}, {4.1f, 0.18f, 0.3f}, {5.43f, 0.1f, 0.2f}}};
    const int first = Frames(start);
    const int count = std::min(Frames(decay * 7.0f), static_cast<int>(out.size()) - first);
    for (const Partial& partial : partials)
    {
        const float frequency = hertz * partial.ratio;
        if (frequency > 0.45f * Rate)
            continue;
        const uint32_t step = PhaseStep(frequency);
        uint32_t phase = 0;
        const float fall = std::exp(-1.0f / (decay * partial.decay * Rate));
        float envelope = level * partial.level;
        for (int i = 0; i < count; ++i)
        {
            // A 1 ms onset: a ring hit hard but never a click.
            const float onset = std::min(1.0f, static_cast<float>(i) / 48.0f);
            out[first + i] += Sine(phase) * envelope * onset;
            phase += step;
            envelope *= fall;
        }
    }
}

// Noise through a band whose centre follows `centre(t)`, shaped by `envelope(t)`, over the first
// `seconds`: whooshes and swishes.
template <class Centre, class Envelope>
void AddBandNoise(std::vector<float>& out, Random& random, float seconds, float q, Centre centre, Envelope envelope)
{
    Biquad band;
    const int count = std::min(Frames(seconds), static_cast<int>(out.size()));
    for (int i = 0; i < count; ++i)
    {
        const float t = static_cast<float>(i) / Rate;
        if (i % 32 == 0) // a sweep needs no finer steps, and a filter set per frame costs a cosine each
            band.SetBandPass(centre(t), q);
        out[i] += band.Process(random.Signed()) * envelope(t);
    }
}

// A few quick echoes mixed in: a room of the sound's own.
void AddEchoes(std::vector<float>& out, float seconds, float feedback, float damping, float mix)
{
    PingPongDelay echo(seconds, feedback, damping);
    for (float& sample : out)
    {
        float left, right;
        echo.Process(sample, sample, left, right);
        sample += mix * (left + right) * 0.5f;
    }
}

std::vector<float> Soften(std::vector<float> samples, float fadeSeconds)
{
    // The last few milliseconds go to zero, so a clip cut short by its length never ends on a step.
    const int fade = std::min(Frames(fadeSeconds), static_cast<int>(samples.size()));
    for (int i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
    return samples;
}
}

Engine::AudioClipPtr MakeLaunchSound()
{
    std::vector<float> out(Frames(1.6f), 0.0f);
    Random random(0x1a07c4u);

    // The thump of compressed air: a low tone dropping fast.
    uint32_t phase = 0;
    for (int i = 0; i < Frames(0.25f); ++i)
    {
        const float t = static_cast<float>(i) / Rate;
        phase += PhaseStep(45.0f + 110.0f * std::exp(-t / 0.05f));
        out[i] += 0.9f * Sine(phase) * Strike(t, 0.003f, 0.06f);
    }

    // The whoosh of the torpedo leaving: noise through a band that falls from hiss to rush.
    AddBandNoise(
        out, random, 1.0f, 0.9f, [](float t) { return 600.0f + 2400.0f * std::exp(-t / 0.25f); },
        [](float t) { return 0.8f * Swell(t, 0.06f, 0.25f, 0.2f, 0.5f, 0.45f); });

    // The splash as it meets the water: bright noise that washes away, then droplets and bubbles.
    Biquad splashLow, splashHigh;
    splashLow.SetHighPass(700.0f, 0.7f);
    splashHigh.SetLowPass(7000.0f, 0.7f);
    const int splashStart = Frames(0.28f);
    for (int i = splashStart; i < static_cast<int>(out.size()); ++i)
    {
        const float t = static_cast<float>(i - splashStart) / Rate;
        out[i] += 0.55f * splashHigh.Process(splashLow.Process(random.Signed())) * Strike(t, 0.012f, 0.22f);
    }
    for (int drop = 0; drop < 22; ++drop)
    {
        const float start = 0.32f + 0.9f * std::pow(random.Next(), 1.6f);
        AddBlip(out, start, random.Range(1400.0f, 3600.0f), 0.6f, random.Range(0.015f, 0.035f),
                random.Range(0.05f, 0.16f) * std::exp(-(start - 0.32f) / 0.5f));
    }
    for (int bubble = 0; bubble < 9; ++bubble)
        AddBlip(out, random.Range(0.45f, 1.3f), random.Range(280.0f, 850.0f), 2.5f, random.Range(0.04f, 0.08f),
                random.Range(0.08f, 0.2f));

    Normalise(out, LoudEffectPeak);
    return MonoClip("launch", Soften(std::move(out), 0.01f));
}

Engine::AudioClipPtr MakeHitSound()
{
    std::vector<float> out(Frames(2.4f), 0.0f);
    Random random(0x0b00e5u);

    // The boom: a low tone falling in pitch, under a roar of low noise that closes down as it fades.
    uint32_t phase = 0;
    Biquad roar;
    for (int i = 0; i < static_cast<int>(out.size()); ++i)
    {
        const float t = static_cast<float>(i) / Rate;
        phase += PhaseStep(34.0f + 80.0f * std::exp(-t / 0.18f));
        const float tone = Sine(phase) + 0.35f * Sine(2 * phase);
        if (i % 32 == 0)
            roar.SetLowPass(150.0f + 3200.0f * std::exp(-t / 0.25f), 0.8f);
        const float rumble = roar.Process(random.Signed());
        const float body = 0.85f * tone * Strike(t, 0.004f, 0.55f) + 1.4f * rumble * Strike(t, 0.006f, 0.5f);
        // A little drive gives the boom weight on a speaker too small to move its lowest notes.
        out[i] += std::tanh(1.6f * body) / std::tanh(1.6f);
    }

    // The crack on top of the blast.
    Biquad crack;
    crack.SetHighPass(1200.0f, 0.7f);
    for (int i = 0; i < Frames(0.06f); ++i)
        out[i] += 0.7f * crack.Process(random.Signed()) * Strike(static_cast<float>(i) / Rate, 0.001f, 0.015f);

    // Crackle: ever sparser pops of burning debris.
    Biquad pops;
    pops.SetHighPass(1500.0f, 0.7f);
    std::vector<float> crackle(out.size(), 0.0f);
    for (int i = Frames(0.05f); i < static_cast<int>(out.size()); ++i)
    {
        const float t = static_cast<float>(i) / Rate;
        const float density = 140.0f * std::exp(-t / 0.45f) + 4.0f;
        if (random.Next() < density / Rate)
        {
            const float level = random.Range(0.2f, 1.0f) * std::exp(-t / 0.8f);
            const int length = Frames(random.Range(0.002f, 0.007f));
            for (int k = 0; k < length && i + k < static_cast<int>(crackle.size()); ++k)
                crackle[i + k] += random.Signed() * level * (1.0f - static_cast<float>(k) / length);
        }
    }
    for (size_t i = 0; i < out.size(); ++i)
        out[i] += 0.5f * pops.Process(crackle[i]);

    Normalise(out, LoudEffectPeak);
    return MonoClip("hit", Soften(std::move(out), 0.05f));
}

Engine::AudioClipPtr MakeCoinBurstSound()
{
    std::vector<float> out(Frames(1.0f), 0.0f);
    Random random(0xc01215u);

    // A short upward rush under the coins, as they fly out.
    AddBandNoise(
        out, random, 0.3f, 1.2f, [](float t) { return 2500.0f + 5000.0f * t / 0.3f; },
        [](float t) { return 0.25f * Swell(t, 0.03f, 0.1f, 0.5f, 0.15f, 0.15f); });

    // Coins on the tones of the music's key, thickest at the start.
    constexpr std::array<float, 6> notes{86, 88, 90, 93, 95, 98}; // D6 to D7, pentatonic
    for (int coin = 0; coin < 14; ++coin)
    {
        const float start = 0.45f * std::pow(static_cast<float>(coin) / 14.0f, 1.4f) + random.Range(0.0f, 0.02f);
        const float note = notes[random.NextBits() % notes.size()];
        AddRing(out, start, NoteFrequency(note) * random.Range(0.995f, 1.005f), random.Range(0.05f, 0.09f),
                random.Range(0.5f, 1.0f) * (1.0f - 0.5f * start / 0.5f));
    }

    AddEchoes(out, 0.055f, 0.35f, 0.3f, 0.3f);

    Normalise(out, EffectPeak);
    return MonoClip("coin burst", Soften(std::move(out), 0.02f));
}

Engine::AudioClipPtr MakeCoinLandingSound()
{
    std::vector<float> out(Frames(0.4f), 0.0f);
    Random random(0x7109u);

    AddRing(out, 0.0f, NoteFrequency(100.0f), 0.07f, 1.0f); // E7
    // The tap of the coin on the counter, under the ring.
    AddBandNoise(
        out, random, 0.006f, 1.5f, [](float) { return 5000.0f; },
        [](float t) { return 0.6f * Strike(t, 0.0005f, 0.0015f); });

    Normalise(out, EffectPeak);
    return MonoClip("coin landing", Soften(std::move(out), 0.02f));
}

Engine::AudioClipPtr MakeUpgradeSound()
{
    std::vector<float> out(Frames(1.5f), 0.0f);
    Random random(0x0b9a4eu);

    // A swish rising into the first note.
    AddBandNoise(
        out, random, 0.28f, 2.0f, [](float t) { return 800.0f + 5200.0f * t / 0.28f; },
        [](float t) { return 0.3f * Swell(t, 0.2f, 1.0f, 1.0f, 0.2f, 0.08f); });

    // D major, upward: soft bells, each a tone lit by a partner at three and a half times its pitch
    // that fades first, which is what makes a bell ring instead of hum.
    constexpr std::array<float, 5> notes{86, 90, 93, 98, 102}; // D6 F#6 A6 D7 F#7
    for (size_t n = 0; n < notes.size(); ++n)
    {
        const float start = 0.2f + 0.075f * static_cast<float>(n);
        const float hertz = NoteFrequency(notes[n]);
        const int first = Frames(start);
        const uint32_t step = PhaseStep(hertz);
        const uint32_t partner = PhaseStep(hertz * 3.5f);
        uint32_t phase = 0, partnerPhase = 0;
        const float level = n + 1 == notes.size() ? 1.0f : 0.75f;
        // Higher bells get a lighter partner, or its side tones would fold back from past the top of
        // hearing as a harsh buzz.
        const float brightness = 1.8f * std::clamp(1200.0f / hertz, 0.3f, 1.0f);
        for (int i = 0; first + i < static_cast<int>(out.size()); ++i)
        {
            const float t = static_cast<float>(i) / Rate;
            const float index = brightness * std::exp(-t / 0.12f);
            const float modulator = Sine(partnerPhase) * index;
            out[first + i] += level * Sine(phase + PhaseOf(modulator / (2.0f * Pi))) * Strike(t, 0.004f, 0.45f);
            phase += step;
            partnerPhase += partner;
        }
    }

    // Echoes a little longer than the bells are apart, so the chime rings on as it rises.
    AddEchoes(out, 0.13f, 0.4f, 0.35f, 0.35f);

    Normalise(out, EffectPeak);
    return MonoClip("upgrade", Soften(std::move(out), 0.1f));
}
}
