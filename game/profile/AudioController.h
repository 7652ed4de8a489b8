// Plays the game's five effects and drives the music, following the player's two sound settings.
#pragma once

#include "framework/core/SingletonComponent.h"
#include "game/Prelude.h"

#include <memory>

namespace Engine
{
class AudioSource;
class AudioClip;
}

namespace Korvane
{
class AudioController : public SingletonComponent<AudioController>
{
public:
    using Clip = std::shared_ptr<const Engine::AudioClip>;
    // Set by the scene.
    Ref<Engine::AudioSource> SE;
    Ref<Engine::AudioSource> BGM;
    Clip SEShot, SEHit, SECoin, SECoinPickUP, SEUpgrade;

    void PlaySEShoot() { PlayEffect(SEShot); }
    void PlaySEExplo() { PlayEffect(SEHit); }
    void PlaySECoin() { PlayEffect(SECoin); }
    void PlaySECoinPickUp() { PlayEffect(SECoinPickUP); }
    void PlaySEUpgrade() { PlayEffect(SEUpgrade); }
    void SetBGM(bool enable);
    void CheckForBGM();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;

private:
    void PlayEffect(const Clip& clip);
};
}
