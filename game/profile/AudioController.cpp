/*
 * Pushes the player's two sound settings into the scene's audio sources. Effects read their
 * setting at each play, while the music follows by a subscription that lasts from OnEnable to
 * OnDisable.
 */
#include "game/profile/AudioController.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "game/profile/UserData.h"

namespace Korvane
{
void AudioController::OnEnable()
{
    UserData::OnSoundChange.Subscribe(this, [this] { CheckForBGM(); });
    CheckForBGM();
}

void AudioController::OnDisable()
{
    UserData::OnSoundChange.Unsubscribe(this);
}

void AudioController::PlayEffect(const Clip& clip)
{
    if (UserData::SE() == 1 && SE && clip)
        SE->PlayOneShot(clip);
}

void AudioController::SetBGM(bool enable)
{
    if (!BGM)
        return;
    if (enable)
        BGM->Play();
    else
        BGM->Pause();
}

void AudioController::CheckForBGM()
{
    // Only the mute flag changes here; playing and pausing stay with SetBGM and OnPause.
    if (BGM)
        BGM->mute = UserData::BGM() == 0;
}

void AudioController::OnPause(bool paused)
{
    Engine::AudioListener::SetPause(paused);
    if (!paused && UserData::BGM() == 1 && BGM && !BGM->IsPlaying())
        BGM->UnPause();
}
}
