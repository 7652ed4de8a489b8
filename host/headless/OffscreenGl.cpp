/*
 * Makes a GL ES 3.1 context through EGL and gives it a colour framebuffer to draw into. The
 * constructor finds a display, makes the context current and builds the framebuffer; Resize builds
 * it anew, and the renderer learns its name and size from Target. ReadRgba, Finish and
 * RendererName do not select the context themselves, so call MakeCurrent first if another has been
 * in use on the thread.
 */
#include "host/headless/OffscreenGl.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace Host
{
namespace
{
// Returns an initialised display, which the caller must terminate. If the surfaceless one is
// missing or fails to initialise, the default display is tried, and only its failure throws.
EGLDisplay OpenDisplay()
{
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // With no display, this asks for EGL's client extensions; it gives null where they are not
    // supported. The text must be checked because eglGetProcAddress may return a pointer for a
    // function the driver lacks.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (getPlatformDisplay && extensions &&
        std::string_view(extensions).find("EGL_MESA_platform_surfaceless") != std::string_view::npos)
    {
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr))
            return display;
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        throw std::runtime_error(
            fmt::format("No EGL display for off-screen drawing (EGL error 0x{:x})", eglGetError()));
    return display;
}
}

OffscreenGl::OffscreenGl(int width, int height, int samples) : _width(width), _height(height), _samples(samples)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("An off-screen picture needs a positive size");
    EGLDisplay display = OpenDisplay();
    _display = display;
    if (!eglBindAPI(EGL_OPENGL_ES_API))
        throw std::runtime_error("EGL cannot bind the GL ES API");
    // Pairs of name and value closed by EGL_NONE. No depth or samples are asked for, since drawing
    // goes to the framebuffer object, not to an EGL surface.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES3_BIT,
                                       EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display, configAttributes, &config, 1, &count);
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 1, EGL_NONE};
    // Without a matching config the context is made with none, which also rules out the pbuffer
    // further down.
    EGLContext context =
        eglCreateContext(display, count > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT)
    {
        eglTerminate(display);
        throw std::runtime_error(fmt::format("EGL gives no GL ES 3.1 context (error 0x{:x})", eglGetError()));
    }
    _context = context;
    // Surfaceless when the driver allows it; otherwise a tiny pbuffer only to make the context current.
    EGLSurface surface = EGL_NO_SURFACE;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) && count > 0)
    {
        // Its size does not matter, because the pictures are drawn into the framebuffer object.
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
        _surface = surface;
        if (surface == EGL_NO_SURFACE || !eglMakeCurrent(display, surface, surface, context))
        {
            eglDestroyContext(display, context);
            eglTerminate(display);
            throw std::runtime_error(fmt::format("EGL cannot make the context current (error 0x{:x})", eglGetError()));
        }
    }
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for 8 where the driver allows 4 gives 4, and 0 gives 1; the inner max keeps the upper
    // bound from falling below the lower, which clamp requires.
    _samples = std::clamp(_samples, 1, std::max(maxSamples, 1));
    MakeFramebuffer();
}

OffscreenGl::~OffscreenGl()
{
    // GL deletes names in the current context, so this one is made current first, and let go
    // before it is destroyed.
    MakeCurrent();
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_colour);
    auto display = static_cast<EGLDisplay>(_display);
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (_surface)
        eglDestroySurface(display, static_cast<EGLSurface>(_surface));
    eglDestroyContext(display, static_cast<EGLContext>(_context));
    eglTerminate(display);
}

void OffscreenGl::MakeFramebuffer()
{
    // A rebuild frees the old pair first; a RenderTarget taken before Resize still carries the old
    // name and size, so ask Target again.
    if (_framebuffer)
    {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(1, &_colour);
    }
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glGenRenderbuffers(1, &_colour);
    glBindRenderbuffer(GL_RENDERBUFFER, _colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("Cannot make a {}x{} off-screen framebuffer", _width, _height));
}

void OffscreenGl::Resize(int width, int height)
{
    // Checked before anything changes, so a refused size leaves the old framebuffer in use.
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("An off-screen picture needs a positive size");
    _width = width;
    _height = height;
    MakeCurrent();
    MakeFramebuffer();
}

RenderTarget OffscreenGl::Target() const
{
    return {_framebuffer, _width, _height, _samples};
}

std::vector<std::uint8_t> OffscreenGl::ReadRgba() const
{
    return ReadFramebufferRgba(_framebuffer, _width, _height);
}

void OffscreenGl::Finish() const
{
    glFinish();
}

void OffscreenGl::MakeCurrent() const
{
    auto display = static_cast<EGLDisplay>(_display);
    auto surface = static_cast<EGLSurface>(_surface ? _surface : EGL_NO_SURFACE);
    eglMakeCurrent(display, surface, surface, static_cast<EGLContext>(_context));
}

const char* OffscreenGl::RendererName() const
{
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}
}
