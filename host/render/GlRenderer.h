// Draws a frame's draw list with OpenGL ES 3.1: every camera in depth order with its sky, meshes, sea,
// particles and camera-space UI, then the overlay UI. The cameras draw into a multisampled picture of its
// own, so a window and an off-screen target get the same smooth edges. That is resolved into the target,
// and the last camera's colour grade and the overlay UI, which need one sample a pixel, are drawn there;
// so is the sky when one camera draws it over the whole picture, under the resolved world.
// Meshes and textures are uploaded on first use and again when their version moves on; ones not drawn
// for a while are let go. Needs a current GL ES 3.1 context on the calling thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <GLES3/gl31.h>

#include "engine/render/DrawList.h"

namespace Host
{
struct RenderTarget
{
    GLuint framebuffer = 0; // 0 is the window
    int width = 0;
    int height = 0;
    int samples = 4; // 1 draws straight into the target
};

struct RenderStats
{
    int drawCalls = 0;
    int triangles = 0;
    int culledItems = 0;
    int meshUploads = 0;
    int textureUploads = 0;
};

class GlRenderer
{
public:
    // Compiles every shader from the folder; throws naming the file that is missing or broken.
    explicit GlRenderer(const std::filesystem::path& shaderFolder);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Render(const Engine::DrawList& list, const RenderTarget& target);
    // What the last Render did.
    const RenderStats& Stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

// The framebuffer's pixels as RGBA8, top row first (GL's rows run bottom-up).
std::vector<std::uint8_t> ReadFramebufferRgba(GLuint framebuffer, int width, int height);
}
