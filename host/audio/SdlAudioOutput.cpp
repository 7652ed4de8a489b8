#include "host/audio/SdlAudioOutput.h"

#include <SDL.h>
#include <fmt/format.h>

namespace Host
{
namespace
{
// About 21 ms at 48 kHz: short enough that a shot is heard with the muzzle flash, long enough that a
// busy phone does not starve the device.
constexpr Uint16 DeviceFrames = 1024;
}

SdlAudioOutput::SdlAudioOutput(Engine::AudioMixer& mixer) : _mixer(mixer), _silent(mixer) {}

SdlAudioOutput::~SdlAudioOutput()
{
    Close();
}

bool SdlAudioOutput::Open()
{
    if (_device)
        return true;
    _problem.clear();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        _problem = fmt::format("No sound device ({}); the game plays silently", SDL_GetError());
        return false;
    }
    _subsystem = true;

    SDL_AudioSpec wanted{};
    wanted.freq = Engine::AudioMixer::SampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Engine::AudioMixer::Channels;
    wanted.samples = DeviceFrames;
    wanted.callback = &SdlAudioOutput::Pull;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware takes, so the mixer always sees
    // 48 kHz stereo floats.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (_device == 0)
    {
        _problem = fmt::format("No sound device ({}); the game plays silently", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystem = false;
        return false;
    }
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudioOutput::Close()
{
    if (_device)
    {
        SDL_CloseAudioDevice(_device);
        _device = 0;
    }
    if (_subsystem)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystem = false;
    }
}

void SdlAudioOutput::Update(double seconds)
{
    if (!_device)
        _silent.Advance(seconds);
}

void SdlAudioOutput::Pull(void* self, uint8_t* stream, int bytes)
{
    auto* output = static_cast<SdlAudioOutput*>(self);
    output->_mixer.Mix({reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)});
}
}
