// The small glue of the main and first scenes: design events written to the log and sent, the
// effects and music following the two sound settings, and the consent gate's first launch.
#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"
#include "game/profile/AudioController.h"
#include "game/profile/Authentication.h"
#include "game/profile/GAController.h"
#include "game/profile/GameDataController.h"
#include "game/profile/UserData.h"
#include "sdk/EventLog.h"
#include "tests/framework/FakePlatform.h"

using namespace Korvane;

namespace
{
class Glue : public Testing::FrameworkTest
{
protected:
    void TearDown() override
    {
        FrameworkTest::TearDown();
        UserData::ResetStatics();
    }
    // Takes the whole log and keeps one service's names. Entries of the other services are lost,
    // so two services cannot be checked for the same step by calling this twice.
    std::vector<std::string> Sent(const std::string& service)
    {
        std::vector<std::string> names;
        for (auto& call : Sdk::EventLog::Current().Take())
            if (call.service == service)
                names.push_back(call.name);
        return names;
    }
};

Engine::AudioClipPtr Tone(const std::string& name)
{
    // A mono clip of constant samples, so playback needs no asset file.
    return std::make_shared<const Engine::AudioClip>(name, 1, std::vector<float>(48000, 0.25f));
}
}

TEST_F(Glue, DesignEventsAreLoggedWithTheSameTextAndSent)
{
    auto& analytics = SceneObject::Create("GAController")->AddComponent<GAController>();
    EXPECT_EQ(GAController::Instance(), &analytics);
    // A second one gives way to the first.
    SceneObject::Create("Again")->AddComponent<GAController>();
    // The extra component goes away at the end of a frame, so the instance is checked again
    // afterwards.
    Frames(1);
    EXPECT_EQ(GAController::Instance(), &analytics);
    Sent("design");
    std::vector<std::string> lines;
    // The sink sees lines of any level and writes to a local, so it has to be removed before the
    // test ends. The exact comparison also means that Report may log one line and no more.
    auto sink = Engine::Log::AddSink([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    GAController::Instance()->Report("RewardButton:Clicked:Roulette:Times_3");
    Engine::Log::RemoveSink(sink);
    EXPECT_EQ(Sent("design"), (std::vector<std::string>{"RewardButton:Clicked:Roulette:Times_3"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"RewardButton:Clicked:Roulette:Times_3"}));
    // Goes straight to attribution with the token as given; no event name is looked up.
    GAController::Instance()->RepordAdjust("hy2ucx");
    EXPECT_EQ(Sent("attribution"), (std::vector<std::string>{"hy2ucx"}));
}

TEST_F(Glue, EffectsAndMusicFollowTheSoundSettings)
{
    auto& object = *SceneObject::Create("Audio");
    auto& effects = object.AddComponent<Engine::AudioSource>();
    auto& music = object.AddComponent<Engine::AudioSource>();
    music.clip = Tone("theme");
    music.loop = true;
    auto& audio = object.AddComponent<AudioController>();
    audio.SE = Ref<Engine::AudioSource>(&effects);
    audio.BGM = Ref<Engine::AudioSource>(&music);
    audio.SEShot = Tone("shot");

    UserData::SetSE(0);
    // The setting is read at the moment of the shot: with 0 the source does not even start.
    audio.PlaySEShoot();
    EXPECT_FALSE(effects.IsPlaying());
    UserData::SetSE(1);
    audio.PlaySEShoot();
    EXPECT_TRUE(effects.IsPlaying());

    audio.SetBGM(true);
    UserData::SetBGM(0);
    // Turning the setting off mutes the music but leaves it running, so turning it on again needs
    // no restart. This differs from SetBGM(false) on the controller, which halts playback.
    EXPECT_TRUE(music.mute);
    EXPECT_TRUE(music.IsPlaying());
    UserData::SetBGM(1);
    EXPECT_FALSE(music.mute);

    // A stage ends: the music pauses; back from the background it plays again.
    audio.SetBGM(false);
    EXPECT_FALSE(music.IsPlaying());
    // A pause followed by a resume stands for a trip to the background. The resume restarts music
    // that a stage end had paused, provided the setting is on.
    world().Pause(true);
    world().Pause(false);
    EXPECT_TRUE(music.IsPlaying());
    // With the music setting off it stays paused.
    audio.SetBGM(false);
    UserData::SetBGM(0);
    world().Pause(true);
    world().Pause(false);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(Glue, TheConsentGateWaitsOnAFreshInstallAndItsButtonsOpenOnePage)
{
    auto popup = SceneObject::Create("TermOfUsePopUp");
    popup->SetActive(false);
    // Built inside Instantiate so that the popup and address are set before the gate comes to
    // life. The popup was made inactive above, so finding it active proves the gate opened it.
    auto& gate = *Instantiate([&] {
                      auto object = SceneObject::Create("Gate");
                      auto& gate = object->AddComponent<Authentication>();
                      gate.termOfUsePopUp = popup;
                      gate.privacyAddress = "https://example.org/terms";
                      return object;
                  })->GetComponent<Authentication>();
    EXPECT_EQ(gate.KeyName, "AgeVerificationTalvek_Korvane");
    EXPECT_TRUE(popup->ActiveSelf());
    gate.PrivacyPolicyOpen();
    gate.TermOfUseOpen();
    EXPECT_EQ(device.openedUrls, (std::vector<std::string>{"https://example.org/terms", "https://example.org/terms"}));
    EXPECT_TRUE(popup->ActiveSelf());
    // Opening the pages is not consent: the popup stays and no key is stored, so the next launch
    // would ask again.
    EXPECT_FALSE(Engine::Preferences::HasKey(gate.KeyName));
}

TEST_F(Glue, ASecondBalanceHolderRemovesOnlyItsOwnComponent)
{
    auto& first = SceneObject::Create("GameData")->AddComponent<GameDataController>();
    auto later = SceneObject::Create("LaterScene");
    later->AddComponent<GameDataController>();
    Frames(1);
    EXPECT_EQ(GameDataController::I(), &first);
    // The object itself must survive, since a scene may keep other components on it; a duplicate
    // holder may remove no more than itself.
    ASSERT_TRUE(later);
    EXPECT_FALSE(later->GetComponent<GameDataController>());
}
