// The five effects of a stage and its rewards, each made by code from noise, tones and envelopes.
// They are mono: a phone's speaker has no room for a stereo image, and the mixer centres them.
#pragma once

#include "engine/audio/AudioClip.h"

namespace Korvane::Content
{
// A torpedo leaves its tube: a thump of air, a falling whoosh, the splash and a few bubbles.
Engine::AudioClipPtr MakeLaunchSound();
// A torpedo strikes a hull: a deep boom with a crack on top and embers crackling away.
Engine::AudioClipPtr MakeHitSound();
// The reward bursts into a spray of coins: a quick cascade of small metallic rings.
Engine::AudioClipPtr MakeCoinBurstSound();
// One flying coin arrives at the counter: a single bright ting.
Engine::AudioClipPtr MakeCoinLandingSound();
// An upgrade is bought: a rising chime in the key of the music, ringing on in echoes.
Engine::AudioClipPtr MakeUpgradeSound();
}
