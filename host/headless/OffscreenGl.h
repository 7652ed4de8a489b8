// A GL ES 3.1 context with no window and no display, for screenshots, benchmarks and tests: EGL on
// Mesa's surfaceless platform (llvmpipe in software where there is no GPU), falling back to the default
// display with a small pbuffer. It owns a framebuffer of a given size that the renderer draws into and
// that can be read back. The context is current on the thread that made it.
#pragma once

#include <cstdint>
#include <vector>

#include "host/render/GlRenderer.h"

namespace Host
{
class OffscreenGl
{
public:
    // Throws std::runtime_error when no GL ES 3.1 context can be had.
    OffscreenGl(int width, int height, int samples = 4);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    void Resize(int width, int height);
    // Where the renderer draws: this context's framebuffer, with the requested multisampling.
    RenderTarget Target() const;
    // Waits for drawing to finish and returns the pixels, RGBA8 with the top row first.
    std::vector<std::uint8_t> ReadRgba() const;
    // Blocks until the GPU (or llvmpipe) has finished everything asked of it; for timing.
    void Finish() const;
    void MakeCurrent() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    // The driver's own name for itself, such as "llvmpipe (LLVM 15.0.6, 256 bits)".
    const char* RendererName() const;

private:
    void MakeFramebuffer();

    void* _display = nullptr;
    void* _context = nullptr;
    void* _surface = nullptr;
    unsigned _framebuffer = 0;
    unsigned _colour = 0;
    int _width;
    int _height;
    int _samples;
};
}
