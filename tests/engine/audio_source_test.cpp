// Sources and the listener in a running world, heard through the engine's mixer as the sound device
// would pull it.
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "tests/support/GameTest.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{
constexpr int Rate = AudioMixer::SampleRate;

AudioClipPtr Constant(float value, float seconds)
{
    return std::make_shared<const AudioClip>("constant", 1,
                                             std::vector<float>(static_cast<size_t>(seconds * Rate), value));
}

// Runs sources in a test world and reads the result from the one main mixer, which the tests
// share.
class AudioSources : public Testing::WorldTest
{
protected:
    // Builds a speaker whose source the caller sets up, as a template would.
    AudioSource& Speaker(const std::function<void(AudioSource&)>& setUp, const char* name = "Speaker")
    {
        AudioSource* made = nullptr;
        // The set-up runs before the object is handed back, so the clip and the play-on-enable
        // flag are in place when it is first enabled.
        _objects.push_back(Instantiate([&] {
            auto object = SceneObject::Create(name);
            made = &object->AddComponent<AudioSource>();
            setUp(*made);
            return object;
        }));
        return *made;
    }

    // One game frame, then the device pulls that frame's worth of sound; gives the level at its end.
    float Frame(float seconds = 1.0f / 60.0f)
    {
        // The world goes first, so that changes made by the test reach the mixer before the
        // frame's sound is pulled.
        world().RunFrame(seconds);
        std::vector<float> heard(2 * static_cast<size_t>(seconds * Rate));
        AudioMixer::Main().Mix(heard);
        // Second from the end is the left sample of the last frame. The time given must cover at
        // least one frame, or the buffer is empty and the index wraps round.
        return heard[heard.size() - 2];
    }

    // Keeps the objects in the order they were made, so a test can switch off or destroy its
    // speaker by index.
    std::vector<Ref<SceneObject>> _objects;
};
}

TEST_F(AudioSources, PlayOnEnableRunsTheClipOutAndDisablingStopsIt)
{
    AudioSource& source = Speaker([&](AudioSource& s) {
        s.clip = Constant(0.25f, 0.5f);
        s.playOnEnable = true;
    });
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(Frame(), 0.25f, 1e-5f);
    // With the frame above this makes 29, or 0.483 s; the two after the check bring it to 31, or
    // 0.517 s, past the end of the clip.
    for (int i = 0; i < 28; ++i)
        Frame();
    EXPECT_TRUE(source.IsPlaying()) << "29 frames are less than half a second";
    Frame();
    Frame();
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    _objects[0]->SetActive(false);
    EXPECT_FALSE(source.IsPlaying()) << "an inactive source is silent";
    _objects[0]->SetActive(true);
    EXPECT_TRUE(source.IsPlaying()) << "and plays again when it comes back, being set to";
}

TEST_F(AudioSources, FieldChangesReachWhatIsPlayingByTheEndOfTheFrame)
{
    AudioMixer& mixer = AudioMixer::Main();
    AudioSource& source = Speaker([&](AudioSource& s) {
        s.clip = Constant(0.5f, 10.0f);
        s.loop = true;
        s.playOnEnable = true;
        s.outputGroup = mixer.FindGroup("Music");
    });
    Frame();
    source.volume = 0.5f;
    // One frame is let go by before each reading, since the limiter's delay means the first may
    // still hold sound from before the change.
    Frame();
    EXPECT_NEAR(Frame(), 0.25f, 1e-4f);

    // Muted, it plays on unheard; unmuted, it is heard again without a restart.
    source.mute = true;
    Frame();
    EXPECT_EQ(Frame(), 0.0f);
    EXPECT_TRUE(source.IsPlaying());
    source.mute = false;
    Frame();
    EXPECT_NEAR(Frame(), 0.25f, 1e-4f);

    // Its group's setting turns it down with everything else in the group.
    mixer.SetFloat("MusicVolume", -80.0f);
    Frame();
    EXPECT_EQ(Frame(), 0.0f);
    mixer.SetFloat("MusicVolume", -6.0206f);
    Frame();
    // Clip, source volume and group each contribute a half: 0.5 * 0.5 * 0.5 = 0.125.
    EXPECT_NEAR(Frame(), 0.125f, 1e-4f);
}

TEST_F(AudioSources, OneShotsRingOverTheClipUntilStopped)
{
    AudioSource& source = Speaker([&](AudioSource& s) {
        s.clip = Constant(0.1f, 0.05f);
        s.volume = 0.5f;
    });
    source.Play();
    source.PlayOneShot(Constant(0.2f, 1.0f));
    source.PlayOneShot(Constant(0.2f, 1.0f), 0.5f);
    // The source's volume scales everything it plays, and a shot's own scale comes on top: the
    // second shot gives 0.2 * 0.5 = 0.1 before the source halves it.
    EXPECT_NEAR(Frame(), 0.5f * (0.1f + 0.2f + 0.1f), 1e-4f);
    // The clip lasts three frames of the 0.05 s it holds, so it is well over after these, while
    // the one-second shots are not.
    for (int i = 0; i < 5; ++i)
        Frame();
    // The clip has ended, the shots ring on, and the source still counts as playing.
    EXPECT_NEAR(Frame(), 0.5f * (0.2f + 0.1f), 1e-4f);
    EXPECT_TRUE(source.IsPlaying());

    source.Play(); // replaces the clip, leaves the shots alone
    EXPECT_NEAR(Frame(), 0.5f * (0.1f + 0.2f + 0.1f), 1e-4f);
    // Unlike playing again, stopping ends the shots together with the clip.
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    Frame();
    EXPECT_EQ(Frame(), 0.0f);
}

TEST_F(AudioSources, APausedSourceHoldsItsPlaceAndTheListenerPauseHoldsAllButTheExempt)
{
    // A quarter second is 15 frames, short enough that a pause which failed to hold the place
    // would use it up.
    AudioSource& music = Speaker([&](AudioSource& s) { s.clip = Constant(0.1f, 0.25f); });
    AudioSource& menu = Speaker([&](AudioSource& s) {
        s.clip = Constant(0.2f, 10.0f);
        s.ignoreListenerPause = true;
    });
    music.Play();
    menu.Play();
    Frame();

    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    for (int i = 0; i < 60; ++i)
        Frame();
    music.UnPause();
    EXPECT_TRUE(music.IsPlaying()) << "a second of pause used none of its quarter second";

    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::Pause());
    Frame();
    EXPECT_NEAR(Frame(), 0.2f, 1e-4f) << "only the exempt source is heard";
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_TRUE(music.IsPlaying()) << "held by the listener, it still counts as playing";
    AudioListener::SetPause(false);
    Frame();
    EXPECT_NEAR(Frame(), 0.3f, 1e-4f);
    // One frame before the pauses, two since and these 14 make 17, or 0.283 s, more than the
    // clip's 0.25 s.
    for (int i = 0; i < 14; ++i)
        Frame();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioSources, DestroyingTheObjectSilencesItsSounds)
{
    AudioSource& source = Speaker([&](AudioSource& s) { s.clip = Constant(0.3f, 5.0f); });
    source.Play();
    source.PlayOneShot(Constant(0.3f, 5.0f));
    Frame();
    // The source is not stopped first: destroying its object has to end both the clip and the
    // shot. The frames that follow leave time for any fade.
    Destroy(_objects[0]);
    Frame();
    Frame();
    EXPECT_EQ(Frame(), 0.0f);
    EXPECT_EQ(AudioMixer::Main().PlayingVoices(), 0);
}

TEST_F(AudioSources, AnInactiveSourceRefusesToPlay)
{
    AudioSource& source = Speaker([&](AudioSource& s) { s.clip = Constant(0.3f, 5.0f); });
    source.SetEnabled(false);
    source.Play();
    source.PlayOneShot(Constant(0.3f, 1.0f));
    EXPECT_FALSE(source.IsPlaying());
    // Checks the mixer as well as the source, so a refused shot cannot be left sounding without an
    // owner.
    EXPECT_EQ(AudioMixer::Main().PlayingVoices(), 0);
}

TEST_F(AudioSources, ANewRunStartsWithAFreshMixer)
{
    AudioMixer& mixer = AudioMixer::Main();
    Speaker([&](AudioSource& s) {
        s.clip = Constant(0.3f, 5.0f);
        s.loop = true;
        s.playOnEnable = true;
    });
    mixer.SetFloat("SFXVolume", -80.0f);
    AudioListener::SetPause(true);
    AudioListener::SetVolume(0.3f);
    EXPECT_EQ(mixer.PlayingVoices(), 1);

    // The source is still looping here, so only the new run can end its voice. The references to
    // the old objects are dropped afterwards.
    World::Begin();
    _objects.clear();
    EXPECT_EQ(&AudioMixer::Main(), &mixer) << "one mixer, for the device to keep pulling";
    EXPECT_EQ(mixer.PlayingVoices(), 0);
    EXPECT_FALSE(AudioListener::Pause());
    EXPECT_EQ(AudioListener::Volume(), 1.0f);
    // No volume set in this test is -1, so reading 0 shows that the parameter was found and had
    // been put back.
    float level = -1.0f;
    EXPECT_TRUE(mixer.GetFloat("SFXVolume", level));
    EXPECT_EQ(level, 0.0f);
}
