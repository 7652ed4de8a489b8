// The ears of the scene, on its camera. Sounds are not placed in space, so the listener has no
// position to keep: what matters is its pause, which holds every sound but those that ignore it
// (the game pauses it while it is in the background), and its volume, which scales them.
//
// Both live in the engine's mixer, so a new run starts with the listener unpaused at full volume.
#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class AudioListener : public Component
{
public:
    static bool Pause();
    static void SetPause(bool paused);
    static float Volume();
    static void SetVolume(float volume);
};
}
