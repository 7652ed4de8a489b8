#include "content/audio/GameSounds.h"
#include "content/audio/MusicLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>

using namespace Korvane::Content;
using Engine::AudioClip;

namespace
{
const GameSounds& Sounds()
{
    static const GameSounds sounds = MakeGameSounds();
    return sounds;
}

float Peak(const AudioClip& clip)
{
    float peak = 0.0f;
    for (float sample : clip.Data())
        peak = std::max(peak, std::fabs(sample));
    return peak;
}

float Rms(std::span<const float> samples)
{
    double sum = 0.0;
    for (float sample : samples)
        sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}
}

TEST(GameSounds, EachEffectIsAudibleShortAndClean)
{
    struct Case
    {
        const char* name;
        Engine::AudioClipPtr clip;
        float shortest, longest;
    };
    const GameSounds& sounds = Sounds();
    const Case cases[] = {
        {"launch", sounds.launch, 0.8f, 2.5f},        {"hit", sounds.hit, 1.0f, 3.0f},
        {"coin burst", sounds.coinBurst, 0.4f, 1.5f}, {"coin landing", sounds.coinLanding, 0.1f, 0.6f},
        {"upgrade", sounds.upgrade, 0.5f, 2.0f},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(c.clip) << c.name;
        const AudioClip& clip = *c.clip;
        EXPECT_EQ(clip.Name(), c.name);
        EXPECT_EQ(clip.Frequency(), 48000) << c.name;
        EXPECT_GE(clip.Length(), c.shortest) << c.name;
        EXPECT_LE(clip.Length(), c.longest) << c.name;
        EXPECT_TRUE(std::all_of(clip.Data().begin(), clip.Data().end(), [](float s) { return std::isfinite(s); }))
            << c.name;
        // Loud enough to hear over the music, with headroom left for the mix.
        EXPECT_GE(Peak(clip), 0.4f) << c.name;
        EXPECT_LE(Peak(clip), 0.8f) << c.name;
        // It starts and ends at rest, so neither edge clicks.
        EXPECT_LT(std::fabs(clip.Data().front()), 0.01f) << c.name;
        EXPECT_LT(std::fabs(clip.Data().back()), 0.001f) << c.name;
        // Its energy is up front: the last tenth is far quieter than the loudest tenth.
        const auto data = clip.Data();
        const size_t tenth = data.size() / 10;
        float loudest = 0.0f;
        for (size_t i = 0; i + tenth <= data.size(); i += tenth)
            loudest = std::max(loudest, Rms(data.subspan(i, tenth)));
        EXPECT_LT(Rms(data.last(tenth)), 0.25f * loudest) << c.name << " fades out";
    }
}

TEST(GameSounds, TheMusicLoopsWithoutASeam)
{
    const AudioClip& music = *Sounds().music;
    EXPECT_EQ(music.Name(), "music");
    EXPECT_EQ(music.Channels(), 2);
    EXPECT_NEAR(music.Length(), MusicLoopSeconds, 1e-3f);
    EXPECT_GE(music.Length(), 30.0f);
    EXPECT_LE(Peak(music), 0.5f) << "the music sits under the effects";
    EXPECT_GE(Peak(music), 0.3f);

    const auto data = music.Data();
    const size_t frames = data.size() / 2;
    for (int side = 0; side < 2; ++side)
    {
        // Steps between neighbouring frames across the whole loop, against the step from the last
        // frame back to the first.
        std::vector<float> steps;
        for (size_t i = 1; i < frames; ++i)
            steps.push_back(std::fabs(data[2 * i + side] - data[2 * (i - 1) + side]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        const float usual = steps[steps.size() * 99 / 100];
        const float seam = std::fabs(data[side] - data[2 * (frames - 1) + side]);
        EXPECT_LE(seam, usual) << "side " << side;

        // No jump in loudness either: the tenth of a second either side of the seam.
        const size_t window = 4800;
        std::vector<float> before, after;
        for (size_t i = frames - window; i < frames; ++i)
            before.push_back(data[2 * i + side]);
        for (size_t i = 0; i < window; ++i)
            after.push_back(data[2 * i + side]);
        const float ratio = Rms(after) / Rms(before);
        EXPECT_GT(ratio, 0.5f) << "side " << side;
        EXPECT_LT(ratio, 2.0f) << "side " << side;
    }
}

TEST(GameSounds, NoEffectClipsOverTheMusicEvenBeforeTheLimiter)
{
    const GameSounds& sounds = Sounds();
    const auto music = sounds.music->Data();
    const size_t musicFrames = music.size() / 2;
    for (const auto& effect : {sounds.launch, sounds.hit, sounds.coinBurst, sounds.coinLanding, sounds.upgrade})
    {
        const auto samples = effect->Data();
        float peak = 0.0f;
        // The effect laid over the music at a spread of moments across the loop.
        for (size_t start = 0; start < musicFrames; start += musicFrames / 23)
            for (size_t i = 0; i < samples.size(); ++i)
            {
                const size_t at = (start + i) % musicFrames;
                peak =
                    std::max({peak, std::fabs(samples[i] + music[2 * at]), std::fabs(samples[i] + music[2 * at + 1])});
            }
        EXPECT_LE(peak, 1.0f) << effect->Name();
    }
}

TEST(GameSounds, AreMadeQuicklyAtStartUp)
{
#ifndef NDEBUG
    GTEST_SKIP() << "timed in the optimised build only";
#endif
    // Processor time, not the wall clock, so that a busy test machine does not fail it; the music and
    // the effects are made side by side, and the loading screen allows 300 ms for each.
    const std::clock_t start = std::clock();
    const GameSounds sounds = MakeGameSounds();
    const double took = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    ASSERT_TRUE(sounds.music);
    EXPECT_LT(took, 600.0);
}
