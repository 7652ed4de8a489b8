/*
 * Forwards a sound asset's play calls to the sound service, handing over the asset itself along
 * with the caller's options, and registers the asset's fields with the type registry for the
 * inspector.
 */
#include "framework/sound/SoundSO.h"

#include "framework/core/InspectorAttributes.h"
#include "framework/core/TypeDescriptor.h"
#include "framework/sound/SoundManager.h"

namespace Marrowkit
{
void SoundSO::PlayMusic(bool loop, float volumeScale, float pitchScale, bool ignoreListnerPause,
                        bool ignoreLisnerVolume, float fadeTime) const
{
    SoundManager::I()->PlayMusic(*this, loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume,
                                 fadeTime);
}

Engine::Ref<Engine::AudioSource> SoundSO::PlaySFX(bool loop, float volumeScale, float pitchScale,
                                                  bool ignoreListnerPause, bool ignoreLisnerVolume,
                                                  float fadeTime) const
{
    return SoundManager::I()->PlaySFX(*this, loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume,
                                      fadeTime);
}

const TypeDescriptor& SoundSO::Type()
{
    // A function-local static, so registration runs once, on the first call of Type(), and later
    // calls return the same descriptor. The field names are strings kept by hand: a member renamed
    // or added in the class has to be changed here too.
    static const TypeDescriptor& type =
        TypeRegistry::Register<SoundSO>("Marrowkit", "SoundSO")
            .Base(TypeRegistry::RootObject())
            .Serializable()
            .Field("identifier", &SoundSO::identifier)
            .Field("clip", &SoundSO::clip)
            .Field("volume", &SoundSO::volume)
            .Field("pitch", &SoundSO::pitch)
            .Method("MatchWithClipName",
                    {std::make_shared<ButtonMethodAttribute>(ButtonMethodAttribute::EDrawOrder::AfterInspector)})
            .Descriptor();
    return type;
}
}
