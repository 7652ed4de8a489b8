// The sound service heard through the engine's mixer: settings as decibels, effect channels taken
// in order, fades on unscaled time, and the saved record, on its own and through the save service.
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundWrapper.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/storage/Resources.h"
#include "framework/core/InspectorAttributes.h"
#include "framework/core/TypeDescriptor.h"
#include "framework/save/SaveManager.h"
#include "tests/framework/FakePlatform.h"

#include <nlohmann/json.hpp>

using namespace Engine;
using Marrowkit::SoundManager;

namespace
{
constexpr int Rate = AudioMixer::SampleRate;

// Builds a one-channel clip whose samples all have the same value. The mixed level is then just
// that value times the gains in its path, wherever in the clip playback stands and whatever its
// pitch.
AudioClipPtr Constant(float value, float seconds, const char* name = "constant")
{
    return std::make_shared<const AudioClip>(name, 1, std::vector<float>(static_cast<size_t>(seconds * Rate), value));
}

class Sound : public Testing::FrameworkTest
{
protected:
    // Makes the service inside an Instantiate callback so that the channel count is set while the
    // object is still being built. With the default of 10 the object ends up with eleven audio
    // sources, the music one first.
    SoundManager& Service(int channels = 10)
    {
        SoundManager* made = nullptr;
        Instantiate([&] {
            auto object = SceneObject::Create("SoundManager");
            made = &object->AddComponent<SoundManager>();
            made->_sfxAudioSourceCount = channels;
            return object;
        });
        return *made;
    }

    // One frame, then the sound device pulls that frame's worth; the level at its end.
    float Heard()
    {
        // The frame runs before the mix, so volume changes made by the frame's updates are already
        // in the block that is pulled.
        world().RunFrame(1.0f / 60.0f);
        // Two interleaved output channels, each with a sixtieth of a second of samples, to match
        // the frame length above.
        std::vector<float> block(2 * static_cast<size_t>(Rate / 60));
        AudioMixer::Main().Mix(block);
        // The last pair starts at size - 2, so this is the first channel of the final sample.
        // Taking the end of the block leaves room for a change to settle within it.
        return block[block.size() - 2];
    }

    static float Decibels(const char* parameter)
    {
        // Starts at a value outside the range the tests expect, so a read that fails cannot pass
        // for a real level.
        float value = 99;
        EXPECT_TRUE(AudioMixer::Main().GetFloat(parameter, value)) << parameter;
        return value;
    }
};
}

TEST_F(Sound, SettingsBecomeDecibelsOnTheMixer)
{
    auto& sound = Service();
    struct Case
    {
        bool status;
        float volume;
        float decibels;
    };
    // The level is 20 * log10(volume), kept between -80 and 0. So 0.5 gives -6.0206 and 0.1 gives
    // -20, while 0.00001 would be -100 and stops at -80, and 2 would be about +6 and stops at 0. A
    // status of off gives -80 whatever the volume.
    const Case cases[] = {
        {true, 1, 0},    {true, 0.5f, -6.0206f}, {true, 0.1f, -20}, {true, 0, -80},
        {false, 1, -80}, {false, 0.5f, -80},     {true, 2, 0},      {true, 0.00001f, -80},
    };
    for (const Case& c : cases)
    {
        sound.SetMusicStatus(c.status);
        sound.SetMusicVolume(c.volume);
        sound.SetSFXStatus(c.status);
        sound.SetSFXVolume(c.volume);
        EXPECT_NEAR(Decibels("MusicVolume"), c.decibels, 1e-3f) << c.status << " " << c.volume;
        EXPECT_NEAR(Decibels("SFXVolume"), c.decibels, 1e-3f) << c.status << " " << c.volume;
        // For the case with volume 2 the mixer is held at 0 dB, yet the record still answers 2:
        // the limit applies to the mixer level, not to the stored setting.
        EXPECT_EQ(sound.MusicVolume(), c.volume) << "the record keeps what it was given";
    }
    // 20 * log10(0.25) is -12.0412. Switching off must not overwrite the stored 0.25, or switching
    // on again could not bring this level back.
    sound.SetMusicVolume(0.25f);
    sound.SetMusicStatus(false);
    sound.SetMusicStatus(true);
    EXPECT_NEAR(Decibels("MusicVolume"), -12.0412f, 1e-3f) << "switched on again, the stored volume is back";
}

TEST_F(Sound, OnlyARealChangeIsToldAndMarksTheRecord)
{
    auto& sound = Service();
    std::vector<std::string> told;
    SoundManager::OnMusicVolumeChanged().Subscribe([&](float v) { told.push_back("music " + std::to_string(v)); });
    SoundManager::OnSfxVolumeChanged().Subscribe([&](float v) { told.push_back("sfx " + std::to_string(v)); });
    SoundManager::OnMusicStatusChanged().Subscribe([&](bool on) { told.push_back(on ? "music on" : "music off"); });
    SoundManager::OnSfxStatusChanged().Subscribe([&](bool on) { told.push_back(on ? "sfx on" : "sfx off"); });

    // A fresh service already has volume 1 and status on, so these two calls change nothing and
    // must neither notify nor mark the record.
    sound.SetMusicVolume(1);
    sound.SetSFXStatus(true);
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(sound.DataChanged());

    sound.SetMusicVolume(0.5f);
    sound.SetSFXStatus(false);
    sound.SetSFXVolume(0.25f);
    sound.SetMusicStatus(false);
    // The list checks order as well as content: listeners are told during each setter call. The
    // six decimals come from std::to_string.
    EXPECT_EQ(told, (std::vector<std::string>{"music 0.500000", "sfx off", "sfx 0.250000", "music off"}));
    EXPECT_TRUE(sound.DataChanged());
}

TEST_F(Sound, EffectsAndMusicAreHeardThroughTheirGroups)
{
    auto& sound = Service();
    // The service puts its own settings on the mixer shortly after it starts. Letting that pass
    // first keeps it from overlapping with the levels measured below.
    Frames(2);
    auto effect = sound.PlaySFX(Constant(0.25f, 5), true);
    ASSERT_TRUE(effect);
    EXPECT_NEAR(Heard(), 0.25f, 1e-4f);
    sound.SetSFXVolume(0.5f);
    EXPECT_NEAR(Heard(), 0.125f, 1e-4f) << "the effects parameter turns the effect down";
    // The music clip's 0.1 times the play volume 0.5 adds 0.05 to the effect's 0.125. The effects
    // setting of 0.5 does not touch it, since music has its own group.
    sound.PlayMusic(Constant(0.1f, 5), true, 0.5f);
    EXPECT_NEAR(Heard(), 0.125f + 0.05f, 1e-4f);
    sound.SetMusicStatus(false);
    EXPECT_NEAR(Heard(), 0.125f, 1e-4f) << "music off is silent music";
    sound.SetSFXStatus(false);
    EXPECT_NEAR(Heard(), 0, 1e-5f);
    EXPECT_TRUE(effect->IsPlaying()) << "switched off, it plays on unheard";
}

TEST_F(Sound, AnAssetMultipliesItsVolumeAndPitchByTheScales)
{
    auto& sound = Service();
    Marrowkit::SoundSO asset;
    asset.clip = Constant(0.5f, 5);
    asset.volume = 0.5f;
    asset.pitch = 2;
    // The scales multiply the asset's values: volume 0.5 * 0.5 = 0.25 and pitch 2 * 0.75 = 1.5.
    // The level heard is then the clip's 0.5 times 0.25, which is 0.125.
    auto effect = asset.PlaySFX(true, 0.5f, 0.75f, true, true);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->volume, 0.25f);
    EXPECT_EQ(effect->pitch, 1.5f);
    EXPECT_TRUE(effect->loop);
    EXPECT_TRUE(effect->ignoreListenerPause);
    EXPECT_TRUE(effect->ignoreListenerVolume);
    EXPECT_NEAR(Heard(), 0.125f, 1e-4f);

    auto& wrapper = sound.Owner().AddComponent<Marrowkit::SoundWrapper>();
    auto shared = std::make_shared<Marrowkit::SoundSO>(asset);
    wrapper._soundSO = shared;
    // Scale 2 times the asset's volume 0.5 gives the 1.0 checked on the music channel.
    wrapper.volumeScale = 2;
    wrapper.PlayMusic();
    // GetComponent gives the first audio source on the object, which is the music channel because
    // it is created ahead of the effect channels.
    auto music = sound.Owner().GetComponent<AudioSource>();
    EXPECT_EQ(music->clip, asset.clip);
    EXPECT_EQ(music->volume, 1.0f);
    EXPECT_FALSE(music->loop) << "the wrapper's own loop flag";
    // With no asset set, the wrapper raises an error instead of silently playing nothing.
    wrapper._soundSO.reset();
    EXPECT_THROW(wrapper.PlaySFX(), NullReferenceError);
}

TEST_F(Sound, EffectsTakeTheFirstFreeChannelAndABusyServiceDropsTheRequest)
{
    auto& sound = Service();
    // Index 0 is the music channel, so effect channel i sits at i + 1 in this list.
    auto channels = sound.Owner().GetComponents<AudioSource>();
    ASSERT_EQ(channels.size(), 11u) << "one music channel and ten effect channels";
    std::vector<Ref<AudioSource>> taken;
    for (int i = 0; i < 10; ++i)
        taken.push_back(sound.PlaySFX(Constant(0.01f, 5), true));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(taken[i], channels[i + 1]) << "in creation order";
    EXPECT_FALSE(sound.PlaySFX(Constant(0.5f, 1)));
    // Passed in empty: a failed search must return false and leave it empty.
    Ref<AudioSource> free;
    EXPECT_FALSE(sound.TryGetSFXAudioSource(free));
    EXPECT_FALSE(free);
    for (auto& channel : taken)
        EXPECT_EQ(channel->clip->Length(), 5.0f) << "nothing playing was cut off";

    // Channel 6 is stopped before channel 3, yet 3 is handed out first. The search goes by
    // position in the list, not by how long a channel has been free.
    taken[6]->Stop();
    taken[3]->Stop();
    EXPECT_EQ(sound.PlaySFX(Constant(0.5f, 1)), taken[3]);
    EXPECT_EQ(sound.PlaySFX(Constant(0.5f, 1)), taken[6]);

    // A short effect frees its channel once it has run out.
    sound.StopMusic();
    // Channel 0 is freed so that the short clip lands there, as the first free channel, and can be
    // watched through taken[0].
    taken[0]->Stop();
    sound.PlaySFX(Constant(0.5f, 0.05f, "short"));
    // Sound moves as the device pulls it: four frames of it are more than the clip.
    for (int i = 0; i < 4; ++i)
        Heard();
    EXPECT_FALSE(taken[0]->IsPlaying());
    // Running out stops a channel but leaves its clip attached, so the clip is held until this
    // call drops it.
    sound.ClearStoppedSound();
    EXPECT_FALSE(taken[0]->clip) << "a stopped channel lets go of its clip";
    EXPECT_TRUE(taken[1]->clip) << "a playing one keeps it";
}

TEST_F(Sound, MusicFadesInOnUnscaledTimeAndOneChannelServesAllMusic)
{
    auto& sound = Service();
    auto music = sound.Owner().GetComponent<AudioSource>();
    auto first = Constant(0.2f, 10, "first");
    // Scaled time stands still from here on, so a fade that counted it would never leave volume 0.
    Time::SetTimeScale(0);
    // The last argument is the fade-in time in seconds. The channel starts at 0 and climbs to 0.8,
    // so it is near 0.4 after half a second and at the target once 1.1 seconds have passed.
    sound.PlayMusic(first, true, 0.8f, 1, false, false, 1.0f);
    EXPECT_EQ(music->volume, 0);
    EXPECT_TRUE(music->IsPlaying());
    Run(0.5f);
    EXPECT_NEAR(music->volume, 0.4f, 0.03f) << "half way while the game stands still";
    Run(0.6f);
    EXPECT_FLOAT_EQ(music->volume, 0.8f);
    // Put back by the test itself, so the checks that follow run at normal speed.
    Time::SetTimeScale(1);

    auto second = Constant(0.3f, 10, "second");
    sound.PlayMusic(second);
    EXPECT_EQ(music->clip, second);
    EXPECT_EQ(music->volume, 1);
    EXPECT_EQ(sound.Owner().GetComponents<AudioSource>().size(), 11u);
    // A fade time of -1 must not reach the fade arithmetic: the requested volume is there as soon
    // as the call returns.
    sound.PlayMusic(first, true, 0.5f, 1, false, false, -1);
    EXPECT_EQ(music->volume, 0.5f) << "no fade for a time of 0 or less";
}

TEST_F(Sound, StoppingMusicFadesOutAndANewPlayEndsTheFade)
{
    auto& sound = Service();
    auto music = sound.Owner().GetComponent<AudioSource>();
    sound.PlayMusic(Constant(0.2f, 10));
    // Fades from volume 1 to 0 over half a second. Halfway the channel is near 0.5 and still
    // playing, and it is stopped only once the fade has ended.
    sound.StopMusic(0.5f);
    Run(0.25f);
    EXPECT_NEAR(music->volume, 0.5f, 0.05f);
    EXPECT_TRUE(music->IsPlaying());
    Run(0.3f);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(music->volume, 0) << "until the next play sets it";

    sound.PlayMusic(Constant(0.2f, 10));
    sound.StopMusic(0.5f);
    // The old fade has 0.3 seconds left here. The half second run after the new play goes past
    // that point, so a fade still alive would have stopped or quietened the new music.
    Run(0.2f);
    auto next = Constant(0.4f, 10, "next");
    sound.PlayMusic(next);
    Run(0.5f);
    EXPECT_TRUE(music->IsPlaying()) << "the earlier fade-out no longer stops it";
    EXPECT_EQ(music->volume, 1);

    // A fade in that a stop cuts short leaves the channel silent.
    sound.PlayMusic(next, true, 1, 1, false, false, 1);
    Run(0.2f);
    // Stops 0.2 seconds into a one-second fade in. The following full second covers the rest of
    // that fade, which must not start the channel again.
    sound.StopMusic();
    Run(1);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(Sound, ResourcesPlayByPathAndAMissingPathPlaysNothing)
{
    auto& sound = Service();
    auto clip = Constant(0.3f, 2, "bell");
    // Registers a builder under a path, so the by-path calls below have something to load without
    // files on disk.
    Resources::RegisterAsset<AudioClip>("Sounds/Bell", [clip] { return clip; });
    Resources::RegisterAsset<Marrowkit::SoundSO>("Sounds/BellSO", [clip] {
        auto made = std::make_shared<Marrowkit::SoundSO>();
        made->clip = clip;
        made->volume = 0.5f;
        return made;
    });
    auto effect = sound.PlaySFXResource("Sounds/Bell");
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->clip, clip);
    // The asset's volume 0.5 times the scale 0.5 gives 0.25.
    auto scaled = sound.PlaySFXResourceSO("Sounds/BellSO", false, 0.5f);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->volume, 0.25f);
    EXPECT_FALSE(sound.PlaySFXResourceSO("Sounds/Nothing"));
    // Played without a scale, the asset's own 0.5 is what reaches the channel. The plain clip
    // below has no volume of its own and takes the argument, 0.7.
    sound.PlayMusicResourceSO("Sounds/BellSO");
    EXPECT_EQ(sound.Owner().GetComponent<AudioSource>()->volume, 0.5f);
    sound.PlayMusicResource("Sounds/Bell", false, 0.7f);
    EXPECT_EQ(sound.Owner().GetComponent<AudioSource>()->volume, 0.7f);
}

TEST_F(Sound, TheRecordReadsBackAndAnEmptyOneIsFresh)
{
    auto& sound = Service();
    sound.SetMusicVolume(0.5f);
    sound.SetSFXStatus(false);
    // Taken while the settings differ from the fresh ones, so reading it back later proves that
    // the values come from the text.
    auto data = sound.GetData();
    EXPECT_EQ(data.dump(), R"({"musicStatus":true,"sfxStatus":false,"musicVolume":0.5,"sfxVolume":1.0})");

    int told = 0;
    // Subscribed after the setters above, so the counter sees only what SetData does. It must stay
    // 0: loading a record is not a change made by the player.
    SoundManager::OnMusicVolumeChanged().Subscribe([&](float) { ++told; });
    // Cleared first, because the setters above marked the record. The check at the end then shows
    // that reading data does not mark it again.
    sound.SetDataChanged(false);
    sound.SetData("");
    EXPECT_TRUE(sound.MusicStatus() && sound.SFXStatus());
    EXPECT_EQ(sound.MusicVolume(), 1);
    EXPECT_EQ(Decibels("MusicVolume"), 0);
    EXPECT_EQ(Decibels("SFXVolume"), 0);
    // Reading a record also updates the mixer at once: the effects are off in it, so their level
    // drops to -80 without a frame being run.
    sound.SetData(data.dump());
    EXPECT_EQ(sound.MusicVolume(), 0.5f);
    EXPECT_FALSE(sound.SFXStatus());
    EXPECT_EQ(Decibels("SFXVolume"), -80);
    sound.SetData(R"({"sfxVolume":0.1})");
    EXPECT_EQ(sound.MusicVolume(), 1) << "what the text leaves out is fresh";
    EXPECT_FLOAT_EQ(sound.SFXVolume(), 0.1f);
    EXPECT_EQ(told, 0);
    EXPECT_FALSE(sound.DataChanged());
    // Valid JSON but an array, not an object with named settings, so it is refused with an
    // exception.
    EXPECT_THROW(sound.SetData("[1, 2]"), std::invalid_argument);
}

TEST_F(Sound, TheSettingsLiveInTheSaveFileWhenTheServiceIsRegistered)
{
    auto& save = SceneObject::Create("SaveManager")->AddComponent<Marrowkit::SaveManager>();
    auto& sound = Service();
    // The save service writes and restores what is registered with it, so this comes before Save
    // here and again before Load below.
    Marrowkit::SaveManager::RegisterSaveData(sound);
    sound.SetSFXVolume(0.25f);
    sound.SetMusicStatus(false);
    ASSERT_TRUE(save.Save(false));
    // A successful save clears the mark, so the record counts as unchanged until the next real
    // change.
    EXPECT_FALSE(sound.DataChanged());

    // Starts a new world, so the second service begins with fresh settings and can get the old
    // ones only from what was saved. The earlier references are not used past this point.
    World::Begin();
    auto& again = SceneObject::Create("SaveManager")->AddComponent<Marrowkit::SaveManager>();
    auto& restored = Service();
    Marrowkit::SaveManager::RegisterSaveData(restored);
    again.Load(true);
    EXPECT_EQ(restored.SFXVolume(), 0.25f);
    EXPECT_FALSE(restored.MusicStatus());
    EXPECT_EQ(Decibels("MusicVolume"), -80);
    EXPECT_NEAR(Decibels("SFXVolume"), -12.0412f, 1e-3f);
}

TEST_F(Sound, TheStartPutsTheTemplatesSettingsOnTheMixerAFrameLater)
{
    SoundManager* made = nullptr;
    Instantiate([&] {
        auto object = SceneObject::Create("SoundManager");
        made = &object->AddComponent<SoundManager>();
        made->_saveData.musicVolume = 0.1f;
        return object;
    });
    // Starts at 1 so that the 0 checked next must have been read from the mixer. It shows the
    // template's volume has not been applied yet.
    float before = 1;
    AudioMixer::Main().GetFloat("MusicVolume", before);
    EXPECT_EQ(before, 0) << "not yet";
    // After these frames the template's 0.1 has reached the mixer as 20 * log10(0.1) = -20.
    Frames(2);
    EXPECT_NEAR(Decibels("MusicVolume"), -20, 1e-3f);
}

// A plain TEST without the fixture: it reads the type description alone and needs neither a world
// nor a service.
TEST(SoundAssets, TheClipNameButtonIsOfferedAfterTheFields)
{
    auto& type = Marrowkit::SoundSO::Type();
    ASSERT_EQ(type.methods.size(), 1u);
    EXPECT_EQ(type.methods[0].name, "MatchWithClipName");
    // The cast yields null if the first attribute is of another kind, so the assertion below
    // guards the access to drawOrder.
    auto button = std::dynamic_pointer_cast<const Marrowkit::ButtonMethodAttribute>(type.methods[0].attributes.at(0));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->drawOrder, Marrowkit::ButtonMethodAttribute::EDrawOrder::AfterInspector);
}
