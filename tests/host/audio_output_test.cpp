/*
 * Checks that mixed sound moves forward at the right pace whether a caller or a device drives it.
 * A constant tone is played on a mixer, and the voice ending shows how much of it has been
 * consumed. The null output moves only by the seconds handed to it, so frame counts can be
 * compared exactly. The SDL output is run once with a device that pulls by itself and once with
 * none, where the update calls must carry the voice to its end.
 */
#include "host/audio/NullAudioOutput.h"
#include "host/audio/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

using namespace Engine;
using namespace Host;

namespace
{
AudioClipPtr Tone(float seconds)
{
    // A constant level makes every sample comparable: 0.25 s gives 12000 samples at 48000 a
    // second.
    std::vector<float> samples(static_cast<size_t>(seconds * AudioMixer::SampleRate), 0.25f);
    return std::make_shared<const AudioClip>("tone", 1, std::move(samples));
}

// SDL reads its driver choice from the environment when the audio subsystem starts.
struct AudioDriver
{
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};
}

TEST(NullAudioOutput, AdvancesVoicesByVirtualTimeInAnySteps)
{
    AudioMixer mixer;
    NullAudioOutput output(mixer);
    const AudioVoice voice = mixer.Play(Tone(0.25f));
    std::vector<float> heard;
    // 1/144 s is 333 1/3 frames: the thirds must add up, not be lost.
    for (int frame = 0; frame < 34; ++frame)
        output.Advance(1.0 / 144.0, &heard);
    // 34/144 s is 11333 1/3 frames, and the two further steps make 36/144 s, exactly the clip's
    // 12000.
    EXPECT_EQ(output.FramesMixed(), 11333);
    EXPECT_TRUE(mixer.IsPlaying(voice)) << "34/144 s is not yet a quarter second";
    // Left and right alternate in the buffer, so index 2 * 6000 is the left sample of frame 6000,
    // halfway through the clip.
    EXPECT_NEAR(heard[2 * 6000], 0.25f, 1e-6f) << "what was mixed is what the test hears";
    output.Advance(2.0 / 144.0);
    EXPECT_EQ(output.FramesMixed(), 12000);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    output.Advance(1.0); // a long hitch is mixed in slices
    output.Advance(-1.0);
    // The full second adds 48000 frames and the negative step adds none.
    EXPECT_EQ(output.FramesMixed(), 12000 + 48000);
}

TEST(SdlAudioOutput, ADevicePullsTheMixerOnItsOwnThread)
{
    // Declared first so that it is destroyed last, after the output.
    AudioDriver driver("dummy"); // SDL's silent driver, which keeps real time like a sound card
    AudioMixer mixer;
    SdlAudioOutput output(mixer);
    ASSERT_TRUE(output.Open()) << output.Problem();
    EXPECT_TRUE(output.IsOpen());
    EXPECT_TRUE(output.Problem().empty());

    const AudioVoice voice = mixer.Play(Tone(0.05f));
    output.Update(10.0); // the device keeps its own time; this must not skip ahead
    EXPECT_TRUE(mixer.IsPlaying(voice));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (mixer.IsPlaying(voice) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(mixer.IsPlaying(voice)) << "the device never pulled the clip through";
    output.Close();
    EXPECT_FALSE(output.IsOpen());
}

TEST(SdlAudioOutput, WithoutADeviceTheGamePlaysSilentlyAndSoundsStillEnd)
{
    AudioDriver driver("no-such-driver");
    AudioMixer mixer;
    SdlAudioOutput output(mixer);
    EXPECT_FALSE(output.Open());
    EXPECT_FALSE(output.IsOpen());
    EXPECT_EQ(output.Problem().rfind("No sound device", 0), 0u) << output.Problem();
    EXPECT_EQ(output.Problem().find('\n'), std::string::npos) << "one line for the log";

    const AudioVoice voice = mixer.Play(Tone(0.25f));
    output.Update(0.2);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    // The two steps add up to 0.3 s, past the clip's 0.25 s.
    output.Update(0.1);
    EXPECT_FALSE(mixer.IsPlaying(voice)) << "a clip that is never heard must still end and free its voice";
}
