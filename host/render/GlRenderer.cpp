#include "host/render/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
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

struct PackedVertex
{
    float Position[3];
    float Normal[3];
    std::uint8_t Colour[4];
    float Uv[2];
};

struct ParticleInstance
{
    float PositionSize[4];
    float Colour[4];
    float Rotation;
};

struct UiVertex
{
    float Position[3];
    float Uv[2];
    std::uint8_t Colour[4];
    float UvRect[4];
};

struct GpuMesh
{
    GLuint Vao = 0, Vbo = 0, Ibo = 0;
    GLsizei IndexCount = 0;
    std::uint64_t Version = 0;
    std::uint64_t LastFrame = 0;
};

struct GpuTexture
{
    GLuint Texture = 0;
    std::uint64_t Version = 0;
    int Width = 0, Height = 0;
    TextureFormat Format = TextureFormat::Rgba8;
    std::uint64_t LastFrame = 0;
};

std::uint8_t ToByte(float v)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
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
    glm::vec4 Planes[6];

    explicit Frustum(const glm::mat4& m)
    {
        glm::mat4 t = glm::transpose(m);
        Planes[0] = t[3] + t[0];
        Planes[1] = t[3] - t[0];
        Planes[2] = t[3] + t[1];
        Planes[3] = t[3] - t[1];
        Planes[4] = t[3] + t[2];
        Planes[5] = t[3] - t[2];
        for (glm::vec4& p : Planes)
            p /= glm::length(glm::vec3(p));
    }

    bool Sees(const glm::vec3& centre, float radius) const
    {
        for (const glm::vec4& p : Planes)
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius)
                return false;
        return true;
    }
};

struct CameraFrame
{
    const CameraView* View = nullptr;
    glm::mat4 ViewProj{1.0f};
    glm::mat4 InverseViewProj{1.0f};
    glm::vec3 Position{0.0f}, Right{1, 0, 0}, Up{0, 1, 0}, Forward{0, 0, 1};
    int X = 0, Y = 0, Width = 1, Height = 1;
};
}

struct GlRenderer::Impl
{
    std::unique_ptr<GlProgram> Lit, Sky, Sea, Particles, Ui, Post;
    std::unordered_map<std::uint64_t, GpuMesh> Meshes;
    std::unordered_map<std::uint64_t, GpuTexture> Textures;
    std::unordered_map<std::uint64_t, const Texture*> FrameTextures;
    GLuint NoiseTexture = 0, WhiteTexture = 0;
    GLuint EmptyVao = 0;
    GLuint ParticleVao = 0, CornerVbo = 0, InstanceVbo = 0;
    GLuint UiVao = 0, UiVbo = 0;
    std::shared_ptr<Mesh> SeaPlane;
    GLuint SceneFbo = 0, SceneColour = 0, SceneDepth = 0;
    int SceneWidth = 0, SceneHeight = 0, SceneSamples = 0;
    GLuint PostFbo = 0, PostTexture = 0;
    int PostWidth = 0, PostHeight = 0;
    std::uint64_t Frame = 0;
    RenderStats Stats;
    std::vector<ParticleInstance> InstanceScratch;
    std::vector<UiVertex> UiScratch;

    explicit Impl(const std::filesystem::path& folder)
    {
        Lit = std::make_unique<GlProgram>(folder, "lit.vert", "lit.frag");
        Sky = std::make_unique<GlProgram>(folder, "sky.vert", "sky.frag");
        Sea = std::make_unique<GlProgram>(folder, "sea.vert", "sea.frag");
        Particles = std::make_unique<GlProgram>(folder, "particle.vert", "particle.frag");
        Ui = std::make_unique<GlProgram>(folder, "ui.vert", "ui.frag");
        Post = std::make_unique<GlProgram>(folder, "post.vert", "post.frag");

        glGenTextures(1, &NoiseTexture);
        glBindTexture(GL_TEXTURE_2D, NoiseTexture);
        std::vector<std::uint8_t> noise = MakeNoise();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, NoiseSize, NoiseSize, 0, GL_RG, GL_UNSIGNED_BYTE, noise.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);

        glGenTextures(1, &WhiteTexture);
        glBindTexture(GL_TEXTURE_2D, WhiteTexture);
        const std::uint8_t white[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

        glGenVertexArrays(1, &EmptyVao);

        glGenVertexArrays(1, &ParticleVao);
        glBindVertexArray(ParticleVao);
        glGenBuffers(1, &CornerVbo);
        glBindBuffer(GL_ARRAY_BUFFER, CornerVbo);
        const float corners[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
        glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glGenBuffers(1, &InstanceVbo);
        glBindBuffer(GL_ARRAY_BUFFER, InstanceVbo);
        const GLsizei stride = sizeof(ParticleInstance);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(ParticleInstance, PositionSize)));
        glVertexAttribDivisor(1, 1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(ParticleInstance, Colour)));
        glVertexAttribDivisor(2, 1);
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(ParticleInstance, Rotation)));
        glVertexAttribDivisor(3, 1);

        glGenVertexArrays(1, &UiVao);
        glBindVertexArray(UiVao);
        glGenBuffers(1, &UiVbo);
        glBindBuffer(GL_ARRAY_BUFFER, UiVbo);
        const GLsizei uiStride = sizeof(UiVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, uiStride,
                              reinterpret_cast<void*>(offsetof(UiVertex, Position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, uiStride, reinterpret_cast<void*>(offsetof(UiVertex, Uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, uiStride,
                              reinterpret_cast<void*>(offsetof(UiVertex, Colour)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, uiStride, reinterpret_cast<void*>(offsetof(UiVertex, UvRect)));
        glBindVertexArray(0);

        // The sea is one flat square; its waves live in the fragment shader, so two triangles do.
        SeaPlane = std::make_shared<Mesh>();
        for (glm::vec3 p : {glm::vec3(-1, 0, -1), glm::vec3(-1, 0, 1), glm::vec3(1, 0, 1), glm::vec3(1, 0, -1)})
            SeaPlane->Vertices.push_back({p, {0, 1, 0}, glm::vec4(1.0f), {0, 0}});
        SeaPlane->Indices = {0, 1, 2, 0, 2, 3};
        SeaPlane->MarkChanged();
    }

    ~Impl()
    {
        for (auto& [id, mesh] : Meshes)
            Release(mesh);
        for (auto& [id, texture] : Textures)
            glDeleteTextures(1, &texture.Texture);
        glDeleteTextures(1, &NoiseTexture);
        glDeleteTextures(1, &WhiteTexture);
        glDeleteVertexArrays(1, &EmptyVao);
        glDeleteVertexArrays(1, &ParticleVao);
        glDeleteVertexArrays(1, &UiVao);
        GLuint buffers[] = {CornerVbo, InstanceVbo, UiVbo};
        glDeleteBuffers(3, buffers);
        ReleaseScene();
        ReleasePost();
    }

    static void Release(GpuMesh& mesh)
    {
        glDeleteVertexArrays(1, &mesh.Vao);
        GLuint buffers[] = {mesh.Vbo, mesh.Ibo};
        glDeleteBuffers(2, buffers);
    }

    void ReleaseScene()
    {
        if (SceneFbo)
            glDeleteFramebuffers(1, &SceneFbo);
        GLuint buffers[] = {SceneColour, SceneDepth};
        glDeleteRenderbuffers(2, buffers);
        SceneFbo = SceneColour = SceneDepth = 0;
    }

    void ReleasePost()
    {
        if (PostFbo)
            glDeleteFramebuffers(1, &PostFbo);
        if (PostTexture)
            glDeleteTextures(1, &PostTexture);
        PostFbo = PostTexture = 0;
    }

    void EnsureScene(int width, int height, int samples)
    {
        if (SceneFbo && width == SceneWidth && height == SceneHeight && samples == SceneSamples)
            return;
        ReleaseScene();
        SceneWidth = width;
        SceneHeight = height;
        SceneSamples = samples;
        glGenFramebuffers(1, &SceneFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, SceneFbo);
        glGenRenderbuffers(1, &SceneColour);
        glBindRenderbuffer(GL_RENDERBUFFER, SceneColour);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, SceneColour);
        glGenRenderbuffers(1, &SceneDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, SceneDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, SceneDepth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error(
                fmt::format("Cannot make a {}x{} picture with {} samples", width, height, samples));
    }

    void EnsurePost(int width, int height)
    {
        if (PostFbo && width == PostWidth && height == PostHeight)
            return;
        ReleasePost();
        PostWidth = width;
        PostHeight = height;
        glGenTextures(1, &PostTexture);
        glBindTexture(GL_TEXTURE_2D, PostTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &PostFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, PostFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, PostTexture, 0);
    }

    GpuMesh& MeshFor(const Mesh& mesh)
    {
        GpuMesh& gpu = Meshes[mesh.Id()];
        gpu.LastFrame = Frame;
        if (gpu.Vao && gpu.Version == mesh.Version())
            return gpu;
        if (!gpu.Vao)
        {
            glGenVertexArrays(1, &gpu.Vao);
            glGenBuffers(1, &gpu.Vbo);
            glGenBuffers(1, &gpu.Ibo);
            glBindVertexArray(gpu.Vao);
            glBindBuffer(GL_ARRAY_BUFFER, gpu.Vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Ibo);
            const GLsizei stride = sizeof(PackedVertex);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offsetof(PackedVertex, Position)));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offsetof(PackedVertex, Normal)));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                  reinterpret_cast<void*>(offsetof(PackedVertex, Colour)));
            glEnableVertexAttribArray(3);
            glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offsetof(PackedVertex, Uv)));
        }
        std::vector<PackedVertex> packed;
        packed.reserve(mesh.Vertices.size());
        for (const MeshVertex& v : mesh.Vertices)
            packed.push_back({{v.Position.x, v.Position.y, v.Position.z},
                              {v.Normal.x, v.Normal.y, v.Normal.z},
                              {ToByte(v.Colour.r), ToByte(v.Colour.g), ToByte(v.Colour.b), ToByte(v.Colour.a)},
                              {v.Uv.x, v.Uv.y}});
        glBindVertexArray(gpu.Vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.Vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(),
                     GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices.size() * sizeof(std::uint32_t)),
                     mesh.Indices.data(), GL_STATIC_DRAW);
        gpu.IndexCount = static_cast<GLsizei>(mesh.Indices.size());
        gpu.Version = mesh.Version();
        ++Stats.MeshUploads;
        return gpu;
    }

    // Binds the texture to unit 0; false when there is none to bind.
    bool BindTexture(std::uint64_t id)
    {
        glActiveTexture(GL_TEXTURE0);
        if (id == 0)
        {
            glBindTexture(GL_TEXTURE_2D, WhiteTexture);
            return false;
        }
        auto source = FrameTextures.find(id);
        auto cached = Textures.find(id);
        if (source == FrameTextures.end())
        {
            // Not handed to this frame: the last upload still serves, if there was one.
            glBindTexture(GL_TEXTURE_2D, cached != Textures.end() ? cached->second.Texture : WhiteTexture);
            return cached != Textures.end();
        }
        const Texture& texture = *source->second;
        GpuTexture& gpu = Textures[id];
        gpu.LastFrame = Frame;
        if (!gpu.Texture)
            glGenTextures(1, &gpu.Texture);
        glBindTexture(GL_TEXTURE_2D, gpu.Texture);
        if (gpu.Version != texture.Version())
        {
            bool red = texture.Format() == TextureFormat::R8;
            GLenum format = red ? GL_RED : GL_RGBA;
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            if (gpu.Width == texture.Width() && gpu.Height == texture.Height() && gpu.Format == texture.Format() &&
                gpu.Version != 0)
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), format, GL_UNSIGNED_BYTE,
                                texture.Pixels().data());
            else
                glTexImage2D(GL_TEXTURE_2D, 0, red ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0, format,
                             GL_UNSIGNED_BYTE, texture.Pixels().data());
            if (texture.Mipmaps)
                glGenerateMipmap(GL_TEXTURE_2D);
            GLint magnify = texture.Smooth ? GL_LINEAR : GL_NEAREST;
            GLint minify =
                texture.Mipmaps ? (texture.Smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : magnify;
            GLint wrap = texture.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
            gpu.Version = texture.Version();
            gpu.Width = texture.Width();
            gpu.Height = texture.Height();
            gpu.Format = texture.Format();
            ++Stats.TextureUploads;
        }
        return true;
    }

    void SetEnvironment(GlProgram& program, const DrawList& list, const CameraFrame& camera)
    {
        program.Use();
        auto vec3 = [&](const char* name, const glm::vec3& v) {
            glUniform3fv(program.Uniform(name), 1, glm::value_ptr(v));
        };
        glUniformMatrix4fv(program.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(camera.ViewProj));
        glUniformMatrix4fv(program.Uniform("uInverseViewProj"), 1, GL_FALSE, glm::value_ptr(camera.InverseViewProj));
        vec3("uCameraPos", camera.Position);
        vec3("uCameraRight", camera.Right);
        vec3("uCameraUp", camera.Up);
        vec3("uCameraForward", camera.Forward);
        vec3("uLightDir", -glm::normalize(list.Light.Direction));
        vec3("uLightColour", list.Light.Colour * list.Light.Intensity);
        vec3("uAmbientSky", list.Ambient.SkyColour * list.Ambient.Intensity);
        vec3("uAmbientGround", list.Ambient.GroundColour * list.Ambient.Intensity);
        vec3("uFogColour", list.Fog.Colour);
        vec3("uFogRange", {list.Fog.Start, list.Fog.End, list.Fog.Enabled ? 1.0f : 0.0f});
        glUniform1f(program.Uniform("uTime"), list.Time);

        const SkyParameters& sky = list.Sky;
        vec3("uZenith", sky.ZenithColour);
        vec3("uHorizon", sky.HorizonColour);
        vec3("uSunDir", glm::normalize(sky.SunDirection));
        vec3("uSunColour", sky.SunColour);
        float discCosine = std::cos(glm::radians(std::max(sky.SunSize, 0.05f)));
        glUniform4f(program.Uniform("uSunParams"), discCosine, sky.SunGlow, std::clamp(sky.Haze, 0.0f, 1.0f),
                    std::clamp(sky.CloudCover, 0.0f, 1.0f));
        vec3("uCloudColour", sky.CloudColour);
        vec3("uCloudShade", sky.CloudShadeColour);
        float drift = std::fmod(list.Time * sky.CloudSpeed * 0.002f, 300.0f);
        glUniform2f(program.Uniform("uCloudOffset"), drift, drift * 0.37f);

        const SeaParameters& sea = list.Sea;
        float waves[24];
        float phases[6];
        for (int i = 0; i < 6; ++i)
        {
            const SeaWave& w = sea.Waves[i];
            float angle = glm::radians(w.DirectionDegrees);
            float k = 2.0f * std::numbers::pi_v<float> / std::max(w.Wavelength, 0.01f);
            double omega = w.Speed > 0.0f ? k * w.Speed : std::sqrt(9.81 * k);
            waves[i * 4 + 0] = std::sin(angle);
            waves[i * 4 + 1] = std::cos(angle);
            waves[i * 4 + 2] = k;
            waves[i * 4 + 3] = w.Amplitude;
            phases[i] = static_cast<float>(std::fmod(omega * list.Time, 2.0 * std::numbers::pi));
        }
        glUniform4fv(program.Uniform("uWaves[0]"), 6, waves);
        glUniform1fv(program.Uniform("uWavePhase[0]"), 6, phases);
        vec3("uDeepColour", sea.DeepColour);
        vec3("uScatterColour", sea.ScatterColour);
        vec3("uSeaLook", {sea.Glitter, sea.Reflection, sea.Extent});
        vec3("uSeaColour", sea.DeepColour);
        glUniform1f(program.Uniform("uSeaLevel"), sea.Level);

        glUniform1i(program.Uniform("uTexture"), 0);
        glUniform1i(program.Uniform("uNoise"), 1);
        glUniform1i(program.Uniform("uScene"), 0);
    }

    void DrawMesh(const GpuMesh& gpu)
    {
        glBindVertexArray(gpu.Vao);
        glDrawElements(GL_TRIANGLES, gpu.IndexCount, GL_UNSIGNED_INT, nullptr);
        ++Stats.DrawCalls;
        Stats.Triangles += gpu.IndexCount / 3;
    }

    void DrawItem(const Engine::DrawItem& item)
    {
        const Material& m = item.Material;
        GlProgram* program = Lit.get();
        if (m.Kind == MaterialKind::Sea)
            program = Sea.get();
        else if (m.Kind == MaterialKind::Sky)
            program = Sky.get();
        program->Use();
        glUniformMatrix4fv(program->Uniform("uWorld"), 1, GL_FALSE, glm::value_ptr(item.World));
        if (program == Lit.get())
        {
            glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.World));
            glUniformMatrix3fv(Lit->Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
            glUniform4fv(Lit->Uniform("uColour"), 1, glm::value_ptr(m.Colour));
            glUniform3fv(Lit->Uniform("uEmission"), 1, glm::value_ptr(m.Emission));
            int kind = 0;
            if (m.Kind == MaterialKind::Unlit)
                kind = 1;
            else if (m.Kind == MaterialKind::WaterTinted)
                kind = 2;
            else if (m.Kind == MaterialKind::Particle)
                kind = 3;
            glUniform1i(Lit->Uniform("uKind"), kind);
            glUniform1i(Lit->Uniform("uFlat"), m.FlatShading ? 1 : 0);
            glUniform1i(Lit->Uniform("uUseFog"), m.Fog ? 1 : 0);
            glUniform1i(Lit->Uniform("uHasTexture"), BindTexture(m.TextureId) ? 1 : 0);
        }
        else if (program == Sky.get())
        {
            glUniform1i(Sky->Uniform("uFullScreen"), 0);
        }
        if (m.DoubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        DrawMesh(MeshFor(*item.Mesh));
    }

    void SetBlend(BlendMode blend)
    {
        if (blend == BlendMode::Opaque)
        {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            return;
        }
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        // Every shader writes premultiplied colour, so one pair of factors serves both kinds.
        if (blend == BlendMode::Additive)
            glBlendFunc(GL_ONE, GL_ONE);
        else
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    void DrawCamera(const DrawList& list, const CameraFrame& camera, std::size_t cameraIndex)
    {
        const CameraView& view = *camera.View;
        glViewport(camera.X, camera.Y, camera.Width, camera.Height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(camera.X, camera.Y, camera.Width, camera.Height);
        glDepthMask(GL_TRUE);
        switch (view.Clear)
        {
        case ClearFlags::Sky:
            glClearColor(list.Fog.Colour.r, list.Fog.Colour.g, list.Fog.Colour.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case ClearFlags::SolidColour:
            glClearColor(view.ClearColour.r, view.ClearColour.g, view.ClearColour.b, view.ClearColour.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case ClearFlags::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case ClearFlags::Nothing:
            break;
        }

        for (GlProgram* program : {Lit.get(), Sky.get(), Sea.get(), Particles.get()})
            SetEnvironment(*program, list, camera);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, NoiseTexture);

        Frustum frustum(camera.ViewProj);
        std::vector<std::pair<float, const Engine::DrawItem*>> opaque, blended;
        for (const Engine::DrawItem& item : list.Items)
        {
            if (!item.Mesh || item.Mesh->Indices.empty() || !(view.LayerMask & (1u << (item.Layer & 31))))
                continue;
            const Aabb& bounds = item.Mesh->Bounds();
            glm::vec3 centre = glm::vec3(item.World * glm::vec4(bounds.Centre(), 1.0f));
            float scale = std::max({glm::length(glm::vec3(item.World[0])), glm::length(glm::vec3(item.World[1])),
                                    glm::length(glm::vec3(item.World[2]))});
            float radius = glm::length(bounds.Size()) * 0.5f * scale;
            if (item.Material.Kind != MaterialKind::Sky && !frustum.Sees(centre, radius))
            {
                ++Stats.CulledItems;
                continue;
            }
            float distance = glm::dot(centre - camera.Position, camera.Forward);
            bool isBlended = item.Material.Blend != BlendMode::Opaque || item.Material.Kind == MaterialKind::Particle;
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

        if (list.Sea.Enabled && (view.LayerMask & (1u << (list.Sea.Layer & 31))))
        {
            glm::vec3 centre{camera.Position.x, list.Sea.Level, camera.Position.z};
            glm::mat4 world = glm::translate(glm::mat4(1.0f), centre) *
                              glm::scale(glm::mat4(1.0f), glm::vec3(list.Sea.Extent, 1.0f, list.Sea.Extent));
            Sea->Use();
            glUniformMatrix4fv(Sea->Uniform("uWorld"), 1, GL_FALSE, glm::value_ptr(world));
            // Seen from below the plane would be culled away; the sea is the same from both sides.
            glDisable(GL_CULL_FACE);
            DrawMesh(MeshFor(*SeaPlane));
        }

        if (view.Clear == ClearFlags::Sky)
        {
            // Last of the opaque world, so it shades only the pixels nothing else covered.
            Sky->Use();
            glUniform1i(Sky->Uniform("uFullScreen"), 1);
            glDepthMask(GL_FALSE);
            glBindVertexArray(EmptyVao);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            ++Stats.DrawCalls;
            glDepthMask(GL_TRUE);
        }

        for (auto& [distance, item] : blended)
        {
            SetBlend(item->Material.Kind == MaterialKind::Particle && item->Material.Blend == BlendMode::Opaque
                         ? BlendMode::Transparent
                         : item->Material.Blend);
            DrawItem(*item);
        }

        DrawParticles(list, camera);

        for (std::size_t i = 0; i < list.Ui.size(); ++i)
            if (list.Ui[i].Space == UiSpace::Camera && list.Ui[i].CameraIndex == cameraIndex)
                DrawUi(list.Ui[i], camera.X, camera.Y, camera.Width, camera.Height, &view.Projection);

        glDisable(GL_SCISSOR_TEST);
        SetBlend(BlendMode::Opaque);
        if (view.Grade.Enabled)
            Grade(view.Grade, camera);
    }

    void DrawParticles(const DrawList& list, const CameraFrame& camera)
    {
        std::vector<const ParticleBatch*> batches;
        for (const ParticleBatch& batch : list.Particles)
            if (!batch.Particles.empty() && (camera.View->LayerMask & (1u << (batch.Layer & 31))))
                batches.push_back(&batch);
        // Blended smoke first, then fire adding its light on top.
        std::stable_sort(batches.begin(), batches.end(), [](const ParticleBatch* a, const ParticleBatch* b) {
            return (a->Shape == ParticleShape::Fire) < (b->Shape == ParticleShape::Fire);
        });
        if (batches.empty())
            return;
        Particles->Use();
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(ParticleVao);
        for (const ParticleBatch* batch : batches)
        {
            InstanceScratch.clear();
            for (const Particle& p : batch->Particles)
                InstanceScratch.push_back({{p.Position.x, p.Position.y, p.Position.z, p.Size},
                                           {p.Colour.r, p.Colour.g, p.Colour.b, p.Colour.a},
                                           glm::radians(p.Rotation)});
            if (batch->Shape != ParticleShape::Fire)
            {
                glm::vec3 eye = camera.Position, forward = camera.Forward;
                auto depth = [&](const ParticleInstance& p) {
                    return glm::dot(glm::vec3(p.PositionSize[0], p.PositionSize[1], p.PositionSize[2]) - eye, forward);
                };
                std::sort(InstanceScratch.begin(), InstanceScratch.end(),
                          [&](const ParticleInstance& a, const ParticleInstance& b) { return depth(a) > depth(b); });
            }
            int shape = static_cast<int>(batch->Shape);
            glUniform1i(Particles->Uniform("uShape"), shape);
            glUniform4fv(Particles->Uniform("uUvRect"), 1, glm::value_ptr(batch->UvRect));
            BindTexture(batch->Shape == ParticleShape::Textured ? batch->TextureId : 0);
            glBindBuffer(GL_ARRAY_BUFFER, InstanceVbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(InstanceScratch.size() * sizeof(ParticleInstance)),
                         InstanceScratch.data(), GL_STREAM_DRAW);
            glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(InstanceScratch.size()));
            ++Stats.DrawCalls;
            Stats.Triangles += static_cast<int>(InstanceScratch.size()) * 2;
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    // Overlay batches cover the whole target; camera-space ones a camera's viewport, at a depth.
    void DrawUi(const UiBatch& batch, int x, int y, int width, int height, const glm::mat4* projection)
    {
        if (batch.Quads.empty())
            return;
        glm::vec2 canvas = batch.CanvasSize.x > 0.0f && batch.CanvasSize.y > 0.0f
                               ? batch.CanvasSize
                               : glm::vec2(static_cast<float>(width), static_cast<float>(height));
        auto depthAt = [&](float extra) {
            if (!projection)
                return 0.0f;
            glm::vec4 clip = *projection * glm::vec4(0.0f, 0.0f, batch.PlaneDistance + extra, 1.0f);
            return std::clamp(clip.z / clip.w, -1.0f, 1.0f);
        };
        UiScratch.clear();
        for (const UiQuad& quad : batch.Quads)
        {
            float z = depthAt(quad.Depth);
            std::uint8_t colour[4] = {ToByte(quad.Colour.r), ToByte(quad.Colour.g), ToByte(quad.Colour.b),
                                      ToByte(quad.Colour.a)};
            glm::vec2 uvs[4] = {quad.UvMin, {quad.UvMax.x, quad.UvMin.y}, quad.UvMax, {quad.UvMin.x, quad.UvMax.y}};
            glm::vec2 low = glm::min(quad.UvMin, quad.UvMax), high = glm::max(quad.UvMin, quad.UvMax);
            for (int corner : {0, 1, 2, 0, 2, 3})
            {
                glm::vec2 ndc = quad.Corners[corner] / canvas * 2.0f - 1.0f;
                UiScratch.push_back({{ndc.x, ndc.y, z},
                                     {uvs[corner].x, uvs[corner].y},
                                     {colour[0], colour[1], colour[2], colour[3]},
                                     {low.x, low.y, high.x, high.y}});
            }
        }
        Ui->Use();
        glUniform1i(Ui->Uniform("uTexture"), 0);
        glUniform1i(Ui->Uniform("uMode"), static_cast<int>(batch.Mode));
        bool hasTexture = BindTexture(batch.TextureId);
        glUniform1i(Ui->Uniform("uHasTexture"), hasTexture ? 1 : 0);
        const SdfStyle& sdf = batch.Sdf;
        glUniform1f(Ui->Uniform("uSpread"), std::max(sdf.Spread, 1e-3f));
        glUniform4fv(Ui->Uniform("uOutlineColour"), 1, glm::value_ptr(sdf.OutlineColour));
        glUniform1f(Ui->Uniform("uOutlineWidth"), sdf.OutlineWidth);
        glUniform4fv(Ui->Uniform("uShadowColour"), 1, glm::value_ptr(sdf.ShadowColour));
        glUniform2fv(Ui->Uniform("uShadowOffset"), 1, glm::value_ptr(sdf.ShadowOffset));
        glUniform1f(Ui->Uniform("uShadowSoftness"), sdf.ShadowSoftness);

        glViewport(x, y, width, height);
        glEnable(GL_SCISSOR_TEST);
        if (batch.Clip)
        {
            glm::vec2 scale = glm::vec2(static_cast<float>(width), static_cast<float>(height)) / canvas;
            glm::vec2 lo = glm::max(batch.Clip->Min, glm::vec2(0.0f)) * scale;
            glm::vec2 hi = glm::min(batch.Clip->Max, canvas) * scale;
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
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindVertexArray(UiVao);
        glBindBuffer(GL_ARRAY_BUFFER, UiVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(UiScratch.size() * sizeof(UiVertex)), UiScratch.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(UiScratch.size()));
        ++Stats.DrawCalls;
        Stats.Triangles += static_cast<int>(batch.Quads.size()) * 2;
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    void Grade(const ColourGrade& grade, const CameraFrame& camera)
    {
        GLuint scene = SceneFbo;
        EnsurePost(SceneWidth, SceneHeight);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, PostFbo);
        int x1 = camera.X + camera.Width, y1 = camera.Y + camera.Height;
        glBlitFramebuffer(camera.X, camera.Y, x1, y1, camera.X, camera.Y, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, scene);
        Post->Use();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, PostTexture);
        glUniform1i(Post->Uniform("uScene"), 0);
        float w = static_cast<float>(SceneWidth), h = static_cast<float>(SceneHeight);
        glUniform4f(Post->Uniform("uUvRect"), camera.X / w, camera.Y / h, x1 / w, y1 / h);
        glUniform3fv(Post->Uniform("uTint"), 1, glm::value_ptr(grade.Tint));
        glUniform3fv(Post->Uniform("uLift"), 1, glm::value_ptr(grade.Lift));
        glUniform2f(Post->Uniform("uSaturationContrast"), grade.Saturation, grade.Contrast);
        glUniform1f(Post->Uniform("uVignette"), grade.Vignette);
        glUniform3fv(Post->Uniform("uVignetteColour"), 1, glm::value_ptr(grade.VignetteColour));
        glUniform1f(Post->Uniform("uAspect"), static_cast<float>(camera.Width) / std::max(camera.Height, 1));
        glViewport(camera.X, camera.Y, camera.Width, camera.Height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glBindVertexArray(EmptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++Stats.DrawCalls;
        glEnable(GL_DEPTH_TEST);
    }

    void Forget()
    {
        for (auto it = Meshes.begin(); it != Meshes.end();)
            if (Frame - it->second.LastFrame > ForgetAfterFrames)
            {
                Release(it->second);
                it = Meshes.erase(it);
            }
            else
                ++it;
        for (auto it = Textures.begin(); it != Textures.end();)
            if (Frame - it->second.LastFrame > ForgetAfterFrames)
            {
                glDeleteTextures(1, &it->second.Texture);
                it = Textures.erase(it);
            }
            else
                ++it;
    }

    void Render(const DrawList& list, const RenderTarget& target)
    {
        if (target.Width <= 0 || target.Height <= 0)
            return;
        ++Frame;
        Stats = {};
        FrameTextures.clear();
        for (const auto& texture : list.Textures)
            if (texture)
                FrameTextures[texture->Id()] = texture.get();

        int samples = std::max(target.Samples, 1);
        // The scene always goes through a picture of our own: it carries the depth buffer and lets the
        // colour grade read back what a camera drew.
        EnsureScene(target.Width, target.Height, samples > 1 ? samples : 0);
        glBindFramebuffer(GL_FRAMEBUFFER, SceneFbo);
        glViewport(0, 0, target.Width, target.Height);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);

        std::vector<std::size_t> order(list.Cameras.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return list.Cameras[a].Depth < list.Cameras[b].Depth; });
        for (std::size_t index : order)
        {
            const CameraView& view = list.Cameras[index];
            CameraFrame camera;
            camera.View = &view;
            camera.ViewProj = view.Projection * view.View;
            camera.InverseViewProj = glm::inverse(camera.ViewProj);
            glm::mat4 world = glm::inverse(view.View);
            camera.Right = glm::normalize(glm::vec3(world[0]));
            camera.Up = glm::normalize(glm::vec3(world[1]));
            camera.Forward = glm::normalize(glm::vec3(world[2]));
            camera.Position = glm::vec3(world[3]);
            camera.X = static_cast<int>(std::lround(view.Viewport.X * target.Width));
            camera.Y = static_cast<int>(std::lround(view.Viewport.Y * target.Height));
            camera.Width = std::max(1, static_cast<int>(std::lround(view.Viewport.Width * target.Width)));
            camera.Height = std::max(1, static_cast<int>(std::lround(view.Viewport.Height * target.Height)));
            DrawCamera(list, camera, index);
        }

        for (const UiBatch& batch : list.Ui)
            if (batch.Space == UiSpace::Overlay)
                DrawUi(batch, 0, 0, target.Width, target.Height, nullptr);

        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, SceneFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Framebuffer);
        glBlitFramebuffer(0, 0, target.Width, target.Height, 0, 0, target.Width, target.Height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer);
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
    return _impl->Stats;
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
