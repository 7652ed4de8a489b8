/*
 * Draws laid-out text on the CPU and encodes the picture as a PNG. DrawText visits the pixels
 * under each glyph quad, samples the atlas, turns the sample into a signed distance and stacks
 * fill, outline and shadow from it; Image::Blend then puts one straight-alpha colour per pixel
 * over what is already there. WritePng reads the finished image and assembles the file in memory
 * from checksummed chunks before writing it out. Colours are premultiplied only while they are
 * being combined.
 */
#include "text_raster.h"

#include "engine/text/DistanceField.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <stdexcept>

namespace TextTest
{

namespace
{

float Smoothstep(float edge0, float edge1, float x)
{
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Bilinear sampling with clamping at the edges, as GL_LINEAR with GL_CLAMP_TO_EDGE.
float Sample(const Engine::GlyphAtlas& atlas, glm::vec2 uv)
{
    // Texel centres lie at half coordinates, hence the shift: in an atlas 4 texels wide, uv.x =
    // 0.5 gives 1.5, halfway between texels 1 and 2.
    float x = uv.x * float(atlas.Width()) - 0.5f, y = uv.y * float(atlas.Height()) - 0.5f;
    // A plain cast would round -0.3 to 0 and make the fraction negative; floor gives -1 with
    // fraction 0.7, and the clamp in texel() brings the index back.
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    auto texel = [&](int tx, int ty) {
        tx = std::clamp(tx, 0, atlas.Width() - 1);
        ty = std::clamp(ty, 0, atlas.Height() - 1);
        return float(atlas.Pixels()[std::size_t(ty) * atlas.Width() + tx]) / 255;
    };
    float bottom = texel(x0, y0) * (1 - fx) + texel(x0 + 1, y0) * fx;
    float top = texel(x0, y0 + 1) * (1 - fx) + texel(x0 + 1, y0 + 1) * fx;
    return bottom * (1 - fy) + top * fy;
}

glm::vec4 Premultiplied(glm::vec4 colour)
{
    return {glm::vec3(colour) * colour.a, colour.a};
}

// Passing an earlier result as `crc` continues it over more bytes, because the inversion on entry
// undoes the one on exit.
std::uint32_t Crc(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> values{};
        for (std::uint32_t n = 0; n < 256; ++n)
        {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            values[n] = c;
        }
        return values;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    // PNG stores integers with the highest byte first: 13 becomes 0, 0, 0, 13.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(value >> shift));
}

void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data)
{
    // The length counts the data alone, while the checksum covers type and data, so `start` is
    // taken after the length is written.
    Put32(out, std::uint32_t(data.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc(out.data() + start, out.size() - start));
}

}

Image::Image(int width, int height, glm::vec4 fill)
    : width(width), height(height), rgba(std::size_t(width) * height * 4)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            std::uint8_t* pixel = &rgba[(std::size_t(y) * width + x) * 4];
            for (int c = 0; c < 4; ++c)
                pixel[c] = std::uint8_t(std::lround(std::clamp(fill[c], 0.0f, 1.0f) * 255));
        }
}

// Does no bounds check, unlike Blend, so the coordinates must lie inside the image.
glm::vec4 Image::At(int x, int y) const
{
    const std::uint8_t* pixel = &rgba[(std::size_t(y) * width + x) * 4];
    return glm::vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

void Image::Blend(int x, int y, glm::vec4 colour)
{
    // Pixels off the image are dropped, which lets DrawText pass quads that hang over its edges.
    if (x < 0 || y < 0 || x >= width || y >= height || colour.a <= 0)
        return;
    glm::vec4 under = Premultiplied(At(x, y));
    glm::vec4 over = Premultiplied(colour);
    // Half-opaque white over opaque black gives 0.5 with alpha 1, stored as 128; dividing by the
    // alpha afterwards returns to the straight form the image keeps.
    glm::vec4 result = over + under * (1 - over.a);
    glm::vec3 straight = result.a > 0 ? glm::vec3(result) / result.a : glm::vec3(0);
    std::uint8_t* pixel = &rgba[(std::size_t(y) * width + x) * 4];
    for (int c = 0; c < 3; ++c)
        pixel[c] = std::uint8_t(std::lround(std::clamp(straight[c], 0.0f, 1.0f) * 255));
    pixel[3] = std::uint8_t(std::lround(std::clamp(result.a, 0.0f, 1.0f) * 255));
}

void DrawText(Image& image, const Engine::TextLayout& layout, const Engine::GlyphAtlas& atlas, glm::vec2 origin,
              float scale, const TextLook& look)
{
    const float spread = float(atlas.Spread());
    const glm::vec2 texels(atlas.Width(), atlas.Height());
    for (const Engine::GlyphQuad& quad : layout.quads)
    {
        glm::vec2 low = origin + quad.min * scale, high = origin + quad.max * scale;
        // What fwidth gives the shader: atlas pixels per screen pixel across the quad.
        glm::vec2 footprint = (quad.uvMax - quad.uvMin) * texels / (high - low);
        // A quad covering 40 atlas pixels on 20 screen pixels gives 2. The lower limit keeps the
        // divisions below away from zero.
        float pixel = std::max(0.5f * (footprint.x + footprint.y), 1e-3f);
        int x0 = int(std::floor(low.x)), x1 = int(std::ceil(high.x));
        int y0 = int(std::floor(low.y)), y1 = int(std::ceil(high.y));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
            {
                glm::vec2 centre(float(x) + 0.5f, float(y) + 0.5f);
                // The half-open test gives a pixel centre on an edge shared by two quads to only
                // one of them.
                if (centre.x < low.x || centre.x >= high.x || centre.y < low.y || centre.y >= high.y)
                    continue;
                glm::vec2 uv = quad.uvMin + (centre - low) / (high - low) * (quad.uvMax - quad.uvMin);

                float inside = Engine::FieldDistance(Sample(atlas, uv), spread);
                // Coverage ramps over one screen pixel around the edge: with `pixel` at 2, a
                // distance of -1 gives 0, 0 gives 0.5 and 1 gives 1.
                float fill = std::clamp(inside / pixel + 0.5f, 0.0f, 1.0f);
                float outline = std::clamp((inside + look.outlineWidth) / pixel + 0.5f, 0.0f, 1.0f);
                // Reading at uv minus the offset moves the shadow by plus the offset. The clamp
                // keeps the lookup from reaching into a neighbouring glyph.
                glm::vec2 shadowUv = glm::clamp(uv - look.shadowOffset / texels, quad.uvMin, quad.uvMax);
                // Keeps the two Smoothstep edges apart even when the look asks for a softness of
                // 0.
                float softness = std::max(look.shadowSoftness, 0.5f * pixel);
                float shadow = Smoothstep(-softness, softness,
                                          Engine::FieldDistance(Sample(atlas, shadowUv), spread) + look.outlineWidth);

                // Layers are stacked front to back, each taking only the alpha left over: fill 0.5
                // over a full opaque outline leaves nothing for the shadow. The quad's own alpha
                // comes last, so a fading glyph fades as a whole instead of showing its outline
                // through the fill.
                glm::vec4 colour = glm::vec4(glm::vec3(quad.colour), 1) * fill;
                colour += (1 - colour.a) * Premultiplied(look.outlineColour) * outline;
                colour += (1 - colour.a) * Premultiplied(look.shadowColour) * shadow;
                colour *= quad.colour.a;
                // Layout y runs up and image rows run down, so y = 0 lands in the last row.
                if (colour.a > 0)
                    image.Blend(x, image.height - 1 - y, {glm::vec3(colour) / colour.a, colour.a});
            }
    }
}

void WritePng(const Image& image, const std::string& path)
{
    // Each row starts with filter byte 0; the rows go into stored deflate blocks, which every PNG reader
    // takes, so no compressor is needed.
    std::vector<std::uint8_t> raw;
    raw.reserve(std::size_t(image.height) * (image.width * 4 + 1));
    for (int y = 0; y < image.height; ++y)
    {
        raw.push_back(0);
        auto row = image.rgba.begin() + std::ptrdiff_t(y) * image.width * 4;
        raw.insert(raw.end(), row, row + image.width * 4);
    }
    std::vector<std::uint8_t> zlib{0x78, 0x01};
    std::size_t at = 0;
    // A stored block holds at most 65535 bytes, so 432100 bytes take seven blocks. The body runs
    // at least once because the stream needs a final block even without data.
    do
    {
        std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
        zlib.push_back(at + length == raw.size() ? 1 : 0);
        // The length is followed by its complement, low byte first, unlike the PNG fields: 10
        // becomes 0A 00 F5 FF.
        for (std::size_t value : {length, ~length & 0xFFFF})
        {
            zlib.push_back(std::uint8_t(value));
            zlib.push_back(std::uint8_t(value >> 8));
        }
        zlib.insert(zlib.end(), raw.begin() + std::ptrdiff_t(at), raw.begin() + std::ptrdiff_t(at + length));
        at += length;
    } while (at < raw.size());
    // Adler-32 over the uncompressed bytes, filter bytes included; a single byte 1 gives a = 2 and
    // b = 2.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw)
    {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    Put32(zlib, b << 16 | a);

    std::vector<std::uint8_t> header;
    Put32(header, std::uint32_t(image.width));
    Put32(header, std::uint32_t(image.height));
    // Eight bits per channel and colour type 6, RGBA, then the default compression and filter
    // methods and no interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", {});
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // A file that could not be opened leaves the stream failed, so this test catches that too.
    if (!file)
        throw std::runtime_error("Cannot write " + path);
}

}
