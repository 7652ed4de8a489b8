/*
 * Lays text out through a cache and turns the glyphs into quads. Layout and Populate share one
 * cached layout, while the preferred width and height each have their own, so measuring does not
 * push out the layout being drawn. A cached layout is reused while text, font, settings, box and
 * atlas generation all match.
 */
#include "engine/ui/Label.h"

#include "engine/ui/FontLibrary.h"

namespace Engine
{
namespace
{
// Big enough for any line the game writes, small enough to keep the sums exact.
constexpr float Unbounded = 1e6f;

// A setting left out here could change without the text being laid out again.
bool SameSettings(const TextSettings& a, const TextSettings& b)
{
    return a.fontSize == b.fontSize && a.autoSize == b.autoSize && a.minFontSize == b.minFontSize &&
           a.maxFontSize == b.maxFontSize && a.align == b.align && a.verticalAlign == b.verticalAlign &&
           a.wordWrap == b.wordWrap && a.lineSpacing == b.lineSpacing && a.colour == b.colour;
}
}

bool Label::Key::operator==(const Key& other) const
{
    return text == other.text && font == other.font && SameSettings(settings, other.settings) && box == other.box &&
           generation == other.generation;
}

std::shared_ptr<const FontAsset> Label::Font() const
{
    if (_font)
        return _font;
    auto& library = FontLibrary::Current();
    return library.FontFor(library.Language());
}

TextSettings Label::Settings() const
{
    // Alpha is applied when drawing, so that a fading label is not laid out again every frame.
    TextSettings settings = _settings;
    settings.colour = Color();
    settings.colour.a = 1;
    return settings;
}

// The result refers into the cache, so the next call with the same cache may replace it.
const TextLayout& Label::LayOut(Cached& cache, Vector2 box, const TextSettings& settings) const
{
    auto font = Font();
    if (!font)
    {
        // Marked invalid because the layout is emptied here while the old key could still match
        // once there is a font again.
        cache.valid = false;
        cache.layout = TextLayout{};
        cache.layout.overflow = !_text.empty();
        return cache.layout;
    }
    auto& atlas = FontLibrary::Current().Atlas();
    Key key{_text, font.get(), settings, box, atlas.Generation()};
    if (cache.valid && cache.key == key)
        return cache.layout;
    cache.layout = LayOutText(_text, *font, atlas, box, settings);
    // Laying out may have started the atlas over; the layout belongs to the generation it ended in.
    key.generation = cache.layout.atlasGeneration;
    cache.key = std::move(key);
    cache.valid = true;
    return cache.layout;
}

const TextLayout& Label::Layout() const
{
    return LayOut(_drawn, RectTransform().Rect().Size(), Settings());
}

bool Label::Overflowing() const
{
    return Layout().overflow;
}

float Label::PreferredWidth() const
{
    auto settings = Settings();
    // Shrinking is switched off below, so the largest size has to be put in by hand.
    if (settings.autoSize)
        settings.fontSize = settings.maxFontSize;
    settings.autoSize = false;
    settings.wordWrap = false;
    return LayOut(_preferredWidth, Vector2(Unbounded), settings).size.x;
}

float Label::PreferredHeight() const
{
    auto settings = Settings();
    if (settings.autoSize)
        settings.fontSize = settings.maxFontSize;
    settings.autoSize = false;
    // Depends on the rectangle's width, so that has to be set before the height is asked for.
    return LayOut(_preferredHeight, {RectTransform().Rect().width, Unbounded}, settings).size.y;
}

void Label::Populate(UiMesh& mesh, const Rect& rect) const
{
    const auto& layout = LayOut(_drawn, rect.Size(), Settings());
    mesh.textureId = FontLibrary::Current().AtlasTextureId();
    mesh.kind = UiQuadKind::Glyph;
    mesh.glyphStyle = _style;
    float alpha = Color().a;
    for (auto& glyph : layout.quads)
    {
        Engine::Color color = glyph.colour;
        // A glyph whose own alpha is 0.5 in a label at 0.5 is drawn at 0.25.
        color.a *= alpha;
        mesh.AddRect(Rect::MinMax(rect.Min() + glyph.min, rect.Min() + glyph.max), glyph.uvMin, glyph.uvMax, color);
    }
}
}
