#include "content/kit/Art.h"

#include "engine/core/World.h"
#include "engine/frame/Frame.h"
#include "engine/platform/Platform.h"
#include "engine/render/IImageRasterizer.h"
#include "engine/render/UiAtlas.h"
#include "engine/storage/Resources.h"
#include "engine/ui/SpriteRegistry.h"

#include <array>
#include <memory>
#include <stdexcept>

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
    packed.atlas = std::make_unique<Engine::UiAtlas>(2048, 4096, 2);
    auto& images = Engine::Platform::Images();
    auto& sprites = Engine::SpriteRegistry::Current();
    struct Drawn
    {
        std::string name;
        float border;
        Engine::Vector2 size;
    };
    std::vector<Drawn> drawn;
    auto add = [&](const std::string& name, int size, float border) {
        auto text = Engine::Assets::ReadText("ui/" + name + ".svg");
        Engine::Image image;
        try
        {
            image = images.RasterizeSvg(text, size, 0);
        }
        catch (const std::exception& error)
        {
            throw std::runtime_error("the art ui/" + name + ".svg cannot be drawn: " + error.what());
        }
        packed.atlas->Add(name, image);
        drawn.push_back({name, border, {static_cast<float>(image.width), static_cast<float>(image.height)}});
    };
    for (auto& piece : Pieces)
        add(piece.name, piece.size, piece.border);
    add("compass_needle", 64, 0);
    add("compass_strip", 1984, 0);
    // The atlas grows as it fills, so coordinates are read once everything is in.
    for (auto& piece : drawn)
    {
        auto uv = packed.atlas->Uv(*packed.atlas->Find(piece.name));
        Engine::Sprite sprite;
        sprite.name = piece.name;
        sprite.textureId = packed.atlas->Texture()->Id();
        // The atlas reports v0 at the top of the picture; sprites run bottom-up.
        sprite.uvMin = {uv.x, uv.w};
        sprite.uvMax = {uv.z, uv.y};
        sprite.pixelSize = piece.size;
        sprite.border = Engine::Vector4(piece.border);
        sprites.Add(sprite);
    }
    Engine::Frame::SetUiArt(packed.atlas->Texture());
}
}
