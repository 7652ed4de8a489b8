// The same engine and game without a window: a virtual clock, injected input and, when asked,
// frames drawn off screen with the same renderer. The test driver and the tests run the game here.
#pragma once

#include "engine/core/World.h"
#include "host/audio/NullAudioOutput.h"
#include "host/common/LocalDevice.h"
#include "host/common/LocalFiles.h"
#include "host/common/PreferenceWriter.h"
#include "host/headless/VirtualClock.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Host
{
struct HeadlessOptions
{
    std::string dataFolder;
    std::uint64_t seed = 1;
    int width = 540;
    int height = 960;
    std::string language = "en";
    // UTC instant the virtual clock starts at, ISO 8601.
    std::string now = "2026-01-05T12:00:00Z";
    std::string deviceId = "playtest-device";
    std::string assetsFolder;
};

// A machine without a screen opens no browser: each address the game opens is kept, for tests and
// the driver to read, and taken as a browser would take it.
class HeadlessDevice : public LocalDevice
{
public:
    using LocalDevice::LocalDevice;
    bool OpenUrl(const std::string& url) override
    {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

class HeadlessHost
{
public:
    explicit HeadlessHost(HeadlessOptions options);
    ~HeadlessHost();

    // Starts a run: the platform services, the seed, then `boot` (which registers the content and
    // loads the first scene).
    void Start(const std::function<void()>& boot);
    // One frame of 1/60 s; the wall clock moves with it.
    void Frame();
    void RunSeconds(double seconds);
    // Focus loss and pause, the wall clock moves on, resume.
    void Away(double seconds);
    // Quits as a player would, with the saves that this brings.
    void Quit();
    bool Running() const { return _running; }

    const HeadlessOptions& Options() const { return _options; }
    VirtualClock& Clock() { return _clock; }
    HeadlessDevice& Device() { return *_device; }

    static constexpr double FrameSeconds = 1.0 / 60.0;

private:
    HeadlessOptions _options;
    VirtualClock _clock;
    LocalFiles _files{false};
    std::unique_ptr<HeadlessDevice> _device;
    std::unique_ptr<DirectPreferenceWriter> _preferences;
    std::unique_ptr<Engine::IDialogs> _dialogs;
    std::unique_ptr<Engine::IWebText> _web;
    std::unique_ptr<NullAudioOutput> _audio;
    std::unique_ptr<Engine::IImageRasterizer> _images;
    std::unique_ptr<Engine::IFontLocator> _fonts;
    bool _running = false;
};
}
