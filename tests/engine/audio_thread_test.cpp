#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

using namespace Engine;

// The game thread plays, changes, pauses and stops voices while an audio thread keeps pulling, as the
// sound device does. Nothing may tear: every frame stays finite and inside full scale, and once the
// game stops everything the mixer is empty.
TEST(AudioMixerThreads, GameAndAudioThreadsShareTheMixer)
{
    AudioMixer mixer;
    std::vector<float> samples(2400);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.8f * std::sin(static_cast<float>(i) * 0.05f);
    const AudioClipPtr clip = std::make_shared<const AudioClip>("tone", 1, samples);

    std::atomic<bool> done = false;
    std::atomic<long> framesPulled = 0;
    std::atomic<bool> clean = true;
    std::thread device([&] {
        std::vector<float> buffer(2 * 512);
        while (!done)
        {
            mixer.Mix(buffer);
            for (float sample : buffer)
                if (!std::isfinite(sample) || std::fabs(sample) > 1.0f)
                    clean = false;
            framesPulled += 512;
            // A real device comes back every few milliseconds; a little rest keeps the contest fair.
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });

    std::vector<AudioVoice> voices;
    AudioMixerGroup& sfx = *mixer.FindGroup("SFX");
    // Enough steps, and enough device pulls among them, that the two really overlap.
    for (int step = 0; step < 5000 || framesPulled < 100 * 512; ++step)
    {
        switch (step % 7)
        {
        case 0:
        case 3:
            voices.push_back(mixer.Play(
                clip, {.pitch = 0.5f + static_cast<float>(step % 5) * 0.4f, .loop = step % 2 == 0, .group = &sfx}));
            break;
        case 1:
            mixer.SetFloat("SFXVolume", -static_cast<float>(step % 40));
            break;
        case 2:
            if (!voices.empty())
                mixer.SetPaused(voices[step % voices.size()], step % 3 == 0);
            break;
        case 4:
            if (!voices.empty())
                mixer.Configure(voices[step % voices.size()], {.volume = 0.5f, .pitch = 1.5f, .mute = step % 4 == 0});
            break;
        case 5:
            mixer.SetListenerPaused(step % 9 == 0);
            break;
        case 6:
            if (!voices.empty())
            {
                mixer.Stop(voices.front());
                voices.erase(voices.begin());
            }
            break;
        }
        if (step % 100 == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    for (const AudioVoice voice : voices)
        mixer.Stop(voice);
    // Let the device finish the fades of the voices just stopped.
    const long pulled = framesPulled;
    while (framesPulled < pulled + 2048)
        std::this_thread::yield();
    done = true;
    device.join();

    EXPECT_TRUE(clean);
    EXPECT_GT(framesPulled, 0);
    EXPECT_EQ(mixer.PlayingVoices(), 0);
}
