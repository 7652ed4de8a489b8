#include "content/audio/MusicLoop.h"

#include "content/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>

namespace Korvane::Content
{
using namespace Synth;

namespace
{
constexpr float EighthSeconds = 0.25f; // a dotted quarter of 80 a minute
constexpr int EighthsPerBar = 6;
constexpr int Bars = 24;
constexpr float BarSeconds = EighthSeconds * EighthsPerBar;
static_assert(Bars * BarSeconds == MusicLoopSeconds);
// Long enough for the last echo and the hall to die away before it is folded back.
constexpr float TailSeconds = 8.0f;
// Nothing in the music reaches above 5 kHz, so it is made at half the mixer's rate, which halves the
// work, and doubled at the end.
constexpr int MusicRate = Rate / 2;
// Below the effects, which must cut through it.
constexpr float MusicPeak = 0.42f;

struct Chord
{
    std::array<float, 3> pad; // note numbers, close voicing around the middle of the keyboard
    float root, other;        // the two bass notes of its bar
};

constexpr Chord D{{57, 62, 66}, 38, 45};
constexpr Chord Bm{{59, 62, 66}, 47, 42};
constexpr Chord G{{59, 62, 67}, 43, 50};
constexpr Chord A{{57, 61, 64}, 45, 40};
constexpr Chord Em{{59, 64, 67}, 40, 47};
constexpr Chord Fsm{{57, 61, 66}, 42, 49};
constexpr Chord Asus{{57, 62, 64}, 45, 40};
constexpr Chord A7{{55, 61, 64}, 45, 43};

// Three phrases of eight bars: the tune, the tune lifted, and a quieter homecoming that turns on A
// so that the first bar arrives as home again.
constexpr std::array<Chord, Bars> Progression{D, Bm, G, A,    D,  Bm,  Em, A, G, D,  Em, Bm,
                                              G, D,  A, Asus, Bm, Fsm, G,  D, G, Em, A,  A7};

struct Note
{
    int bar, start, length; // start and length in eighths
    float pitch;
};

constexpr Note Tune[] = {
    {0, 0, 3, 78},  {0, 3, 2, 76},  {0, 5, 1, 74},  {1, 0, 3, 74},  {1, 3, 3, 71},  {2, 0, 2, 71},  {2, 2, 1, 74},
    {2, 3, 2, 79},  {2, 5, 1, 78},  {3, 0, 4, 76},  {3, 4, 2, 69},  {4, 0, 3, 78},  {4, 3, 2, 81},  {4, 5, 1, 78},
    {5, 0, 3, 76},  {5, 3, 3, 74},  {6, 0, 2, 71},  {6, 2, 1, 74},  {6, 3, 3, 76},  {7, 0, 6, 73},  {8, 0, 3, 79},
    {8, 3, 2, 78},  {8, 5, 1, 76},  {9, 0, 3, 78},  {9, 3, 3, 74},  {10, 0, 2, 76}, {10, 2, 1, 78}, {10, 3, 2, 79},
    {10, 5, 1, 81}, {11, 0, 6, 78}, {12, 0, 3, 83}, {12, 3, 2, 81}, {12, 5, 1, 79}, {13, 0, 3, 78}, {13, 3, 2, 74},
    {13, 5, 1, 76}, {14, 0, 3, 76}, {14, 3, 3, 73}, {15, 0, 6, 76}, {16, 0, 3, 74}, {16, 3, 3, 71}, {17, 0, 3, 73},
    {17, 3, 3, 69}, {18, 0, 2, 71}, {18, 2, 1, 74}, {18, 3, 3, 79}, {19, 0, 6, 78}, {20, 0, 3, 79}, {20, 3, 2, 76},
    {20, 5, 1, 74}, {21, 0, 3, 71}, {21, 3, 3, 76}, {22, 0, 3, 73}, {22, 3, 2, 76}, {22, 5, 1, 73}, {23, 0, 3, 69},
};

// Every voice of the music goes in at the music's rate.
template <class Envelope, class Voice>
void AddVoice(std::initializer_list<Send> sends, int first, int count, Envelope envelope, Voice voice)
{
    AddEnveloped(sends, first, count, envelope, voice, MusicRate);
}

float Seconds(int bar, int eighth)
{
    return (static_cast<float>(bar) * EighthsPerBar + static_cast<float>(eighth)) * EighthSeconds;
}

// Left and right of the dry mix, and what is sent to the hall and to the echo.
struct Buses
{
    Buses(int frames, bool withEcho)
        : left(frames, 0.0f), right(frames, 0.0f), hall(frames, 0.0f), echo(withEcho ? frames : 0, 0.0f)
    {
    }
    std::vector<float> left, right, hall, echo;
};

// A warm pad: two slightly detuned voices, one to each side, swelling in and crossfading into the
// next chord.
void AddPads(Buses& buses)
{
    static const WaveTable warm({1.0f, 0.45f, 0.3f, 0.12f, 0.1f, 0.05f, 0.04f, 0.02f});
    constexpr float Release = 1.2f;
    for (int bar = 0; bar < Bars; ++bar)
        for (float note : Progression[bar].pad)
        {
            const int first = Frames(Seconds(bar, 0), MusicRate);
            const int count = Frames(BarSeconds + Release, MusicRate);
            auto envelope = [](float t) { return 0.055f * Swell(t, 0.7f, 1.0f, 1.0f, BarSeconds, Release); };
            for (int side = 0; side < 2; ++side)
            {
                const uint32_t step = PhaseStep(NoteFrequency(note + (side ? 0.07f : -0.07f)), MusicRate);
                uint32_t phase = PhaseOf(side ? 0.25f : 0.0f);
                auto voice = [&](int) { return warm(phase += step); };
                AddVoice({{side ? &buses.right : &buses.left, 1.0f}, {&buses.hall, 0.18f}}, first, count, envelope,
                         voice);
            }
        }
}

// The bass rocks between two notes a bar, like a hull on a slow swell.
void AddBass(Buses& buses)
{
    struct Step
    {
        int start, length;
        bool root;
        float level;
    };
    constexpr Step pattern[] = {{0, 3, true, 1.0f}, {3, 2, false, 0.8f}, {5, 1, true, 0.5f}};
    constexpr float Release = 0.12f;
    for (int bar = 0; bar < Bars; ++bar)
        for (const Step& step : pattern)
        {
            const Chord& chord = Progression[bar];
            const uint32_t increment = PhaseStep(NoteFrequency(step.root ? chord.root : chord.other), MusicRate);
            uint32_t phase = 0;
            // Overtones let a small speaker hint at a fundamental it cannot move.
            auto voice = [&](int) {
                phase += increment;
                return Sine(phase) + 0.4f * Sine(2 * phase) + 0.15f * Sine(3 * phase);
            };
            const float length = static_cast<float>(step.length) * EighthSeconds - 0.02f;
            const float level = 0.2f * step.level;
            auto envelope = [=](float t) { return level * Swell(t, 0.012f, 0.6f, 0.45f, length, Release); };
            AddVoice({{&buses.left, 1.0f}, {&buses.right, 1.0f}, {&buses.hall, 0.05f}},
                     Frames(Seconds(bar, step.start), MusicRate), Frames(length + Release, MusicRate), envelope, voice);
        }
}

// The lead: a gentle two-operator bell whose brightness fades as the note holds, with a slow vibrato
// that sets in late, as a singer's does.
void AddTune(Buses& buses)
{
    constexpr float Release = 0.35f;
    const uint32_t vibratoStep = PhaseStep(5.0f, MusicRate);
    const float dimming = std::exp(-1.0f / (0.25f * MusicRate));
    for (const Note& note : Tune)
    {
        const float length = static_cast<float>(note.length) * EighthSeconds - 0.03f;
        const double base = static_cast<double>(NoteFrequency(note.pitch)) * (4294967296.0 / MusicRate);
        uint32_t carrier = 0, modulator = 0, vibrato = 0;
        float bright = 0.9f;
        auto voice = [&](int i) {
            const float t = static_cast<float>(i) / MusicRate;
            const float depth = 0.003f * std::clamp((t - 0.3f) / 0.4f, 0.0f, 1.0f);
            const auto step = static_cast<uint32_t>(base * (1.0f + depth * Sine(vibrato += vibratoStep)));
            const float index = 0.25f + bright;
            bright *= dimming;
            const float value = Sine(carrier + PhaseOf(index * Sine(modulator) / (2.0f * Pi)));
            carrier += step;
            modulator += step;
            return value;
        };
        auto envelope = [=](float t) { return 0.17f * Swell(t, 0.02f, 0.35f, 0.6f, length, Release); };
        AddVoice({{&buses.left, 1.0f}, {&buses.right, 1.0f}, {&buses.hall, 0.5f}, {&buses.echo, 0.4f}},
                 Frames(Seconds(note.bar, note.start), MusicRate), Frames(length + Release, MusicRate), envelope,
                 voice);
    }
}

// A harp plays the chord up and down in the second and third phrases, leaning left and right by turns.
void AddHarp(Buses& buses)
{
    constexpr int FirstBar = 8;
    constexpr int order[EighthsPerBar] = {0, 1, 2, 3, 2, 1};
    for (int bar = FirstBar; bar < Bars; ++bar)
    {
        const auto& pad = Progression[bar].pad;
        const std::array<float, 4> tones{pad[0] + 12, pad[1] + 12, pad[2] + 12, pad[0] + 24};
        for (int eighth = 0; eighth < EighthsPerBar; ++eighth)
        {
            const uint32_t step = PhaseStep(NoteFrequency(tones[order[eighth]]), MusicRate);
            uint32_t phase = 0;
            auto voice = [&](int) {
                phase += step;
                return Sine(phase) + 0.25f * Sine(2 * phase);
            };
            const float pan = eighth % 2 ? 0.7f : 1.0f;
            // Rung for a second and a quarter, the last of it faded so the string is damped, not cut.
            constexpr float Ring = 1.25f;
            AddVoice(
                {{&buses.left, pan}, {&buses.right, 1.7f - pan}, {&buses.hall, 0.8f}},
                Frames(Seconds(bar, eighth), MusicRate), Frames(Ring, MusicRate),
                [](float t) { return 0.045f * Strike(t, 0.003f, 0.35f) * std::min(1.0f, (Ring - t) / 0.25f); }, voice);
        }
    }
}

// Waves: low noise swelling and ebbing every six seconds, a different sea on each side.
void AddWaves(Buses& buses)
{
    Random random(0x5ea5u);
    constexpr float Period = 6.0f, Length = 7.5f;
    for (float start = 0.0f; start < MusicLoopSeconds; start += Period)
        for (int side = 0; side < 2; ++side)
        {
            Biquad low;
            low.SetLowPass(side ? 460.0f : 420.0f, 0.6f, MusicRate);
            auto envelope = [](float t) {
                const float s = std::sin(Pi * t / Length);
                return 0.05f * s * s;
            };
            AddVoice({{side ? &buses.right : &buses.left, 1.0f}}, Frames(start, MusicRate), Frames(Length, MusicRate),
                     envelope, [&](int) { return low.Process(random.Signed()); });
        }
}
}

Engine::AudioClipPtr MakeMusicLoop()
{
    const int loop = Frames(MusicLoopSeconds, MusicRate);
    const int total = loop + Frames(TailSeconds, MusicRate);
    // The voices are made on two threads, each into buses of its own, which it also allocates: even
    // touching this much fresh memory for the first time takes a while.
    auto second = std::async(std::launch::async, [total] {
        Buses buses(total, false);
        AddPads(buses);
        AddHarp(buses);
        return buses;
    });
    Buses buses(total, true);
    AddBass(buses);
    AddTune(buses);
    AddWaves(buses);
    {
        const Buses more = second.get();
        for (int i = 0; i < total; ++i)
        {
            buses.left[i] += more.left[i];
            buses.right[i] += more.right[i];
            buses.hall[i] += more.hall[i];
        }
    }

    // Echoes a dotted quarter apart, which also ring in the hall, then the hall over everything that
    // was sent to it.
    PingPongDelay echo(3 * EighthSeconds, 0.35f, 0.4f, MusicRate);
    for (int i = 0; i < total; ++i)
    {
        float echoLeft, echoRight;
        echo.Process(buses.echo[i], 0.0f, echoLeft, echoRight);
        buses.left[i] += echoLeft;
        buses.right[i] += echoRight;
        buses.hall[i] += 0.25f * (echoLeft + echoRight);
    }
    Reverb hall(0.78f, 0.45f, MusicRate);
    hall.Process(buses.hall, buses.left, buses.right, 2.0f);

    // Whatever rang on past the end is heard at the start of the next time round.
    for (int i = loop; i < total; ++i)
    {
        buses.left[i - loop] += buses.left[i];
        buses.right[i - loop] += buses.right[i];
    }
    buses.left.resize(loop);
    buses.right.resize(loop);

    std::vector<float> interleaved(4 * static_cast<size_t>(loop));
    auto upsampling = std::async(std::launch::async, [&] { UpsampleLoop(buses.left, interleaved, 0, 2); });
    UpsampleLoop(buses.right, interleaved, 1, 2);
    upsampling.get();
    Normalise(interleaved, MusicPeak);
    return std::make_shared<const Engine::AudioClip>("music", 2, std::move(interleaved));
}
}
