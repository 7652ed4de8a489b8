#include "content/kit/Art.h"

#include "engine/core/World.h"
#include "engine/frame/Frame.h"
#include "engine/platform/Platform.h"
#include "engine/render/IImageRasterizer.h"
#include "engine/render/UiAtlas.h"
#include "engine/storage/Resources.h"
#include "engine/ui/SpriteRegistry.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Korvane::Content::Art
{
namespace
{
struct Piece
{
    const char* name;
    int size;
    // Nine-slice border in pixels of the drawn picture; 0 for icons.
    float border;
};

// Drawn at the size the screens show them at their largest, so nothing is scaled up.
constexpr std::array<Piece, 59> Pieces{{
    {"rounded", 128, 40},       {"rim", 128, 40},           {"shadow", 128, 56},
    {"gloss", 128, 40},         {"panel", 128, 44},         {"circle", 192, 0},
    {"ring", 192, 0},           {"coin", 160, 0},           {"gem", 160, 0},
    {"heart", 160, 0},          {"ticket", 160, 0},         {"torpedo", 192, 0},
    {"torpedo_triple", 192, 0}, {"torpedo_spread", 192, 0}, {"torpedo_homing", 192, 0},
    {"torpedo_guided", 192, 0}, {"play", 128, 0},           {"pause", 128, 0},
    {"close", 128, 0},          {"check", 128, 0},          {"lock", 160, 0},
    {"star", 160, 0},           {"gear", 128, 0},           {"home", 128, 0},
    {"hand", 192, 0},           {"arrow_up", 128, 0},       {"ship", 192, 0},
    {"chest", 192, 0},          {"wheel", 192, 0},          {"calendar", 160, 0},
    {"missions", 160, 0},       {"island", 160, 0},         {"map", 160, 0},
    {"flame", 160, 0},          {"trophy", 160, 0},         {"sound", 128, 0},
    {"music", 128, 0},          {"plus", 128, 0},           {"scope", 512, 0},
    {"plane", 160, 0},          {"bullet", 160, 0},         {"missile", 192, 0},
    {"avatar_captain", 160, 0}, {"avatar_sailor", 160, 0},  {"avatar_pirate", 160, 0},
    {"avatar_diver", 160, 0},   {"avatar_pilot", 160, 0},   {"avatar_admiral", 160, 0},
    {"frame_gold", 192, 0},     {"frame_silver", 192, 0},   {"frame_bronze", 192, 0},
    {"frame_blue", 192, 0},     {"medal_1", 160, 0},        {"medal_2", 160, 0},
    {"medal_3", 160, 0},        {"rank_row", 128, 40},      {"rank_row_you", 128, 40},
    {"stopwatch", 160, 0},      {"submarine", 160, 0},
}};

struct Packed : Engine::WorldSystem
{
    std::unique_ptr<Engine::UiAtlas> atlas;
};
}

void Load()
{
    auto& packed = Engine::World::Current().System<Packed>();
    if (packed.atlas)
        return;
    struct Job
    {
        std::string name;
        int size;
        float border;
        Engine::Image image;
        // Where the picture is empty, so that images can leave those parts undrawn.
        Engine::SpriteCoverage coverage;
        std::exception_ptr error;
    };
    std::vector<Job> jobs;
    for (auto& piece : Pieces)
        jobs.push_back({piece.name, piece.size, piece.border, {}, {}, {}});
    jobs.push_back({"compass_needle", 64, 0, {}, {}, {}});
    jobs.push_back({"compass_strip", 1984, 0, {}, {}, {}});

    // The pictures do not depend on one another, and drawing them one after another was the longest
    // wait of the start-up: they are drawn side by side and packed in their listed order.
    auto& images = Engine::Platform::Images();
    std::atomic<std::size_t> next{0};
    auto draw = [&] {
        for (std::size_t index = next++; index < jobs.size(); index = next++)
        {
            Job& job = jobs[index];
            try
            {
                job.image = images.RasterizeSvg(Engine::Assets::ReadText("ui/" + job.name + ".svg"), job.size, 0);
                job.coverage =
                    Engine::SpriteCoverage::FromRgba(job.image.pixels.data(), job.image.width, job.image.height);
            }
            catch (const std::exception& error)
            {
                job.error = std::make_exception_ptr(
                    std::runtime_error("the art ui/" + job.name + ".svg cannot be drawn: " + error.what()));
            }
        }
    };
    {
        const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1;
        std::vector<std::jthread> threads;
        for (unsigned i = 0; i < helpers; ++i)
            threads.emplace_back(draw);
        draw();
    }

    std::vector<std::pair<std::string, Engine::Image>> pictures;
    for (Job& job : jobs)
    {
        if (job.error)
            std::rethrow_exception(job.error);
        pictures.emplace_back(job.name, std::move(job.image));
    }
    packed.atlas = std::make_unique<Engine::UiAtlas>(2048, 4096, 2);
    packed.atlas->Add(pictures);
    // The atlas grows as it fills, so coordinates are read once everything is in.
    auto& sprites = Engine::SpriteRegistry::Current();
    for (const Job& job : jobs)
    {
        const Engine::UiAtlasEntry& entry = *packed.atlas->Find(job.name);
        auto uv = packed.atlas->Uv(entry);
        Engine::Sprite sprite;
        sprite.name = job.name;
        sprite.textureId = packed.atlas->Texture()->Id();
        // The atlas reports v0 at the top of the picture; sprites run bottom-up.
        sprite.uvMin = {uv.x, uv.w};
        sprite.uvMax = {uv.z, uv.y};
        sprite.pixelSize = {static_cast<float>(entry.width), static_cast<float>(entry.height)};
        sprite.border = Engine::Vector4(job.border);
        sprite.coverage = job.coverage;
        sprites.Add(sprite);
    }
    Engine::Frame::SetUiArt(packed.atlas->Texture());
}
}
