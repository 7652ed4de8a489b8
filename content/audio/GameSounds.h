// Every sound of the game, made at start-up behind the loading screen: the five effects and the music
// loop. Making them all takes a fraction of a second, so nothing is cached on disk.
#pragma once

#include "engine/audio/AudioClip.h"

namespace Korvane::Content
{
struct GameSounds
{
    Engine::AudioClipPtr launch;
    Engine::AudioClipPtr hit;
    Engine::AudioClipPtr coinBurst;
    Engine::AudioClipPtr coinLanding;
    Engine::AudioClipPtr upgrade;
    Engine::AudioClipPtr music;
};

// The music, by far the longest, is made on a second thread while the effects are made on this one.
GameSounds MakeGameSounds();
}
