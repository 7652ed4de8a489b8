/*
 * Drives the game without a window, under the caller's control. Start wires the services, clock
 * and seed and then boots the content; Frame, RunSeconds and Away then move the virtual wall clock
 * along with the world. Quit ends the run once, and the destructor does it if the caller has not.
 * The wall clock is installed as a plain pointer to a member, so the destructor also takes it
 * back.
 */
#include "host/headless/HeadlessHost.h"

#include "engine/audio/AudioMixer.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "host/common/CurlWebText.h"
#include "host/common/FontLocator.h"
#include "host/common/ProcessMemory.h"
#include "host/render/SvgRasterizer.h"

namespace Host
{
namespace
{
// Dialogs nobody sees: an information is acknowledged and a question is answered yes.
class AnsweringDialogs : public Engine::IDialogs
{
public:
    void ShowInfo(const std::string& title, const std::string& message, const std::string&,
                  std::function<void()> done) override
    {
        Engine::Log::Info("dialog: {}: {}", title, message);
        if (done)
            done();
    }
    void ShowConfirm(const std::string& title, const std::string& message, const std::string&, const std::string&,
                     std::function<void(bool)> answered) override
    {
        Engine::Log::Info("dialog: {}: {}", title, message);
        if (answered)
            answered(true);
    }
};

std::int64_t ParseStart(const std::string& text)
{
    Engine::DateTime parsed;
    if (!Engine::DateTime::TryParse(text, parsed))
        throw std::invalid_argument("--now wants an instant such as 2026-01-05T12:00:00Z, not " + text);
    return parsed.ToUniversalTime().Ticks();
}
}

// _options is declared before _clock and so is filled first; the parameter has been moved from by
// then, so the clock reads the member.
HeadlessHost::HeadlessHost(HeadlessOptions options) : _options(std::move(options)), _clock(ParseStart(_options.now))
{
    ReturnLargeBlocksWhenFreed();
    if (_options.assetsFolder.empty())
        _options.assetsFolder = ProgramFolder() + "/assets";
}

HeadlessHost::~HeadlessHost()
{
    if (_running)
        Quit();
    Engine::World::End();
    Engine::SetWallClock(nullptr);
}

void HeadlessHost::Start(const std::function<void()>& boot)
{
    _files.CreateDirectory(_options.dataFolder);
    _device = std::make_unique<HeadlessDevice>(_options.dataFolder, _options.language, _options.deviceId);
    _preferences = std::make_unique<DirectPreferenceWriter>(_files);
    _dialogs = std::make_unique<AnsweringDialogs>();
    _web = std::make_unique<CurlWebText>();
    _images = std::make_unique<SvgRasterizer>();
    _fonts = std::make_unique<FontLocator>();
    Engine::Platform::Install({&_files, _device.get(), _dialogs.get(), _web.get(), _preferences.get(), _images.get(),
                               _fonts.get(), _options.dataFolder, _options.assetsFolder});
    Engine::SetWallClock(&_clock);
    Engine::World::Begin();
    Engine::Input::FeedScreenSize(_options.width, _options.height);
    Engine::SeedRandom(_options.seed);
    _audio = std::make_unique<NullAudioOutput>(Engine::AudioMixer::Main());
    // Set before boot, so the destructor still quits the world if boot throws.
    _running = true;
    boot();
}

void HeadlessHost::Frame()
{
    _clock.Advance(FrameSeconds);
    Engine::World::Current().RunFrame(static_cast<float>(FrameSeconds));
    _audio->Advance(FrameSeconds);
}

void HeadlessHost::RunSeconds(double seconds)
{
    // Rounds to the nearest frame: 0.02 s is 1.2 frames and runs 1, while 0.005 s runs none. A
    // quit during a frame ends the loop early.
    int frames = static_cast<int>(seconds / FrameSeconds + 0.5);
    for (int i = 0; i < frames && _running; ++i)
        Frame();
}

void HeadlessHost::Away(double seconds)
{
    auto& world = Engine::World::Current();
    world.Focus(false);
    world.Pause(true);
    _clock.Advance(seconds);
    // No frame runs while away, so the world's real time is moved by hand to match the wall clock.
    world.SetRealtime(world.Realtime() + seconds);
    world.Pause(false);
    world.Focus(true);
}

void HeadlessHost::Quit()
{
    if (!_running)
        return;
    // Cleared first so that a second Quit, even from within the world's own, does nothing.
    _running = false;
    Engine::World::Current().Quit();
}
}
