// Plays one sound asset with options set beside it, for a control or an animation to trigger
// without code: a button's press sound, a splash at a frame of an animation.
#pragma once

#include "engine/core/Component.h"
#include "framework/sound/SoundSO.h"

#include <memory>

namespace Marrowkit
{
class SoundWrapper : public Engine::Component
{
public:
    // Set by the template.
    std::shared_ptr<const Marrowkit::SoundSO> _soundSO;
    bool loop = false;
    float volumeScale = 1;
    float pitchScale = 1;
    bool ignoreListnerPause = false;
    bool ignoreLisnerVolume = false;
    float fadeTime = 0;

    const std::shared_ptr<const Marrowkit::SoundSO>& SoundSO() const { return _soundSO; }

    void PlayMusic();
    void PlaySFX();
};
}
