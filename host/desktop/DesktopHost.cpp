/*
 * Runs the game in an SDL window, from process setup to shutdown. Run takes the data folder's
 * lock, opens the window, installs the platform services, begins the world and boots the content,
 * in an order where later steps lean on earlier ones. The loop then drains SDL events into Input
 * and the world, runs a frame whose draw hook fills and renders one draw list, updates sound and
 * swaps. Impl owns the services for the host's lifetime, while Platform is given plain pointers to
 * them. A signal just raises a flag that the loop polls.
 */
#include "host/desktop/DesktopHost.h"

#include "engine/audio/AudioMixer.h"
#include "engine/base/Random.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "host/audio/SdlAudioOutput.h"
#include "host/common/CurlWebText.h"
#include "host/common/FontLocator.h"
#include "host/common/InstanceLock.h"
#include "host/common/LocalDevice.h"
#include "host/common/LocalFiles.h"
#include "host/common/PreferenceWriter.h"
#include "host/common/ProcessMemory.h"
#include "host/render/GlRenderer.h"
#include "host/render/SvgRasterizer.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace Host
{
namespace
{
std::atomic<bool> quitSignalled{false};

// A signal handler may do very little, so it sets a flag; the loop sees it after the next event
// poll and leaves through the normal quit with its saves.
void OnSignal(int)
{
    quitSignalled = true;
}

// The system's own dialogs through SDL's message boxes.
class SdlDialogs : public Engine::IDialogs
{
public:
    // Blocks until the box is closed, so no frame runs meanwhile, and done is called before this
    // returns, even if SDL could not show the box.
    void ShowInfo(const std::string& title, const std::string& message, const std::string& button,
                  std::function<void()> done) override
    {
        SDL_MessageBoxButtonData buttons[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, button.c_str()}};
        SDL_MessageBoxData box{
            SDL_MESSAGEBOX_INFORMATION, nullptr, title.c_str(), message.c_str(), 1, buttons, nullptr};
        int pressed = 0;
        SDL_ShowMessageBox(&box, &pressed);
        if (done)
            done();
    }
    void ShowConfirm(const std::string& title, const std::string& message, const std::string& yes,
                     const std::string& no, std::function<void(bool)> answered) override
    {
        SDL_MessageBoxButtonData buttons[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes.c_str()},
                                              {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no.c_str()}};
        SDL_MessageBoxData box{
            SDL_MESSAGEBOX_INFORMATION, nullptr, title.c_str(), message.c_str(), 2, buttons, nullptr};
        // Stays 0 when no box appears, and SDL sets -1 when it is closed without a button; both
        // differ from 1, so the answer is no.
        int pressed = 0;
        SDL_ShowMessageBox(&box, &pressed);
        if (answered)
            answered(pressed == 1);
    }
};

// Marks a condition that stops the game from starting; Run catches it ahead of std::exception to
// print a different message.
class Failure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Keys with no counterpart give nullopt, which Feed drops. Letters and digits are mapped by
// offset, so the KeyCode values from A and from Alpha0 must run on in SDL's order: SDLK_c is 2
// past SDLK_a and becomes A + 2.
std::optional<Engine::KeyCode> KeyOf(SDL_Keycode key)
{
    using Engine::KeyCode;
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key)
    {
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    default:
        return std::nullopt;
    }
}
}

struct DesktopHost::Impl
{
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<SdlAudioOutput> audio;
    LocalFiles files{true};
    std::unique_ptr<LocalDevice> device;
    std::unique_ptr<ThreadedPreferenceWriter> preferences;
    SdlDialogs dialogs;
    CurlWebText web;
    SvgRasterizer images;
    FontLocator fonts;
    std::unique_ptr<InstanceLock> lock;
    Engine::DrawList drawList;
    bool minimised = false;

    // The renderer goes first, by hand, because members are destroyed only after this body, when
    // the GL context is already gone. The checks cover an OpenWindow that threw part of the way.
    ~Impl()
    {
        renderer.reset();
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
    }

    void OpenWindow()
    {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw Failure(std::string("no display could be opened: ") + SDL_GetError());
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        // With no display SDL quietly picks an invisible driver; a player would see nothing.
        if (driver == "offscreen" || driver == "dummy" || driver.empty())
            throw Failure("no display is available (set DISPLAY or WAYLAND_DISPLAY, or run under a desktop)");
        // Stops SDL from turning mouse events into touches and touches into mouse events, so one
        // press does not reach Input twice.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // These attributes shape the window as well as the context, so they must be set before
        // SDL_CreateWindow.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

        SDL_Rect usable{0, 0, 1280, 800};
        SDL_GetDisplayUsableBounds(0, &usable);
        // Takes 92% of the usable height and a 9:16 width: 1920 by 1080 gives a height of 993 and
        // a width of 558. The lower bound of 480 holds even on a shorter display.
        int height = std::max(480, static_cast<int>(usable.h * 0.92f));
        int width = height * 9 / 16;
        if (width > usable.w)
        {
            // On too narrow a display the width rules instead, so 400 usable across and 1080 down
            // gives 400 by 711.
            width = usable.w;
            height = width * 16 / 9;
        }
        window = SDL_CreateWindow("Korvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window)
            throw Failure(std::string("the window could not be made: ") + SDL_GetError());
        context = SDL_GL_CreateContext(window);
        if (!context)
            throw Failure(std::string("OpenGL ES 3.1 is not available: ") + SDL_GetError());
        SDL_GL_MakeCurrent(window, context);
        // Waits for one display refresh at each swap; it applies to the current context, so it
        // follows SDL_GL_MakeCurrent.
        SDL_GL_SetSwapInterval(1);
    }

    void Feed(const SDL_Event& event, int height)
    {
        using namespace Engine;
        // SDL counts y downwards from the top and Input is fed y counted upwards: with a height of
        // 960, y 100 becomes 860.
        auto flip = [&](float x, float y) { return Vector2(x, static_cast<float>(height) - y); };
        switch (event.type)
        {
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::FeedMousePosition(flip(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID)
                break;
            // The position goes first so that the press is taken where it happened, even with no
            // motion event before it.
            Input::FeedMousePosition(flip(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            Input::FeedMouseButton(event.button.button == SDL_BUTTON_LEFT    ? 0
                                   : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                             : 2,
                                   event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            Input::FeedMouseWheel({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            auto phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                         : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                      : TouchPhase::Moved;
            // Finger positions are fractions of the window from the top left, so in a 540 by 960
            // window a y of 0.25 becomes 720 from the bottom.
            Input::FeedTouch(static_cast<int>(event.tfinger.fingerId),
                             {event.tfinger.x * static_cast<float>(w), (1 - event.tfinger.y) * static_cast<float>(h)},
                             phase);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL repeat the key-down; dropping repeats leaves one press and one
            // release.
            if (event.key.repeat)
                break;
            if (auto key = KeyOf(event.key.keysym.sym))
                Input::FeedKey(*key, event.type == SDL_KEYDOWN);
            break;
        default:
            break;
        }
    }
};

// The heap limit is set here so that it is in force before Run loads anything.
DesktopHost::DesktopHost() : _impl(std::make_unique<Impl>())
{
    ReturnLargeBlocksWhenFreed();
}

DesktopHost::~DesktopHost() = default;

int DesktopHost::Run(const DesktopSetup& setup)
{
    auto& impl = *_impl;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    int logSink = Engine::Log::AddSink([](Engine::LogLevel level, std::string_view line) {
        const char* prefix = level == Engine::LogLevel::Error     ? "error: "
                             : level == Engine::LogLevel::Warning ? "warning: "
                                                                  : "";
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    });
    try
    {
        auto dataFolder = DefaultDataFolder();
        if (!impl.files.CreateDirectory(dataFolder))
            Engine::Log::Warning("the data folder {} cannot be made; nothing will be saved", dataFolder);
        // Taken before the window opens, so a second copy on the same folder stops without showing
        // one; it is kept as long as the host lives.
        impl.lock = std::make_unique<InstanceLock>(dataFolder);
        if (!impl.lock->Held())
            throw Failure("Korvane is already running on " + dataFolder);
        impl.OpenWindow();
        auto assets = ProgramFolder() + "/assets";
        impl.renderer = std::make_unique<GlRenderer>(assets + "/shaders");

        impl.device =
            std::make_unique<LocalDevice>(dataFolder, LocalDevice::LanguageFromLocale(LocalDevice::SystemLocale()));
        impl.preferences = std::make_unique<ThreadedPreferenceWriter>(impl.files);
        Engine::Platform::Install({&impl.files, impl.device.get(), &impl.dialogs, &impl.web, impl.preferences.get(),
                                   &impl.images, &impl.fonts, dataFolder, assets});

        auto& world = Engine::World::Begin();
        Engine::SeedRandom(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        impl.audio = std::make_unique<SdlAudioOutput>(Engine::AudioMixer::Main());
        if (!impl.audio->Open())
            Engine::Log::Warning("{}", impl.audio->Problem());

        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(impl.window, &width, &height);
        // Fed before boot so that the first scene can already read the screen size.
        Engine::Input::FeedScreenSize(width, height);
        try
        {
            setup.boot();
        }
        catch (const std::exception& error)
        {
            // A missing font or a broken asset: nothing has been saved yet.
            throw Failure(error.what());
        }

        auto last = std::chrono::steady_clock::now();
        bool running = true;
        while (running)
        {
            SDL_Event event;
            while (SDL_PollEvent(&event))
            {
                if (event.type == SDL_QUIT)
                    running = false;
                else if (event.type == SDL_WINDOWEVENT)
                {
                    switch (event.window.event)
                    {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        impl.minimised = true;
                        world.Pause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        // SHOWN also arrives for a window that was never minimised, so only a real
                        // pause is ended.
                        if (impl.minimised)
                        {
                            impl.minimised = false;
                            world.Pause(false);
                        }
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        world.Focus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        world.Focus(false);
                        break;
                    default:
                        break;
                    }
                }
                else
                    impl.Feed(event, height);
            }
            if (quitSignalled)
                running = false;
            if (!running)
                break;

            auto now = std::chrono::steady_clock::now();
            float step = std::chrono::duration<float>(now - last).count();
            // Moves on even while minimised, so the first step after a long absence covers only
            // the last short wait, not the whole absence.
            last = now;
            if (impl.minimised)
            {
                // No frames run while paused; the loop idles until the window comes back.
                SDL_Delay(50);
                continue;
            }
            SDL_GL_GetDrawableSize(impl.window, &width, &height);
            Engine::Input::FeedScreenSize(width, height);
            // The hook captures by reference and draws at the size just read; framebuffer 0 is the
            // window's own, with 4 samples asked for.
            world.drawHook = [&] {
                impl.drawList.ClearFrame();
                if (setup.frame)
                    setup.frame(impl.drawList, width, height);
                impl.renderer->Render(impl.drawList, RenderTarget{0, width, height, 4});
            };
            world.RunFrame(step);
            impl.audio->Update(step);
            SDL_GL_SwapWindow(impl.window);

            // The target frame rate caps the loop whatever the display's rate.
            auto frameBudget = std::chrono::duration<double>(1.0 / std::max(1, Engine::Time::TargetFrameRate()));
            // Counts the frame and the wait in the swap: at a target of 30 with 16 ms spent, about
            // 17 ms are slept.
            auto spent = std::chrono::steady_clock::now() - now;
            if (spent < frameBudget)
                std::this_thread::sleep_for(frameBudget - spent);
        }
        // Quit comes first because the saves it brings go to the writer thread; WaitIdle then
        // holds on until that thread has nothing left to write, and the world ends last.
        world.Quit();
        impl.preferences->WaitIdle();
        impl.audio->Close();
        Engine::World::End();
    }
    catch (const Failure& failure)
    {
        std::fprintf(stderr, "Korvane cannot start: %s\n", failure.what());
        Engine::Log::RemoveSink(logSink);
        return 1;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "Korvane stopped: %s\n", error.what());
        Engine::Log::RemoveSink(logSink);
        return 1;
    }
    Engine::Log::RemoveSink(logSink);
    return 0;
}
}
