/*
 * Starts the music on another thread, makes the effects meanwhile, then joins the two.
 */
#include "content/audio/GameSounds.h"

#include "content/audio/MusicLoop.h"
#include "content/audio/SoundEffects.h"

#include <future>

namespace Korvane::Content
{
GameSounds MakeGameSounds()
{
    auto music = std::async(std::launch::async, MakeMusicLoop);
    GameSounds sounds;
    sounds.launch = MakeLaunchSound();
    sounds.hit = MakeHitSound();
    sounds.coinBurst = MakeCoinBurstSound();
    sounds.coinLanding = MakeCoinLandingSound();
    sounds.upgrade = MakeUpgradeSound();
    // Waits for the music thread and rethrows here anything it threw.
    sounds.music = music.get();
    return sounds;
}
}
