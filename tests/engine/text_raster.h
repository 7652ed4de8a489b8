#pragma once

// A CPU stand-in for the text shader (assets/shaders/text_sdf.glsl): draws a layout's quads onto an
// RGBA image with the same distance-field maths, so tests can look at text without a GPU. Also a small
// PNG writer for looking at the result.

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace TextTest
{

// The shader's uniforms, with the game's look as the defaults. Widths are in atlas pixels.
struct TextLook
{
    float outlineWidth = 5;
    glm::vec4 outlineColour{0.05f, 0.07f, 0.16f, 1};
    glm::vec2 shadowOffset{2, -3};
    float shadowSoftness = 3;
    glm::vec4 shadowColour{0, 0, 0.05f, 0.55f};
};

// Straight alpha, rows from the top like a picture.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image(int width, int height, glm::vec4 fill);
    glm::vec4 At(int x, int y) const;
    void Blend(int x, int y, glm::vec4 colour);
};

// Draws the layout with its box's bottom-left corner at `origin` (pixels, y up from the image's bottom)
// and `scale` pixels per layout unit.
void DrawText(Image& image, const Engine::TextLayout& layout, const Engine::GlyphAtlas& atlas, glm::vec2 origin,
              float scale, const TextLook& look = {});

// Throws std::runtime_error when the file cannot be written.
void WritePng(const Image& image, const std::string& path);

}
