#include "host/render/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "host/render/GlProgram.h"

namespace Host
{
namespace
{
using namespace Engine;

constexpr std::uint64_t ForgetAfterFrames = 300;
constexpr int NoiseSize = 256;
// The sky the sea mirrors, worked out once a frame on this many pixels across.
constexpr int SkyMapSize = 256;
// How old the previous frame's sky map may be and still serve: the clouds drift a small part of a
// texel in that time.
constexpr float SkyMapLagSeconds = 0.05f;

struct PackedVertex
{
    float position[3];
    float normal[3];
    std::uint8_t colour[4];
    float uv[2];
};

struct ParticleInstance
{
    float positionSize[4];
    float colour[4];
    float rotation;
};

struct UiVertex
{
    float position[3];
    float uv[2];
    std::uint8_t colour[4];
    float uvRect[4];
};

struct GpuMesh
{
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    std::uint64_t version = 0;
    std::uint64_t lastFrame = 0;
};

struct GpuTexture
{
    GLuint id = 0;
    std::uint64_t version = 0;
    int width = 0, height = 0;
    TextureFormat format = TextureFormat::Rgba8;
    std::uint64_t lastFrame = 0;
};

std::uint8_t ToByte(float v)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Uploads a picture with its whole mipmap chain, each level the box-filtered half of the one above.
// Made here rather than by glGenerateMipmap: a software driver compiles a blit program for that call,
// for each pixel format, which is a large part of the start-up.
void UploadMipmapped(GLint internalFormat, GLenum format, int channels, int width, int height,
                     const std::uint8_t* pixels)
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> level, half;
    for (int index = 0;; ++index)
    {
        glTexImage2D(GL_TEXTURE_2D, index, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
        if (width == 1 && height == 1)
            return;
        const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
        half.resize(static_cast<std::size_t>(halfWidth * halfHeight * channels));
        auto at = [&](int x, int y, int c) { return pixels[static_cast<std::size_t>((y * width + x) * channels + c)]; };
        for (int y = 0; y < halfHeight; ++y)
        {
            const int y0 = std::min(y * 2, height - 1), y1 = std::min(y * 2 + 1, height - 1);
            for (int x = 0; x < halfWidth; ++x)
            {
                const int x0 = std::min(x * 2, width - 1), x1 = std::min(x * 2 + 1, width - 1);
                for (int c = 0; c < channels; ++c)
                    half[static_cast<std::size_t>((y * halfWidth + x) * channels + c)] = static_cast<std::uint8_t>(
                        (at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c) + 2) / 4);
            }
        }
        level.swap(half);
        pixels = level.data();
        width = halfWidth;
        height = halfHeight;
    }
}

// Two independent smooth noises, in red and green, that tile across the texture: value noise on lattices
// that divide its size.
std::vector<std::uint8_t> MakeNoise()
{
    auto hash = [](int x, int y, int seed) {
        std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                          static_cast<std::uint32_t>(seed) * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
    };
    std::vector<std::uint8_t> bytes(NoiseSize * NoiseSize * 2);
    for (int channel = 0; channel < 2; ++channel)
    {
        std::vector<float> field(NoiseSize * NoiseSize, 0.0f);
        float amplitude = 1.0f;
        for (int cells = 4, octave = 0; cells <= 64; cells *= 2, ++octave, amplitude *= 0.5f)
        {
            float scale = static_cast<float>(cells) / NoiseSize;
            int seed = octave + channel * 17;
            for (int y = 0; y < NoiseSize; ++y)
                for (int x = 0; x < NoiseSize; ++x)
                {
                    float fx = x * scale, fy = y * scale;
                    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
                    float tx = fx - ix, ty = fy - iy;
                    tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
                    ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
                    auto at = [&](int cx, int cy) { return hash(cx % cells, cy % cells, seed); };
                    float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
                    float bottom = a + (b - a) * tx, top = c + (d - c) * tx;
                    field[y * NoiseSize + x] += amplitude * (bottom + (top - bottom) * ty);
                }
        }
        auto [lo, hi] = std::minmax_element(field.begin(), field.end());
        float low = *lo, span = std::max(*hi - *lo, 1e-6f);
        for (std::size_t i = 0; i < field.size(); ++i)
            bytes[i * 2 + channel] = ToByte((field[i] - low) / span);
    }
    return bytes;
}

// The six planes of a view frustum, pointing inwards, from a projection times view matrix.
struct Frustum
{
    glm::vec4 planes[6];

    explicit Frustum(const glm::mat4& m)
    {
        glm::mat4 t = glm::transpose(m);
        planes[0] = t[3] + t[0];
        planes[1] = t[3] - t[0];
        planes[2] = t[3] + t[1];
        planes[3] = t[3] - t[1];
        planes[4] = t[3] + t[2];
        planes[5] = t[3] - t[2];
        for (glm::vec4& p : planes)
            p /= glm::length(glm::vec3(p));
    }

    bool Sees(const glm::vec3& centre, float radius) const
    {
        for (const glm::vec4& p : planes)
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius)
                return false;
        return true;
    }
};

struct CameraFrame
{
    const CameraView* view = nullptr;
    glm::mat4 viewProj{1.0f};
    glm::mat4 inverseViewProj{1.0f};
    glm::vec3 position{0.0f}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    int x = 0, y = 0, width = 1, height = 1;
};
}

struct GlRenderer::Impl
{
    // The software rasteriser runs every branch of a shader for every pixel, so the cases that differ
    // per draw are programs of their own: the lit one with and without the underwater caustics, each
    // also as a smooth, untextured paint alone, the particles by shape and the UI by mode. `lit` is the
    // one the frame draws with, `litSmooth` its smooth paint.
    std::unique_ptr<GlProgram> litPlain, litCaustics, smoothPlain, smoothCaustics, sky, sea, post;
    // Resolve programs by sample count, each made when a target first asks for it.
    std::map<int, std::unique_ptr<GlProgram>> resolves;
    std::unique_ptr<GlProgram> skyMap;
    std::filesystem::path shaderFolder;
    std::array<std::unique_ptr<GlProgram>, 4> particleShapes;
    std::array<std::unique_ptr<GlProgram>, 3> uiModes;
    GlProgram* lit = nullptr;
    GlProgram* litSmooth = nullptr;
    // The programs that take the frame's shared values.
    std::vector<GlProgram*> sharing;
    std::unordered_map<std::uint64_t, GpuMesh> meshes;
    std::unordered_map<std::uint64_t, GpuTexture> textures;
    std::unordered_map<std::uint64_t, const Texture*> frameTextures;
    GLuint noiseTexture = 0, whiteTexture = 0;
    // The sky the sea mirrors, made each frame in turn into one of two pictures, noting what it was made
    // for. A frame reads the one its predecessor made moments before for the same sky: the software
    // rasteriser has finished that one, where reading this frame's would make the frame wait for it.
    struct SkyMap
    {
        GLuint fbo = 0, texture = 0;
        std::uint64_t frame = 0; // made for this frame; 0 for none yet
        float time = 0.0f;
        SkyParameters sky;
        glm::vec3 fog{0.0f};
    };
    std::array<SkyMap, 2> skyMaps;
    GLuint emptyVao = 0;
    GLuint particleVao = 0, cornerVbo = 0, instanceVbo = 0;
    GLuint uiVao = 0, uiVbo = 0;
    std::shared_ptr<Mesh> seaPlane;
    // The scene's colour is a texture, multisampled or not, so that a shader can resolve it.
    GLuint sceneFbo = 0, sceneColour = 0, sceneDepth = 0;
    int sceneWidth = 0, sceneHeight = 0, sceneSamples = 0;
    GLuint postFbo = 0, postTexture = 0;
    int postWidth = 0, postHeight = 0;
    // While the sky waits to go under the resolved world, the multisampled picture's alpha is how much of
    // it each sample lets through: opaque surfaces none, see-through ones (1 - alpha) of what was there.
    bool skyThrough = false;
    std::uint64_t frame = 0;
    float currentTime = 0.0f;
    const SeaParameters* frameSea = nullptr;
    RenderStats stats;
    std::vector<ParticleInstance> instanceScratch;
    std::vector<UiVertex> uiScratch;

    explicit Impl(const std::filesystem::path& folder) : shaderFolder(folder)
    {
        litPlain = std::make_unique<GlProgram>(folder, "lit.vert", "lit.frag");
        litCaustics = std::make_unique<GlProgram>(folder, "lit.vert", "lit.frag", "#define CAUSTICS 1");
        smoothPlain = std::make_unique<GlProgram>(folder, "lit.vert", "lit.frag", "#define SMOOTH_PAINT 1");
        smoothCaustics =
            std::make_unique<GlProgram>(folder, "lit.vert", "lit.frag", "#define CAUSTICS 1\n#define SMOOTH_PAINT 1");
        lit = litPlain.get();
        litSmooth = smoothPlain.get();
        sky = std::make_unique<GlProgram>(folder, "sky.vert", "sky.frag");
        sea = std::make_unique<GlProgram>(folder, "sea.vert", "sea.frag");
        for (std::size_t shape = 0; shape < particleShapes.size(); ++shape)
            particleShapes[shape] = std::make_unique<GlProgram>(folder, "particle.vert", "particle.frag",
                                                                fmt::format("#define SHAPE {}", shape));
        for (std::size_t mode = 0; mode < uiModes.size(); ++mode)
            uiModes[mode] =
                std::make_unique<GlProgram>(folder, "ui.vert", "ui.frag", fmt::format("#define MODE {}", mode));
        post = std::make_unique<GlProgram>(folder, "post.vert", "post.frag");
        skyMap = std::make_unique<GlProgram>(folder, "resolve.vert", "skymap.frag");
        sharing = {litPlain.get(), litCaustics.get(), smoothPlain.get(), smoothCaustics.get(),
                   sky.get(),      sea.get(),         post.get()};
        for (auto& program : particleShapes)
            sharing.push_back(program.get());
        for (auto& program : uiModes)
            sharing.push_back(program.get());

        glGenTextures(1, &noiseTexture);
        glBindTexture(GL_TEXTURE_2D, noiseTexture);
        UploadMipmapped(GL_RG8, GL_RG, 2, NoiseSize, NoiseSize, MakeNoise().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);

        for (SkyMap& map : skyMaps)
            MakePicture(SkyMapSize, SkyMapSize, map.texture, map.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);

        glGenTextures(1, &whiteTexture);
        glBindTexture(GL_TEXTURE_2D, whiteTexture);
        const std::uint8_t white[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

        glGenVertexArrays(1, &emptyVao);

        glGenVertexArrays(1, &particleVao);
        glBindVertexArray(particleVao);
        glGenBuffers(1, &cornerVbo);
        glBindBuffer(GL_ARRAY_BUFFER, cornerVbo);
        const float corners[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
        glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glGenBuffers(1, &instanceVbo);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        const GLsizei stride = sizeof(ParticleInstance);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(ParticleInstance, positionSize)));
        glVertexAttribDivisor(1, 1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(ParticleInstance, colour)));
        glVertexAttribDivisor(2, 1);
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(ParticleInstance, rotation)));
        glVertexAttribDivisor(3, 1);

        glGenVertexArrays(1, &uiVao);
        glBindVertexArray(uiVao);
        glGenBuffers(1, &uiVbo);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
        const GLsizei uiStride = sizeof(UiVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, uiStride,
                              reinterpret_cast<void*>(offsetof(UiVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, uiStride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, uiStride,
                              reinterpret_cast<void*>(offsetof(UiVertex, colour)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, uiStride, reinterpret_cast<void*>(offsetof(UiVertex, uvRect)));
        glBindVertexArray(0);

        // The sea is one flat square; its waves live in the fragment shader, so two triangles do.
        seaPlane = std::make_shared<Mesh>();
        for (glm::vec3 p : {glm::vec3(-1, 0, -1), glm::vec3(-1, 0, 1), glm::vec3(1, 0, 1), glm::vec3(1, 0, -1)})
            seaPlane->vertices.push_back({p, {0, 1, 0}, glm::vec4(1.0f), {0, 0}});
        seaPlane->indices = {0, 1, 2, 0, 2, 3};
        seaPlane->MarkChanged();
    }

    ~Impl()
    {
        for (auto& [id, mesh] : meshes)
            Release(mesh);
        for (auto& [id, texture] : textures)
            glDeleteTextures(1, &texture.id);
        glDeleteTextures(1, &noiseTexture);
        glDeleteTextures(1, &whiteTexture);
        for (SkyMap& map : skyMaps)
        {
            glDeleteFramebuffers(1, &map.fbo);
            glDeleteTextures(1, &map.texture);
        }
        glDeleteVertexArrays(1, &emptyVao);
        glDeleteVertexArrays(1, &particleVao);
        glDeleteVertexArrays(1, &uiVao);
        GLuint buffers[] = {cornerVbo, instanceVbo, uiVbo};
        glDeleteBuffers(3, buffers);
        ReleaseScene();
        ReleasePost();
    }

    static void Release(GpuMesh& mesh)
    {
        glDeleteVertexArrays(1, &mesh.vao);
        GLuint buffers[] = {mesh.vbo, mesh.ibo};
        glDeleteBuffers(2, buffers);
    }

    void ReleaseScene()
    {
        if (sceneFbo)
            glDeleteFramebuffers(1, &sceneFbo);
        if (sceneColour)
            glDeleteTextures(1, &sceneColour);
        if (sceneDepth)
            glDeleteRenderbuffers(1, &sceneDepth);
        sceneFbo = sceneColour = sceneDepth = 0;
    }

    void ReleasePost()
    {
        if (postFbo)
            glDeleteFramebuffers(1, &postFbo);
        if (postTexture)
            glDeleteTextures(1, &postTexture);
        postFbo = postTexture = 0;
    }

    void EnsureScene(int width, int height, int samples)
    {
        if (sceneFbo && width == sceneWidth && height == sceneHeight && samples == sceneSamples)
            return;
        ReleaseScene();
        sceneWidth = width;
        sceneHeight = height;
        sceneSamples = samples;
        glGenFramebuffers(1, &sceneFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
        glGenTextures(1, &sceneColour);
        if (samples > 1)
        {
            // Fixed sample positions: the depth buffer beside it is a renderbuffer.
            glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, sceneColour);
            glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RGBA8, width, height, GL_TRUE);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, sceneColour, 0);
        }
        else
        {
            glBindTexture(GL_TEXTURE_2D, sceneColour);
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColour, 0);
        }
        glGenRenderbuffers(1, &sceneDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error(
                fmt::format("Cannot make a {}x{} picture with {} samples", width, height, samples));
    }

    void EnsurePost(int width, int height)
    {
        if (postFbo && width == postWidth && height == postHeight)
            return;
        ReleasePost();
        postWidth = width;
        postHeight = height;
        MakePicture(width, height, postTexture, postFbo);
    }

    // A one-sample colour picture that a later pass reads, with its framebuffer, left bound.
    static void MakePicture(int width, int height, GLuint& texture, GLuint& framebuffer)
    {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }

    GpuMesh& MeshFor(const Mesh& mesh)
    {
        GpuMesh& gpu = meshes[mesh.Id()];
        gpu.lastFrame = frame;
        if (gpu.vao && gpu.version == mesh.Version())
            return gpu;
        if (!gpu.vao)
        {
            glGenVertexArrays(1, &gpu.vao);
            glGenBuffers(1, &gpu.vbo);
            glGenBuffers(1, &gpu.ibo);
            glBindVertexArray(gpu.vao);
            glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
            const GLsizei stride = sizeof(PackedVertex);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offsetof(PackedVertex, position)));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                  reinterpret_cast<void*>(offsetof(PackedVertex, colour)));
            glEnableVertexAttribArray(3);
            glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offsetof(PackedVertex, uv)));
        }
        std::vector<PackedVertex> packed;
        packed.reserve(mesh.vertices.size());
        for (const MeshVertex& v : mesh.vertices)
            packed.push_back({{v.position.x, v.position.y, v.position.z},
                              {v.normal.x, v.normal.y, v.normal.z},
                              {ToByte(v.colour.r), ToByte(v.colour.g), ToByte(v.colour.b), ToByte(v.colour.a)},
                              {v.uv.x, v.uv.y}});
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(),
                     GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
        gpu.version = mesh.Version();
        ++stats.meshUploads;
        return gpu;
    }

    // Binds the texture to unit 0; false when there is none to bind.
    bool BindTexture(std::uint64_t id)
    {
        glActiveTexture(GL_TEXTURE0);
        if (id == 0)
        {
            glBindTexture(GL_TEXTURE_2D, whiteTexture);
            return false;
        }
        auto source = frameTextures.find(id);
        auto cached = textures.find(id);
        if (source == frameTextures.end())
        {
            // Not handed to this frame: the last upload still serves, if there was one.
            glBindTexture(GL_TEXTURE_2D, cached != textures.end() ? cached->second.id : whiteTexture);
            return cached != textures.end();
        }
        const Texture& texture = *source->second;
        GpuTexture& gpu = textures[id];
        gpu.lastFrame = frame;
        if (!gpu.id)
            glGenTextures(1, &gpu.id);
        glBindTexture(GL_TEXTURE_2D, gpu.id);
        if (gpu.version != texture.Version())
        {
            bool red = texture.Format() == TextureFormat::R8;
            GLenum format = red ? GL_RED : GL_RGBA;
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            if (texture.mipmaps)
                UploadMipmapped(red ? GL_R8 : GL_RGBA8, format, red ? 1 : 4, texture.Width(), texture.Height(),
                                texture.Pixels().data());
            else if (gpu.width == texture.Width() && gpu.height == texture.Height() && gpu.format == texture.Format() &&
                     gpu.version != 0)
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), format, GL_UNSIGNED_BYTE,
                                texture.Pixels().data());
            else
                glTexImage2D(GL_TEXTURE_2D, 0, red ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0, format,
                             GL_UNSIGNED_BYTE, texture.Pixels().data());
            GLint magnify = texture.smooth ? GL_LINEAR : GL_NEAREST;
            GLint minify =
                texture.mipmaps ? (texture.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : magnify;
            GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
            gpu.version = texture.Version();
            gpu.width = texture.Width();
            gpu.height = texture.Height();
            gpu.format = texture.Format();
            ++stats.textureUploads;
        }
        return true;
    }

    void SetSea(GlProgram& program, const SeaParameters& sea, float time)
    {
        auto vec3 = [&](const char* name, const glm::vec3& v) {
            glUniform3fv(program.Uniform(name), 1, glm::value_ptr(v));
        };
        float waves[24];
        float phases[6];
        for (int i = 0; i < 6; ++i)
        {
            const SeaWave& w = sea.waves[i];
            float angle = glm::radians(w.directionDegrees);
            float k = 2.0f * std::numbers::pi_v<float> / std::max(w.wavelength, 0.01f);
            double omega = w.speed > 0.0f ? k * w.speed : std::sqrt(9.81 * k);
            waves[i * 4 + 0] = std::sin(angle);
            waves[i * 4 + 1] = std::cos(angle);
            waves[i * 4 + 2] = k;
            waves[i * 4 + 3] = w.amplitude;
            phases[i] = static_cast<float>(std::fmod(omega * time, 2.0 * std::numbers::pi));
        }
        glUniform4fv(program.Uniform("uWaves[0]"), 6, waves);
        glUniform1fv(program.Uniform("uWavePhase[0]"), 6, phases);
        vec3("uDeepColour", sea.deepColour);
        vec3("uScatterColour", sea.scatterColour);
        vec3("uSeaLook", {sea.glitter, sea.reflection, sea.extent});
        vec3("uSeaColour", sea.deepColour);
        glUniform1f(program.Uniform("uSeaLevel"), sea.level);
    }

    void SetEnvironment(GlProgram& program, const DrawList& list, const CameraFrame& camera)
    {
        program.Use();
        auto vec3 = [&](const char* name, const glm::vec3& v) {
            glUniform3fv(program.Uniform(name), 1, glm::value_ptr(v));
        };
        glUniformMatrix4fv(program.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(camera.viewProj));
        glUniformMatrix4fv(program.Uniform("uInverseViewProj"), 1, GL_FALSE, glm::value_ptr(camera.inverseViewProj));
        vec3("uCameraPos", camera.position);
        vec3("uCameraRight", camera.right);
        vec3("uCameraUp", camera.up);
        vec3("uCameraForward", camera.forward);
        vec3("uLightDir", -glm::normalize(list.light.direction));
        vec3("uLightColour", list.light.colour * list.light.intensity);
        vec3("uAmbientSky", list.ambient.skyColour * list.ambient.intensity);
        vec3("uAmbientGround", list.ambient.groundColour * list.ambient.intensity);
        vec3("uFogColour", list.fog.colour);
        vec3("uFogRange", {list.fog.start, list.fog.end, list.fog.enabled ? 1.0f : 0.0f});
        glUniform1f(program.Uniform("uTime"), list.time);

        const SkyParameters& sky = list.sky;
        vec3("uZenith", sky.zenithColour);
        vec3("uHorizon", sky.horizonColour);
        vec3("uSunDir", glm::normalize(sky.sunDirection));
        vec3("uSunColour", sky.sunColour);
        float discCosine = std::cos(glm::radians(std::max(sky.sunSize, 0.05f)));
        glUniform4f(program.Uniform("uSunParams"), discCosine, sky.sunGlow, std::clamp(sky.haze, 0.0f, 1.0f),
                    std::clamp(sky.cloudCover, 0.0f, 1.0f));
        vec3("uCloudColour", sky.cloudColour);
        vec3("uCloudShade", sky.cloudShadeColour);
        float drift = std::fmod(list.time * sky.cloudSpeed * 0.002f, 300.0f);
        glUniform2f(program.Uniform("uCloudOffset"), drift, drift * 0.37f);

        SetSea(program, list.sea, list.time);

        glUniform1i(program.Uniform("uTexture"), 0);
        glUniform1i(program.Uniform("uNoise"), 1);
        glUniform1i(program.Uniform("uSkyMap"), 2);
        glUniform1i(program.Uniform("uScene"), 0);
    }

    void DrawMesh(const GpuMesh& gpu)
    {
        glBindVertexArray(gpu.vao);
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        stats.triangles += gpu.indexCount / 3;
    }

    void DrawItem(const Engine::DrawItem& item)
    {
        const Material& m = item.material;
        std::uint64_t textureId = m.texture ? m.texture->Id() : m.textureId;
        bool smooth = m.kind == MaterialKind::Lit && !m.flatShading && textureId == 0;
        GlProgram* program = smooth ? litSmooth : lit;
        if (m.kind == MaterialKind::Sea)
            program = sea.get();
        else if (m.kind == MaterialKind::Sky)
            program = sky.get();
        program->Use();
        glUniformMatrix4fv(program->Uniform("uWorld"), 1, GL_FALSE, glm::value_ptr(item.world));
        if (program == sea.get() && m.water)
        {
            // A water look of its own for this surface only.
            SetSea(*sea, *m.water, currentTime);
        }
        if (program == lit || program == litSmooth)
        {
            glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.world));
            glUniformMatrix3fv(program->Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
            glUniform4fv(program->Uniform("uColour"), 1, glm::value_ptr(m.colour));
            glUniform3fv(program->Uniform("uEmission"), 1, glm::value_ptr(m.emission));
            glUniform1i(program->Uniform("uUseFog"), m.fog ? 1 : 0);
        }
        if (program == lit)
        {
            int kind = 0;
            if (m.kind == MaterialKind::Unlit)
                kind = 1;
            else if (m.kind == MaterialKind::WaterTinted)
                kind = 2;
            else if (m.kind == MaterialKind::Particle)
                kind = 3;
            glUniform1i(lit->Uniform("uKind"), kind);
            glUniform1i(lit->Uniform("uFlat"), m.flatShading ? 1 : 0);
            glUniform1i(lit->Uniform("uHasTexture"), BindTexture(textureId) ? 1 : 0);
        }
        else if (program == sky.get())
        {
            glUniform1i(sky->Uniform("uFullScreen"), 0);
        }
        if (m.doubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        DrawMesh(MeshFor(*item.mesh));
        if (program == sea.get() && m.water && frameSea)
            SetSea(*sea, *frameSea, currentTime);
    }

    void SetBlend(BlendMode blend)
    {
        if (blend == BlendMode::Opaque)
        {
            glDepthMask(GL_TRUE);
            if (skyThrough)
            {
                // Whatever alpha the shader writes, an opaque surface hides the sky behind it.
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_ONE, GL_ZERO, GL_ZERO, GL_ZERO);
            }
            else
                glDisable(GL_BLEND);
            return;
        }
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        // Every shader writes premultiplied colour, so one pair of factors serves both kinds. Light added
        // on top leaves the alpha as it was: it covers nothing.
        if (blend == BlendMode::Additive)
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        else
            BlendOver();
    }

    // Premultiplied colour over what is there.
    void BlendOver()
    {
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, skyThrough ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    // A camera drawn last leaves its colour grade to the resolved picture (gradeHere false). With skyLater
    // it clears to black that lets all of the sky through, and leaves the sky itself to DrawSkyUnder.
    void DrawCamera(const DrawList& list, const CameraFrame& camera, std::size_t cameraIndex, bool gradeHere,
                    bool skyLater)
    {
        const CameraView& view = *camera.view;
        glViewport(camera.x, camera.y, camera.width, camera.height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(camera.x, camera.y, camera.width, camera.height);
        glDepthMask(GL_TRUE);
        switch (view.clear)
        {
        case ClearFlags::Sky:
            if (skyLater)
                glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            else
                glClearColor(list.fog.colour.r, list.fog.colour.g, list.fog.colour.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case ClearFlags::SolidColour:
            glClearColor(view.clearColour.r, view.clearColour.g, view.clearColour.b, view.clearColour.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case ClearFlags::DepthOnly:
            // Nothing draws with the stencil; clearing it too keeps the packed depth clear whole.
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case ClearFlags::Nothing:
            break;
        }

        for (GlProgram* program : {lit, litSmooth, sky.get(), sea.get()})
            SetEnvironment(*program, list, camera);
        for (auto& program : particleShapes)
            SetEnvironment(*program, list, camera);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, noiseTexture);

        Frustum frustum(camera.viewProj);
        std::vector<std::pair<float, const Engine::DrawItem*>> opaque, blended;
        for (const Engine::DrawItem& item : list.items)
        {
            if (!item.mesh || item.mesh->indices.empty() || !(view.layerMask & (1u << (item.layer & 31))))
                continue;
            const Aabb& bounds = item.mesh->Bounds();
            glm::vec3 centre = glm::vec3(item.world * glm::vec4(bounds.Centre(), 1.0f));
            float scale = std::max({glm::length(glm::vec3(item.world[0])), glm::length(glm::vec3(item.world[1])),
                                    glm::length(glm::vec3(item.world[2]))});
            float radius = glm::length(bounds.Size()) * 0.5f * scale;
            if (item.material.kind != MaterialKind::Sky && !frustum.Sees(centre, radius))
            {
                ++stats.culledItems;
                continue;
            }
            float distance = glm::dot(centre - camera.position, camera.forward);
            bool isBlended = item.material.blend != BlendMode::Opaque || item.material.kind == MaterialKind::Particle;
            (isBlended ? blended : opaque).push_back({distance, &item});
        }
        // Near to far, so the depth test turns away most hidden pixels before they are shaded.
        std::stable_sort(opaque.begin(), opaque.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::stable_sort(blended.begin(), blended.end(), [](auto& a, auto& b) { return a.first > b.first; });

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        SetBlend(BlendMode::Opaque);
        for (auto& [distance, item] : opaque)
            DrawItem(*item);

        if (list.sea.enabled && (view.layerMask & (1u << (list.sea.layer & 31))))
        {
            glm::vec3 centre{camera.position.x, list.sea.level, camera.position.z};
            glm::mat4 world = glm::translate(glm::mat4(1.0f), centre) *
                              glm::scale(glm::mat4(1.0f), glm::vec3(list.sea.extent, 1.0f, list.sea.extent));
            sea->Use();
            glUniformMatrix4fv(sea->Uniform("uWorld"), 1, GL_FALSE, glm::value_ptr(world));
            // Seen from below the plane would be culled away; the sea is the same from both sides.
            glDisable(GL_CULL_FACE);
            DrawMesh(MeshFor(*seaPlane));
        }

        if (view.clear == ClearFlags::Sky && !skyLater)
        {
            // Last of the opaque world, so it shades only the pixels nothing else covered.
            sky->Use();
            glUniform1i(sky->Uniform("uFullScreen"), 1);
            glDepthMask(GL_FALSE);
            DrawFullScreenTriangle();
            glDepthMask(GL_TRUE);
        }

        for (auto& [distance, item] : blended)
        {
            SetBlend(item->material.kind == MaterialKind::Particle && item->material.blend == BlendMode::Opaque
                         ? BlendMode::Transparent
                         : item->material.blend);
            DrawItem(*item);
        }

        DrawParticles(list, camera);

        for (std::size_t i = 0; i < list.ui.size(); ++i)
            if (list.ui[i].space == UiSpace::Camera && list.ui[i].cameraIndex == cameraIndex)
                DrawUi(list.ui[i], camera.x, camera.y, camera.width, camera.height, &view.projection);

        glDisable(GL_SCISSOR_TEST);
        SetBlend(BlendMode::Opaque);
        if (view.grade.enabled && gradeHere)
            GradeInPlace(view.grade, camera);
    }

    // The first camera's sky into the post picture, one sample a pixel, for the world to be resolved over.
    // Below the horizon the sky is the fog colour, which the clear gives: only the rows that show some sky
    // are drawn.
    void DrawSkyUnder(const DrawList& list, const CameraFrame& camera)
    {
        EnsurePost(sceneWidth, sceneHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, postFbo);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(list.fog.colour.r, list.fog.colour.g, list.fog.colour.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // The ray through a pixel is the same difference the sky's vertex shader takes; along a row its
        // height is linear, so the row's two ends tell whether any of it looks upwards.
        auto rayHeight = [&](float ndcX, float ndcY) {
            glm::vec4 far = camera.inverseViewProj * glm::vec4(ndcX, ndcY, 1.0f, 1.0f);
            glm::vec4 near = camera.inverseViewProj * glm::vec4(ndcX, ndcY, -1.0f, 1.0f);
            return far.y / far.w - near.y / near.w;
        };
        const float left = 1.0f / camera.width - 1.0f, right = 1.0f - 1.0f / camera.width;
        int lowest = camera.height, highest = -1;
        for (int row = 0; row < camera.height; ++row)
        {
            float ndcY = (row + 0.5f) / camera.height * 2.0f - 1.0f;
            if (std::max(rayHeight(left, ndcY), rayHeight(right, ndcY)) >= 0.0f)
            {
                lowest = std::min(lowest, row);
                highest = row;
            }
        }
        if (highest < 0)
            return;
        // A few rows more for rounding between this and the shader.
        constexpr int Margin = 3;
        lowest = std::max(lowest - Margin, 0);
        highest = std::min(highest + Margin, camera.height - 1);
        glViewport(camera.x, camera.y, camera.width, camera.height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(camera.x, camera.y + lowest, camera.width, highest - lowest + 1);
        SetEnvironment(*sky, list, camera);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, noiseTexture);
        glUniform1i(sky->Uniform("uFullScreen"), 1);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        DrawFullScreenTriangle();
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
    }

    // The sky as the sea mirrors it, into this frame's sky map; the map the sea reads stays bound to
    // unit 2 for the frame.
    void DrawSkyMap(const DrawList& list, const CameraFrame& camera)
    {
        SkyMap& made = skyMaps[frame % 2];
        const SkyMap& before = skyMaps[(frame + 1) % 2];
        glBindFramebuffer(GL_FRAMEBUFFER, made.fbo);
        glViewport(0, 0, SkyMapSize, SkyMapSize);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        SetEnvironment(*skyMap, list, camera);
        glUniform2f(skyMap->Uniform("uMapSize"), static_cast<float>(SkyMapSize), static_cast<float>(SkyMapSize));
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, noiseTexture);
        DrawFullScreenTriangle();
        glEnable(GL_DEPTH_TEST);
        made.frame = frame;
        made.sky = list.sky;
        made.fog = list.fog.colour;
        made.time = list.time;
        bool beforeServes = before.frame != 0 && before.frame + 1 == frame &&
                            std::abs(list.time - before.time) <= SkyMapLagSeconds && before.sky == list.sky &&
                            before.fog == list.fog.colour;
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, beforeServes ? before.texture : made.texture);
        glActiveTexture(GL_TEXTURE0);
    }

    // One triangle over the whole viewport, for the passes that shade every pixel: the sky, the resolve
    // and the grade. It winds the other way from the meshes, so a mesh's culling left on would drop it.
    void DrawFullScreenTriangle()
    {
        glDisable(GL_CULL_FACE);
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
    }

    void DrawParticles(const DrawList& list, const CameraFrame& camera)
    {
        std::vector<const ParticleBatch*> batches;
        for (const ParticleBatch& batch : list.particles)
            if (!batch.particles.empty() && (camera.view->layerMask & (1u << (batch.layer & 31))))
                batches.push_back(&batch);
        // Blended smoke first, then fire adding its light on top.
        std::stable_sort(batches.begin(), batches.end(), [](const ParticleBatch* a, const ParticleBatch* b) {
            return (a->shape == ParticleShape::Fire) < (b->shape == ParticleShape::Fire);
        });
        if (batches.empty())
            return;
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        BlendOver();
        glDisable(GL_CULL_FACE);
        glBindVertexArray(particleVao);
        for (const ParticleBatch* batch : batches)
        {
            instanceScratch.clear();
            for (const Particle& p : batch->particles)
                instanceScratch.push_back({{p.position.x, p.position.y, p.position.z, p.size},
                                           {p.colour.r, p.colour.g, p.colour.b, p.colour.a},
                                           glm::radians(p.rotation)});
            if (batch->shape != ParticleShape::Fire)
            {
                glm::vec3 eye = camera.position, forward = camera.forward;
                auto depth = [&](const ParticleInstance& p) {
                    return glm::dot(glm::vec3(p.positionSize[0], p.positionSize[1], p.positionSize[2]) - eye, forward);
                };
                std::sort(instanceScratch.begin(), instanceScratch.end(),
                          [&](const ParticleInstance& a, const ParticleInstance& b) { return depth(a) > depth(b); });
            }
            GlProgram& particles =
                *particleShapes[std::min(static_cast<std::size_t>(batch->shape), particleShapes.size() - 1)];
            particles.Use();
            glUniform4fv(particles.Uniform("uUvRect"), 1, glm::value_ptr(batch->uvRect));
            BindTexture(batch->shape == ParticleShape::Textured ? batch->textureId : 0);
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceScratch.size() * sizeof(ParticleInstance)),
                         instanceScratch.data(), GL_STREAM_DRAW);
            glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(instanceScratch.size()));
            ++stats.drawCalls;
            stats.triangles += static_cast<int>(instanceScratch.size()) * 2;
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    // Overlay batches cover the whole target; camera-space ones a camera's viewport, at a depth.
    void DrawUi(const UiDrawBatch& batch, int x, int y, int width, int height, const glm::mat4* projection)
    {
        if (batch.quads.empty())
            return;
        glm::vec2 canvas = batch.canvasSize.x > 0.0f && batch.canvasSize.y > 0.0f
                               ? batch.canvasSize
                               : glm::vec2(static_cast<float>(width), static_cast<float>(height));
        auto depthAt = [&](float extra) {
            if (!projection)
                return 0.0f;
            glm::vec4 clip = *projection * glm::vec4(0.0f, 0.0f, batch.planeDistance + extra, 1.0f);
            return std::clamp(clip.z / clip.w, -1.0f, 1.0f);
        };
        uiScratch.clear();
        for (const UiDrawQuad& quad : batch.quads)
        {
            float z = depthAt(quad.depth);
            std::uint8_t colour[4] = {ToByte(quad.colour.r), ToByte(quad.colour.g), ToByte(quad.colour.b),
                                      ToByte(quad.colour.a)};
            glm::vec2 uvs[4] = {quad.uvMin, {quad.uvMax.x, quad.uvMin.y}, quad.uvMax, {quad.uvMin.x, quad.uvMax.y}};
            if (quad.cornerUvs)
                std::copy(quad.cornerUvs->begin(), quad.cornerUvs->end(), uvs);
            glm::vec2 low = glm::min(glm::min(uvs[0], uvs[1]), glm::min(uvs[2], uvs[3]));
            glm::vec2 high = glm::max(glm::max(uvs[0], uvs[1]), glm::max(uvs[2], uvs[3]));
            for (int corner : {0, 1, 2, 0, 2, 3})
            {
                glm::vec2 ndc = quad.corners[corner] / canvas * 2.0f - 1.0f;
                uiScratch.push_back({{ndc.x, ndc.y, z},
                                     {uvs[corner].x, uvs[corner].y},
                                     {colour[0], colour[1], colour[2], colour[3]},
                                     {low.x, low.y, high.x, high.y}});
            }
        }
        GlProgram& ui = *uiModes[std::min(static_cast<std::size_t>(batch.mode), uiModes.size() - 1)];
        ui.Use();
        glUniform1i(ui.Uniform("uTexture"), 0);
        bool hasTexture = BindTexture(batch.textureId);
        glUniform1i(ui.Uniform("uHasTexture"), hasTexture ? 1 : 0);
        const SdfStyle& sdf = batch.sdf;
        glUniform1f(ui.Uniform("uSpread"), std::max(sdf.spread, 1e-3f));
        glUniform4fv(ui.Uniform("uOutlineColour"), 1, glm::value_ptr(sdf.outlineColour));
        glUniform1f(ui.Uniform("uOutlineWidth"), sdf.outlineWidth);
        glUniform4fv(ui.Uniform("uShadowColour"), 1, glm::value_ptr(sdf.shadowColour));
        glUniform2fv(ui.Uniform("uShadowOffset"), 1, glm::value_ptr(sdf.shadowOffset));
        glUniform1f(ui.Uniform("uShadowSoftness"), sdf.shadowSoftness);

        glViewport(x, y, width, height);
        glEnable(GL_SCISSOR_TEST);
        if (batch.clip)
        {
            glm::vec2 scale = glm::vec2(static_cast<float>(width), static_cast<float>(height)) / canvas;
            glm::vec2 lo = glm::max(batch.clip->min, glm::vec2(0.0f)) * scale;
            glm::vec2 hi = glm::min(batch.clip->max, canvas) * scale;
            int sx = static_cast<int>(std::lround(lo.x)), sy = static_cast<int>(std::lround(lo.y));
            glScissor(x + sx, y + sy, std::max(0, static_cast<int>(std::lround(hi.x)) - sx),
                      std::max(0, static_cast<int>(std::lround(hi.y)) - sy));
        }
        else
        {
            glScissor(x, y, width, height);
        }
        if (projection)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        BlendOver();
        glBindVertexArray(uiVao);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiScratch.size() * sizeof(UiVertex)), uiScratch.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(uiScratch.size()));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(batch.quads.size()) * 2;
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    // The resolve for a sample count, over the sky or not, with or without a colour grade on the way.
    GlProgram& Resolve(int samples, bool under, bool grade)
    {
        std::unique_ptr<GlProgram>& program = resolves[samples * 4 + (under ? 2 : 0) + (grade ? 1 : 0)];
        if (!program)
            program = std::make_unique<GlProgram>(shaderFolder, "resolve.vert", "resolve.frag",
                                                  fmt::format("#define SAMPLES {}\n#define UNDER {}\n#define GRADE {}",
                                                              samples, under ? 1 : 0, grade ? 1 : 0));
        return *program;
    }

    // The scene's pixels in the rectangle, one colour each, into another framebuffer's same pixels. Over
    // the sky, they go over the sky in the post picture as far as they cover it; with a grade, that of a
    // camera that covers the whole picture, they are graded on the way.
    void ResolveInto(GLuint framebuffer, int x, int y, int width, int height, const CameraFrame* graded = nullptr,
                     bool overSky = false)
    {
        if (sceneSamples <= 1)
        {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
            glBlitFramebuffer(x, y, x + width, y + height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
            return;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        GlProgram& resolve = Resolve(sceneSamples, overSky, graded != nullptr);
        resolve.Use();
        if (overSky)
        {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, postTexture);
            glUniform1i(resolve.Uniform("uUnder"), 1);
        }
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, sceneColour);
        glUniform1i(resolve.Uniform("uScene"), 0);
        if (graded)
        {
            SetGrade(resolve, graded->view->grade, *graded);
            glUniform2f(resolve.Uniform("uPictureSize"), static_cast<float>(sceneWidth),
                        static_cast<float>(sceneHeight));
        }
        glViewport(x, y, width, height);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDepthMask(GL_FALSE);
        DrawFullScreenTriangle();
        glDepthMask(GL_TRUE);
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    }

    // For a camera that others draw over: its picture so far is graded back into the multisampled one.
    void GradeInPlace(const ColourGrade& grade, const CameraFrame& camera)
    {
        EnsurePost(sceneWidth, sceneHeight);
        ResolveInto(postFbo, camera.x, camera.y, camera.width, camera.height);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
        DrawGrade(grade, camera);
    }

    static void SetGrade(GlProgram& program, const ColourGrade& grade, const CameraFrame& camera)
    {
        glUniform3fv(program.Uniform("uTint"), 1, glm::value_ptr(grade.tint));
        glUniform3fv(program.Uniform("uLift"), 1, glm::value_ptr(grade.lift));
        glUniform2f(program.Uniform("uSaturationContrast"), grade.saturation, grade.contrast);
        glUniform1f(program.Uniform("uVignette"), grade.vignette);
        glUniform3fv(program.Uniform("uVignetteColour"), 1, glm::value_ptr(grade.vignetteColour));
        glUniform1f(program.Uniform("uAspect"), static_cast<float>(camera.width) / std::max(camera.height, 1));
    }

    // Draws the camera's part of the post picture graded into the bound framebuffer.
    void DrawGrade(const ColourGrade& grade, const CameraFrame& camera)
    {
        int x1 = camera.x + camera.width, y1 = camera.y + camera.height;
        post->Use();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, postTexture);
        glUniform1i(post->Uniform("uScene"), 0);
        float w = static_cast<float>(sceneWidth), h = static_cast<float>(sceneHeight);
        glUniform4f(post->Uniform("uUvRect"), camera.x / w, camera.y / h, x1 / w, y1 / h);
        SetGrade(*post, grade, camera);
        glViewport(camera.x, camera.y, camera.width, camera.height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        DrawFullScreenTriangle();
        glEnable(GL_DEPTH_TEST);
    }

    void Forget()
    {
        for (auto it = meshes.begin(); it != meshes.end();)
            if (frame - it->second.lastFrame > ForgetAfterFrames)
            {
                Release(it->second);
                it = meshes.erase(it);
            }
            else
                ++it;
        for (auto it = textures.begin(); it != textures.end();)
            if (frame - it->second.lastFrame > ForgetAfterFrames)
            {
                glDeleteTextures(1, &it->second.id);
                it = textures.erase(it);
            }
            else
                ++it;
    }

    void Render(const DrawList& list, const RenderTarget& target)
    {
        if (target.width <= 0 || target.height <= 0)
            return;
        ++frame;
        stats = {};
        currentTime = list.time;
        frameSea = &list.sea;
        frameTextures.clear();
        for (const auto& texture : list.textures)
            if (texture)
                frameTextures[texture->Id()] = texture.get();
        for (const Engine::DrawItem& item : list.items)
            if (item.material.texture)
                frameTextures[item.material.texture->Id()] = item.material.texture.get();

        // Caustics only where a stage casts them: every other lit pixel is spared their sines.
        auto caustics = list.globalFloats.find("_CausticsWave1_Multiply");
        bool caustic = caustics != list.globalFloats.end() && caustics->second > 0.0f;
        lit = caustic ? litCaustics.get() : litPlain.get();
        litSmooth = caustic ? smoothCaustics.get() : smoothPlain.get();
        // The shared values reach the programs that declare them; a program keeps them for the frame.
        for (GlProgram* program : sharing)
        {
            program->Use();
            for (const auto& [name, value] : list.globalFloats)
                if (GLint location = program->Uniform(name.c_str()); location >= 0)
                    glUniform1f(location, value);
        }

        int samples = std::max(target.samples, 1);
        // The scene always goes through a picture of our own: it carries the depth buffer and lets the
        // colour grade read back what a camera drew.
        EnsureScene(target.width, target.height, samples > 1 ? samples : 0);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);

        std::vector<std::size_t> order(list.cameras.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return list.cameras[a].depth < list.cameras[b].depth; });
        // A camera whose pixels a later one clears and redraws in full shows nothing: a scene left
        // loaded behind another one's camera costs no drawing.
        auto pixels = [&](const CameraView& view) {
            int x = static_cast<int>(std::lround(view.viewport.x * target.width));
            int y = static_cast<int>(std::lround(view.viewport.y * target.height));
            int width = std::max(1, static_cast<int>(std::lround(view.viewport.width * target.width)));
            int height = std::max(1, static_cast<int>(std::lround(view.viewport.height * target.height)));
            return glm::ivec4(x, y, width, height);
        };
        auto wholeTarget = [&](const glm::ivec4& rect) {
            return rect.x <= 0 && rect.y <= 0 && rect.x + rect.z >= target.width && rect.y + rect.w >= target.height;
        };
        auto hidden = [&](std::size_t position) {
            glm::ivec4 mine = pixels(list.cameras[order[position]]);
            for (std::size_t later = position + 1; later < order.size(); ++later)
            {
                const CameraView& over = list.cameras[order[later]];
                if (over.clear != ClearFlags::Sky && over.clear != ClearFlags::SolidColour)
                    continue;
                glm::ivec4 cover = pixels(over);
                if (cover.x <= mine.x && cover.y <= mine.y && cover.x + cover.z >= mine.x + mine.z &&
                    cover.y + cover.w >= mine.y + mine.w)
                    return true;
            }
            return false;
        };
        std::vector<std::size_t> shown;
        for (std::size_t position = 0; position < order.size(); ++position)
            if (!hidden(position))
                shown.push_back(order[position]);
        // The picture starts black, unless the first camera clears all of it anyway.
        bool clearedByFirst = false;
        if (!shown.empty())
        {
            const CameraView& first = list.cameras[shown.front()];
            clearedByFirst = (first.clear == ClearFlags::Sky || first.clear == ClearFlags::SolidColour) &&
                             wholeTarget(pixels(first));
        }
        // Drawn into the multisampled picture, the sky is shaded at every sample its pixel has uncovered.
        // When the first camera draws it over the whole picture and everything after only adds to that,
        // it is drawn after, once a pixel, and the world resolved over it by how much of the sky each
        // sample lets through (skyThrough): an edge pixel comes out as before, its covered samples plus the
        // sky for the rest. A grade the resolve cannot take, a later camera that clears, or a single sample
        // keep the sky where it was. Where added light saturates over a bright sky, at the edge of an
        // additive mesh or under something see-through, the pixel keeps what the saturation used to cut off.
        bool skyUnder = clearedByFirst && sceneSamples > 1 && list.cameras[shown.front()].clear == ClearFlags::Sky;
        for (std::size_t position = 0; position < shown.size() && skyUnder; ++position)
        {
            const CameraView& view = list.cameras[shown[position]];
            bool lastCamera = position + 1 == shown.size();
            if (position > 0 && (view.clear == ClearFlags::Sky || view.clear == ClearFlags::SolidColour))
                skyUnder = false;
            if (view.grade.enabled && !(lastCamera && wholeTarget(pixels(view))))
                skyUnder = false;
        }
        auto frameOf = [&](const CameraView& view) {
            glm::ivec4 rect = pixels(view);
            CameraFrame camera;
            camera.view = &view;
            camera.viewProj = view.projection * view.view;
            camera.inverseViewProj = glm::inverse(camera.viewProj);
            glm::mat4 world = glm::inverse(view.view);
            camera.right = glm::normalize(glm::vec3(world[0]));
            camera.up = glm::normalize(glm::vec3(world[1]));
            camera.forward = glm::normalize(glm::vec3(world[2]));
            camera.position = glm::vec3(world[3]);
            camera.x = rect.x;
            camera.y = rect.y;
            camera.width = rect.z;
            camera.height = rect.w;
            return camera;
        };
        // The sky needs nothing of the world, so it goes first: the rasteriser shades it while the world's
        // draws are being sent, instead of after them with the resolve waiting on it too.
        std::optional<CameraFrame> gradeLast, skyCamera;
        bool seaShown = list.sea.enabled || std::any_of(list.items.begin(), list.items.end(), [](const auto& item) {
                            return item.material.kind == MaterialKind::Sea;
                        });
        if (seaShown && !shown.empty())
            DrawSkyMap(list, frameOf(list.cameras[shown.front()]));
        if (skyUnder)
        {
            skyCamera = frameOf(list.cameras[shown.front()]);
            DrawSkyUnder(list, *skyCamera);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
        glViewport(0, 0, target.width, target.height);
        if (!clearedByFirst)
        {
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
        skyThrough = skyUnder;
        for (std::size_t index : shown)
        {
            const CameraView& view = list.cameras[index];
            CameraFrame camera = frameOf(view);
            bool last = index == shown.back();
            DrawCamera(list, camera, index, !last, skyUnder && index == shown.front());
            if (last && view.grade.enabled)
                gradeLast = camera;
        }

        skyThrough = false;

        // The 3D world is resolved before the last camera's grade and the overlay UI: neither needs more
        // than one sample a pixel, and both then read and blend a quarter of the samples. Everything lands
        // straight in the target, whatever its own format: a window's buffer may have no alpha.
        glDisable(GL_SCISSOR_TEST);
        const GLuint output = target.framebuffer;
        bool gradeWhole = gradeLast && wholeTarget({gradeLast->x, gradeLast->y, gradeLast->width, gradeLast->height});
        if (skyCamera || (gradeWhole && sceneSamples > 1))
        {
            // The grade reads only its own pixel, so it is applied as the samples are averaged: one pass
            // over the picture instead of two, and no picture between them.
            ResolveInto(output, 0, 0, target.width, target.height, gradeLast ? &*gradeLast : nullptr,
                        skyCamera.has_value());
        }
        else if (gradeLast)
        {
            EnsurePost(target.width, target.height);
            ResolveInto(postFbo, 0, 0, target.width, target.height);
            if (!gradeWhole)
            {
                // The cameras under it show round its edges, ungraded.
                glBindFramebuffer(GL_READ_FRAMEBUFFER, postFbo);
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, output);
                glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height,
                                  GL_COLOR_BUFFER_BIT, GL_NEAREST);
            }
            glBindFramebuffer(GL_FRAMEBUFFER, output);
            DrawGrade(gradeLast->view->grade, *gradeLast);
        }
        else
        {
            ResolveInto(output, 0, 0, target.width, target.height);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, output);
        for (const UiDrawBatch& batch : list.ui)
            if (batch.space == UiSpace::Overlay)
                DrawUi(batch, 0, 0, target.width, target.height, nullptr);
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glBindVertexArray(0);
        Forget();
    }
};

GlRenderer::GlRenderer(const std::filesystem::path& shaderFolder) : _impl(std::make_unique<Impl>(shaderFolder)) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Render(const Engine::DrawList& list, const RenderTarget& target)
{
    _impl->Render(list, target);
}

const RenderStats& GlRenderer::Stats() const
{
    return _impl->stats;
}

std::vector<std::uint8_t> ReadFramebufferRgba(GLuint framebuffer, int width, int height)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> swap(row);
    for (int y = 0; y < height / 2; ++y)
    {
        std::uint8_t* top = pixels.data() + y * row;
        std::uint8_t* bottom = pixels.data() + (height - 1 - y) * row;
        std::copy_n(top, row, swap.data());
        std::copy_n(bottom, row, top);
        std::copy_n(swap.data(), row, bottom);
    }
    return pixels;
}
}
