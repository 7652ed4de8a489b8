/*
 * Exercises the mixer, the decibel conversions and the limiter without a sound device, by playing
 * clips whose samples are known and measuring the interleaved stereo frames that come out.
 * Constant clips make levels readable as plain sums, while sines reveal pitch, seams and clicks. A
 * voice moves on only when frames are mixed, so the renders are the clock, and the order of
 * playing, setting and rendering decides what each check sees. Mixers are local to their tests and
 * carry their state from one render to the next. Readings at a given time must allow for the
 * limiter's delay.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Engine;

namespace
{
constexpr int Rate = AudioMixer::SampleRate;
// The limiter holds every frame back by this many before it leaves the mixer.
constexpr int Latency = SoftLimiter::LookaheadFrames - 1;

AudioClipPtr Constant(float value, float seconds, int channels = 1, float right = 0.0f)
{
    const int frames = static_cast<int>(seconds * Rate);
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i)
    {
        samples.push_back(value);
        if (channels == 2)
            samples.push_back(right);
    }
    return std::make_shared<const AudioClip>("constant", channels, std::move(samples));
}

// Takes its length in frames rather than seconds, so a caller can fit whole cycles exactly. The
// wave starts at phase zero, which makes the first sample 0.
AudioClipPtr Sine(float hertz, int frames, float level = 0.5f)
{
    std::vector<float> samples(frames);
    for (int i = 0; i < frames; ++i)
        samples[i] = level * std::sin(2.0f * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / Rate);
    return std::make_shared<const AudioClip>("sine", 1, std::move(samples));
}

// Each call continues where the last one stopped, so successive renders add up to the time played.
// The frame count is cut to a whole number before doubling, which keeps left and right in pairs.
std::vector<float> Render(AudioMixer& mixer, float seconds)
{
    std::vector<float> out(2 * static_cast<size_t>(seconds * Rate));
    mixer.Mix(out);
    return out;
}

// The left sample of a frame a given time into a render, past the limiter's latency.
float LeftAt(const std::vector<float>& out, float seconds)
{
    // The render must be longer than the given time plus the latency, or the index runs past its
    // end.
    return out[2 * (static_cast<size_t>(seconds * Rate) + Latency)];
}

// Scans both sides. The start is a sample index, not a frame, so callers double their frame
// counts; a start past the end gives 0.
float Peak(const std::vector<float>& out, size_t from = 0)
{
    float peak = 0.0f;
    for (size_t i = from; i < out.size(); ++i)
        peak = std::max(peak, std::fabs(out[i]));
    return peak;
}

// Looks at left samples only. Pairing a strict test with a loose one counts a rise through an
// exact zero once: -0.1, 0, 0.1 is one crossing. The silence ahead of the first frame adds none,
// as it is never below zero.
int UpwardCrossings(const std::vector<float>& out)
{
    int crossings = 0;
    for (size_t i = 2; i < out.size(); i += 2)
        crossings += out[i - 2] < 0.0f && out[i] >= 0.0f;
    return crossings;
}
}

TEST(AudioDecibels, ConvertsBothWaysAndTreatsMinus80AsSilence)
{
    struct Case
    {
        float decibels, linear;
    };
    const Case cases[] = {
        {0.0f, 1.0f},   {-6.0206f, 0.5f}, {-20.0f, 0.1f},  {-40.0f, 0.01f}, {-79.9f, 1.0116e-4f},
        {-80.0f, 0.0f}, {-120.0f, 0.0f},  {6.0206f, 2.0f}, {20.0f, 10.0f},  {60.0f, 10.0f}, // capped at +20 dB
        {NAN, 0.0f},
    };
    // The tolerance is relative, plus a tiny absolute part so that rows expecting 0 have some
    // room. At -79.9 dB it comes to about 2e-7, far below the expected 1.0116e-4, so a faint level
    // cannot pass for silence or the reverse.
    for (const Case& c : cases)
        EXPECT_NEAR(DecibelsToLinear(c.decibels), c.linear, c.linear * 1e-3f + 1e-7f) << c.decibels << " dB";
    // The loop would let a residue of 1e-7 through, while silence has to be exactly zero.
    EXPECT_EQ(DecibelsToLinear(-80.0f), 0.0f);

    EXPECT_FLOAT_EQ(LinearToDecibels(1.0f), 0.0f);
    EXPECT_NEAR(LinearToDecibels(0.5f), -6.0206f, 1e-3f);
    EXPECT_EQ(LinearToDecibels(0.0f), SilentDecibels);
    // 1e-6 would be -120 dB, which is below the floor, and a negative level has no logarithm; both
    // give the floor value.
    EXPECT_EQ(LinearToDecibels(1e-6f), SilentDecibels);
    EXPECT_EQ(LinearToDecibels(-1.0f), SilentDecibels);
}

TEST(AudioMixer, SumsVoicesAndKeepsStereoSidesApart)
{
    AudioMixer mixer;
    mixer.Play(Constant(0.2f, 1.0f));
    mixer.Play(Constant(0.3f, 1.0f));
    mixer.Play(Constant(0.1f, 1.0f, 2, -0.25f));
    const auto out = Render(mixer, 0.5f);
    // A mono clip goes to both sides unchanged; a stereo clip keeps its sides.
    EXPECT_NEAR(out[2 * 12000], 0.6f, 1e-5f);
    // Right side: 0.2 + 0.3 - 0.25 = 0.25. Swapped or blended stereo sides would miss this or the
    // left sum of 0.6.
    EXPECT_NEAR(out[2 * 12000 + 1], 0.25f, 1e-5f);
    EXPECT_EQ(out[0], 0.0f) << "the limiter's look-ahead delays the first frames";
}

TEST(AudioMixer, GroupsAreTurnedByExposedParametersInDecibels)
{
    AudioMixer mixer;
    AudioMixerGroup* music = mixer.FindGroup("Music");
    AudioMixerGroup* sfx = mixer.FindGroup("SFX");
    ASSERT_TRUE(music && sfx);
    EXPECT_EQ(music->Parent(), &mixer.Master());
    AudioMixerGroup& voices = mixer.Group("Voices", sfx);
    // Asking again without naming a parent returns the existing group and leaves it under SFX.
    EXPECT_EQ(&mixer.Group("Voices"), &voices) << "a name makes one group only";
    EXPECT_EQ(voices.Parent(), sfx);
    mixer.ExposeParameter("VoicesVolume", voices);

    mixer.Play(Constant(0.4f, 2.0f), {.group = music});
    const AudioVoice effect = mixer.Play(Constant(0.4f, 2.0f), {.group = sfx});
    mixer.Play(Constant(0.4f, 2.0f), {.group = &voices});

    // -6.0206 dB is a factor of one half, which keeps the expected levels easy to add up.
    EXPECT_TRUE(mixer.SetFloat("SFXVolume", -6.0206f));
    EXPECT_TRUE(mixer.SetFloat("VoicesVolume", -6.0206f));
    float level = 1.0f;
    EXPECT_TRUE(mixer.GetFloat("SFXVolume", level));
    EXPECT_FLOAT_EQ(level, -6.0206f);
    // Music at full, the effect halved, the voice halved twice over (its own level and its parent's).
    EXPECT_NEAR(LeftAt(Render(mixer, 0.1f), 0.05f), 0.4f + 0.2f + 0.1f, 1e-4f);

    EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("NoSuchVolume", level));
    EXPECT_FALSE(mixer.ClearFloat("NoSuchVolume"));

    // At -80 dB a group is silent, not faint; cleared, it is back at 0 dB.
    mixer.SetFloat("MusicVolume", -80.0f);
    mixer.Stop(effect);
    mixer.ClearFloat("VoicesVolume");
    EXPECT_TRUE(mixer.GetFloat("VoicesVolume", level));
    EXPECT_EQ(level, 0.0f);
    // Only the voice in the nested group is left: its own level is back at full but its parent
    // still halves it, so 0.4 becomes 0.2.
    EXPECT_NEAR(LeftAt(Render(mixer, 0.1f), 0.05f), 0.2f, 1e-4f);
}

TEST(AudioMixer, ListenerVolumeAndPauseSpareTheVoicesThatIgnoreThem)
{
    AudioMixer mixer;
    const AudioVoice plain = mixer.Play(Constant(0.4f, 1.0f));
    const AudioVoice menu =
        mixer.Play(Constant(0.2f, 0.5f), {.ignoreListenerPause = true, .ignoreListenerVolume = true});
    mixer.SetListenerVolume(0.5f);
    // The plain voice is halved from 0.4 to 0.2; the other keeps its full 0.2. Had the listener
    // volume touched both, the sum would be 0.3.
    EXPECT_NEAR(LeftAt(Render(mixer, 0.1f), 0.05f), 0.2f + 0.2f, 1e-4f);

    mixer.SetListenerPaused(true);
    // The exempt voice has 0.4 s left after the first render, so it still sounds at 0.3 s and is
    // over before the 0.6 s are.
    const auto paused = Render(mixer, 0.6f);
    EXPECT_NEAR(LeftAt(paused, 0.3f), 0.2f, 1e-4f);
    // Held by the listener, not by itself: still counts as playing, as a paused game's music does.
    EXPECT_TRUE(mixer.IsPlaying(plain));
    EXPECT_FALSE(mixer.IsPaused(plain));
    EXPECT_FALSE(mixer.IsPlaying(menu)) << "the voice that ignores the pause has run out meanwhile";

    mixer.SetListenerPaused(false);
    Render(mixer, 0.85f);
    EXPECT_TRUE(mixer.IsPlaying(plain)) << "it had only 0.1 s played before the pause";
    // 0.1 s and 0.85 s leave at most 0.05 s of the one-second clip, so this render has to use it
    // up.
    Render(mixer, 0.1f);
    EXPECT_FALSE(mixer.IsPlaying(plain));
}

TEST(AudioMixer, PitchResamplesTheClip)
{
    struct Case
    {
        float pitch, seconds;
    };
    // The clip lasts one second at pitch 1, so each duration is 1 / pitch. Rendering stops 0.01 s
    // short of it and then goes 0.01 s beyond, which pins the end of the voice from both sides.
    for (const Case c : {Case{2.0f, 0.5f}, Case{0.5f, 2.0f}, Case{1.5f, 2.0f / 3.0f}})
    {
        AudioMixer mixer;
        const AudioVoice voice = mixer.Play(Sine(1000.0f, Rate), {.pitch = c.pitch});
        const auto out = Render(mixer, c.seconds - 0.01f);
        EXPECT_TRUE(mixer.IsPlaying(voice)) << c.pitch;
        // Crossings divided by time give the heard frequency: 2000 Hz at pitch 2, with 6 Hz
        // allowed because a cycle cut off at either edge shifts the count.
        EXPECT_NEAR(UpwardCrossings(out) / (c.seconds - 0.01f), 1000.0f * c.pitch, 3.0f * c.pitch) << c.pitch;
        EXPECT_NEAR(Peak(out), 0.5f, 0.01f) << "interpolation neither dulls nor overshoots at pitch " << c.pitch;
        Render(mixer, 0.02f);
        EXPECT_FALSE(mixer.IsPlaying(voice)) << c.pitch;
    }
}

TEST(AudioMixer, ALoopRunsOnWithoutASeamAtAnyPitch)
{
    // 100 whole cycles in the clip, so a seamless loop is one unbroken sine.
    for (const float pitch : {1.0f, 1.37f})
    {
        AudioMixer mixer;
        const AudioVoice voice = mixer.Play(Sine(480.0f, Rate / 4.8f), {.pitch = pitch, .loop = true});
        const auto out = Render(mixer, 1.0f);
        EXPECT_TRUE(mixer.IsPlaying(voice));
        // The steepest step a 0.5 sine can take between two frames, with a hair for rounding.
        const float steepest = 0.5f * 2.0f * std::numbers::pi_v<float> * 480.0f * pitch / Rate * 1.01f;
        float largest = 0.0f;
        // Starts one frame after the latency, so the first comparison is between two frames of the
        // clip and not with the silence before it.
        for (size_t i = 2 * (Latency + 1); i < out.size(); i += 2)
            largest = std::max(largest, std::fabs(out[i] - out[i - 2]));
        EXPECT_LE(largest, steepest) << "pitch " << pitch;
        EXPECT_NEAR(UpwardCrossings(out), 480.0f * pitch, 2.0f) << "pitch " << pitch;
    }
}

TEST(AudioMixer, AVoiceMovesOnlyAsFramesAreMixedHoweverTheyAreCut)
{
    // The same clip through the same mixer, pulled in slices of many sizes, gives the same frames.
    const AudioClipPtr clip = Sine(700.0f, Rate / 2);
    std::vector<float> whole;
    for (const size_t slice : {size_t{19200}, size_t{1}, size_t{37}, size_t{256}, size_t{800}})
    {
        // A fresh mixer for each slice size, so nothing left from the previous run can alter the
        // frames.
        AudioMixer mixer;
        mixer.Play(clip, {.volume = 0.8f, .pitch = 1.25f});
        std::vector<float> out;
        std::vector<float> buffer(2 * slice);
        while (out.size() < 2 * 19200)
        {
            mixer.Mix(buffer);
            out.insert(out.end(), buffer.begin(), buffer.end());
        }
        // 37 does not divide 19200, so that run ends three frames over and is trimmed before
        // comparing. The first run, one single slice, becomes the reference, and the others must
        // equal it exactly.
        out.resize(2 * 19200);
        if (whole.empty())
            whole = out;
        else
            EXPECT_EQ(out, whole) << "slices of " << slice;
    }
}

TEST(AudioMixer, APausedVoiceHoldsItsPlaceAndAStoppedOneFadesOut)
{
    AudioMixer mixer;
    const AudioVoice voice = mixer.Play(Constant(0.5f, 0.5f));
    Render(mixer, 0.1f);
    mixer.SetPaused(voice, true);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_TRUE(mixer.IsPaused(voice));
    const auto paused = Render(mixer, 1.0f);
    // It fades out over one block rather than stopping mid-wave, then is silent.
    EXPECT_EQ(Peak(paused, 2 * (AudioMixer::BlockFrames + Latency)), 0.0f);
    EXPECT_TRUE(mixer.IsPaused(voice)) << "a second of pause did not use the clip up";

    mixer.SetPaused(voice, false);
    Render(mixer, 0.38f);
    EXPECT_TRUE(mixer.IsPlaying(voice)) << "0.1 s, at most one block, and 0.38 s of the 0.5 s are used";
    // The renders now come to the clip's full 0.5 s, not counting what the fade into the pause
    // used.
    Render(mixer, 0.02f);
    EXPECT_FALSE(mixer.IsPlaying(voice));

    const AudioVoice stopped = mixer.Play(Constant(0.5f, 1.0f));
    Render(mixer, 0.1f);
    mixer.Stop(stopped);
    // The voice stops counting as playing at once, although its fade is still to be mixed.
    EXPECT_FALSE(mixer.IsPlaying(stopped));
    const auto fading = Render(mixer, 0.1f);
    float step = 0.0f;
    // Finds the largest jump between neighbouring left samples. Cutting a level of 0.5 dead would
    // give 0.5, fifty times the limit below.
    for (size_t i = 2; i < fading.size(); i += 2)
        step = std::max(step, std::fabs(fading[i] - fading[i - 2]));
    EXPECT_LT(step, 0.01f) << "a stop clicks";
    EXPECT_EQ(Peak(fading, 2 * (AudioMixer::BlockFrames + Latency)), 0.0f);
}

TEST(AudioMixer, AStaleTicketTouchesNothing)
{
    AudioMixer mixer;
    const AudioVoice first = mixer.Play(Constant(0.1f, 0.01f));
    Render(mixer, 0.05f);
    EXPECT_FALSE(mixer.IsPlaying(first));
    const AudioVoice second = mixer.Play(Constant(0.1f, 1.0f));
    EXPECT_EQ(second.slot, first.slot) << "the slot is free again";
    // Both tickets name the same slot, so the slot number alone cannot tell them apart; the old
    // ticket has to be recognised as expired.
    mixer.Stop(first);
    mixer.SetPaused(first, true);
    EXPECT_TRUE(mixer.IsPlaying(second));

    // A missing clip and one without samples are refused with an invalid ticket, not an exception.
    EXPECT_FALSE(mixer.Play(nullptr).IsValid());
    EXPECT_FALSE(mixer.Play(std::make_shared<const AudioClip>("empty", 1, std::vector<float>{})).IsValid());
    // Shape is checked on construction: three channels are rejected even though nine samples
    // divide evenly, and three samples do not fill whole stereo frames.
    EXPECT_THROW(AudioClip("bad", 3, std::vector<float>(9)), std::invalid_argument);
    EXPECT_THROW(AudioClip("bad", 2, std::vector<float>(3)), std::invalid_argument);
}

TEST(AudioMixer, AFullMixerRefusesMoreVoicesUntilOneEnds)
{
    AudioMixer mixer;
    const AudioClipPtr clip = Constant(0.001f, 1.0f);
    std::vector<AudioVoice> voices;
    // Nothing is rendered in this test, so no voice can run out and free its slot by itself.
    for (int i = 0; i < AudioMixer::MaxVoices; ++i)
        voices.push_back(mixer.Play(clip));
    EXPECT_FALSE(mixer.Play(clip).IsValid());
    EXPECT_EQ(mixer.PlayingVoices(), AudioMixer::MaxVoices);
    mixer.Stop(voices[5]); // never mixed, so free at once
    EXPECT_TRUE(mixer.Play(clip).IsValid());
}

TEST(AudioMixer, ResetGivesANewRunAFreshMixer)
{
    AudioMixer mixer;
    AudioMixerGroup& extra = mixer.Group("Extra");
    mixer.ExposeParameter("ExtraVolume", extra);
    mixer.SetFloat("SFXVolume", -80.0f);
    mixer.SetFloat("ExtraVolume", -12.0f);
    mixer.SetListenerPaused(true);
    mixer.SetListenerVolume(0.2f);
    const AudioVoice voice = mixer.Play(Constant(0.3f, 1.0f), {.loop = true});

    mixer.Reset();
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.PlayingVoices(), 0);
    EXPECT_FALSE(mixer.ListenerPaused());
    EXPECT_EQ(mixer.ListenerVolume(), 1.0f);
    // Starts away from the expected 0, so the check shows that the call really wrote the value.
    float level = 1.0f;
    EXPECT_TRUE(mixer.GetFloat("ExtraVolume", level)) << "groups and their parameters outlive a reset";
    EXPECT_EQ(level, 0.0f);
    EXPECT_EQ(mixer.FindGroup("Extra"), &extra);
    mixer.Play(Constant(0.3f, 1.0f), {.group = mixer.FindGroup("SFX")});
    // A leftover from before the reset would show here: a pause or the -80 dB would give 0, and
    // the listener volume 0.06.
    EXPECT_NEAR(LeftAt(Render(mixer, 0.1f), 0.05f), 0.3f, 1e-5f);
}

TEST(AudioMixer, TheLimiterKeepsLoudMixesInsideFullScaleAndQuietOnesUntouched)
{
    AudioMixer mixer;
    for (int i = 0; i < 6; ++i)
        mixer.Play(Sine(110.0f * static_cast<float>(i + 1), Rate, 0.9f));
    // With the six sines this could add up to 6.3 if the peaks met, and it ends after 0.3 s, so
    // the limiter works under a changing load.
    mixer.Play(Constant(0.9f, 0.3f));
    const auto loud = Render(mixer, 1.0f);
    EXPECT_LE(Peak(loud), 0.95f);
    EXPECT_GT(Peak(loud), 0.85f) << "the limiter turns down, it does not squash";

    AudioMixer quiet;
    quiet.Play(Sine(440.0f, Rate, 0.5f));
    const auto clean = Render(quiet, 0.5f);
    const auto reference = Sine(440.0f, Rate, 0.5f);
    // Exact equality demands a gain of exactly 1 for a quiet mix. The bound keeps the delayed
    // index inside the half second rendered.
    for (size_t i = 0; i + Latency < 24000; i += 97)
        ASSERT_EQ(clean[2 * (i + Latency)], reference->Data()[i]) << i;

    // Broken samples do not reach the speaker.
    AudioMixer broken;
    broken.Play(std::make_shared<const AudioClip>("broken", 1, std::vector<float>(4800, NAN)));
    broken.Play(std::make_shared<const AudioClip>("huge", 1, std::vector<float>(4800, 1e30f)));
    // Checked sample by sample because the peak helper skips NaN: a comparison with it is false,
    // so the old maximum stays.
    for (float sample : Render(broken, 0.2f))
        ASSERT_TRUE(std::isfinite(sample) && std::fabs(sample) <= 1.0f);
}

TEST(SoftLimiter, HoldsRandomBurstsUnderTheCeilingWithoutSteps)
{
    SoftLimiter limiter(0.9f);
    uint32_t state = 12345;
    auto random = [&] {
        // Unsigned arithmetic wraps by definition, and the fixed seed repeats the same samples on
        // every run. The 24 bits kept below fit a float exactly, so the result is at least 0 and
        // less than 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    };
    std::vector<float> samples(2 * 48000);
    for (size_t i = 0; i < samples.size(); i += 2)
    {
        // The index counts samples, so each stretch is 1000 stereo frames, and one stretch in
        // three is loud.
        const float burst = (i / 2000) % 3 == 0 ? 4.0f : 0.5f; // bursts of eight times the ceiling
        samples[i] = samples[i + 1] = burst * (2.0f * random() - 1.0f);
    }
    limiter.Process(samples);
    EXPECT_LE(Peak(samples), 0.9f + 1e-5f);
    // The last loud stretch is number 45 of 0 to 47, so the gain is still recovering after two
    // quiet ones.
    EXPECT_LT(limiter.Gain(), 1.0f);
}
