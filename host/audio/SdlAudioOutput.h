// The phone's or the desktop's speaker: an SDL audio device whose own thread pulls frames from the
// mixer. A machine without a sound device still runs the game, silently: Open says so, Problem gives
// the one line to log, and Update then moves the voices on by real time as if they were heard.
#pragma once

#include "engine/audio/AudioMixer.h"
#include "host/audio/NullAudioOutput.h"

#include <cstdint>
#include <string>

namespace Host
{
class SdlAudioOutput
{
public:
    explicit SdlAudioOutput(Engine::AudioMixer& mixer);
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Opens the default device at 48 kHz stereo and starts it. False when no device could be had.
    bool Open();
    // Waits for the device thread to leave the mixer, then lets the device go.
    void Close();
    bool IsOpen() const { return _device != 0; }
    // Empty while a device is open; after a failed Open, one line that names the cause.
    const std::string& Problem() const { return _problem; }

    // Once a frame, with the real seconds since the last one. Without a device it pulls the mixer that
    // far, silently; with one it does nothing, since the device keeps its own time.
    void Update(double seconds);

private:
    static void Pull(void* self, uint8_t* stream, int bytes);

    Engine::AudioMixer& _mixer;
    NullAudioOutput _silent;
    uint32_t _device = 0;
    bool _subsystem = false;
    std::string _problem;
};
}
