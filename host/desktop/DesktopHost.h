// The game in a real window: a portrait window through SDL2 and OpenGL ES 3.1, sized to fit the
// display and resizable, with mouse, wheel, touch, keys and sound. Minimising is the pause,
// window focus the focus callback; closing the window, SIGINT and SIGTERM quit as a player would.
#pragma once

#include "engine/render/DrawList.h"

#include <functional>
#include <memory>
#include <string>

namespace Host
{
struct DesktopSetup
{
    // Registers the content and loads the first scene; runs once the run has begun.
    std::function<void()> boot;
    // Fills the frame's draw list for a screen of the given size, in pixels.
    std::function<void(Engine::DrawList&, int width, int height)> frame;
};

class DesktopHost
{
public:
    DesktopHost();
    ~DesktopHost();

    // Runs until the player quits. Returns the process's exit code; a condition that stops the
    // game before it starts is one clear message on standard error and a non-zero code.
    int Run(const DesktopSetup& setup);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};
}
